// The window's listing for a page that draws only the rows in view: the
// words of every row in UTF-8 back to back, with the offset of each, so that
// the page decodes a row only when it shows or copies it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "listing/listing.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"

namespace {
std::string viewInput;
std::string viewResult;
}  // namespace

extern "C" {

char* zl_view_input(std::size_t size) {
    viewInput.resize(size);
    return viewInput.data();
}
const char* zl_view_result() { return viewResult.data(); }
std::size_t zl_view_result_size() { return viewResult.size(); }

// The input holds the lower bound's text (its first `fromSize` bytes) and
// the upper's. Result, little-endian: from, to (signed 32-bit), the two
// changed flags (a byte each, two bytes of padding), the byte lengths of
// the corrected texts and the row count (32 bits each), the two texts, then
// rowCount + 1 offsets (32 bits, from the start of the words), then the words.
void zl_list_view(std::size_t fromSize, int position) {
    const auto p = static_cast<std::size_t>(position);
    const std::string_view all = viewInput;
    const listing::Bounds bounds = listing::CorrectBounds(all.substr(0, fromSize), all.substr(fromSize));
    const numberwords::DisplayFont font = numberwords::LanguageFont(p);
    std::string words;
    std::vector<std::uint32_t> offsets{0};
    words.reserve(25'000 * 48);
    offsets.reserve(25'001);
    listing::ForEachRow(bounds, p, [&](std::string_view, std::string_view row) {
        numberwords::AppendWordsUtf8(words, row, font);
        offsets.push_back(static_cast<std::uint32_t>(words.size()));
    });
    const auto put32 = [](std::string& out, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
    };
    viewResult.clear();
    put32(viewResult, static_cast<std::uint32_t>(bounds.From));
    put32(viewResult, static_cast<std::uint32_t>(bounds.To));
    viewResult += static_cast<char>(bounds.FromChanged);
    viewResult += static_cast<char>(bounds.ToChanged);
    viewResult += std::string(2, '\0');
    put32(viewResult, static_cast<std::uint32_t>(bounds.FromText.size()));
    put32(viewResult, static_cast<std::uint32_t>(bounds.ToText.size()));
    put32(viewResult, static_cast<std::uint32_t>(offsets.size() - 1));
    viewResult += bounds.FromText;
    viewResult += bounds.ToText;
    // Offsets start 4-byte aligned within the result, for a Uint32Array view.
    while (viewResult.size() % 4 != 0) viewResult += '\0';
    for (std::uint32_t offset : offsets) put32(viewResult, offset);
    viewResult += words;
}

}  // extern "C"
