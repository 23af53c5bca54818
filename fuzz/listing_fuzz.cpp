// EditValue and ListRange on arbitrary bytes. The first byte picks the
// language, the rest is split at its first newline into the two bound texts.
// Checked: the corrected bounds are what the listing promises (an unchanged
// text is the typed one, a changed one a valid bound, at most 25,000 rows),
// the rows of a short range run consecutively from the lower bound (one row
// when it lies above the upper) with the converter's words; EditValue gives the same value every time and reads
// back its own numerals.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "listing/listing.h"
#include "numberwords/language_table.h"

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const std::size_t position = data[0] % numberwords::LanguageTable.size();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = text.find('\n');
    const std::string_view fromText = text.substr(0, cut);
    const std::string_view toText = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);

    const std::int32_t from = listing::EditValue(fromText);
    Require(listing::EditValue(fromText) == from, "EditValue is stable");
    if (from >= 0) Require(listing::EditValue(listing::Numeral(from)) == from, "EditValue reads its numerals");

    const listing::Bounds b = listing::CorrectBounds(fromText, toText);
    Require(b.FromChanged == !numberwords::InDomain(from), "the lower bound is changed exactly when it is invalid");
    Require(b.FromChanged || b.FromText == fromText, "an unchanged lower bound keeps its text");
    Require(b.ToChanged || b.ToText == toText, "an unchanged upper bound keeps its text");
    Require(numberwords::InDomain(b.From) && numberwords::InDomain(b.To), "the corrected bounds are valid");
    Require(listing::EditValue(b.FromText) == b.From && listing::EditValue(b.ToText) == b.To,
            "the corrected texts denote the corrected bounds");
    Require(b.To <= b.From + (listing::kMaxRows - 1), "at most 25,000 rows");

    // The rows themselves only for short ranges, so that the fuzzer stays
    // quick; the corrections above hold the cut for long ones.
    // The first row is always added: a lower bound above the upper gives one.
    const std::int64_t rows = b.To >= b.From ? std::int64_t{b.To} - b.From + 1 : 1;
    if (rows > 1000) return 0;
    const listing::ListingResult r = listing::ListRange(fromText, toText, position);
    Require(r.Bounds.FromText == b.FromText && r.Bounds.ToText == b.ToText,
            "the listing corrects as CorrectBounds does");
    Require(static_cast<std::int64_t>(r.Rows.size()) == rows, "one row per number");
    const numberwords::SpellProc spell = numberwords::LanguageTable[position].Spell;
    for (std::size_t i = 0; i < r.Rows.size(); ++i) {
        const std::int32_t n = b.From + static_cast<std::int32_t>(i);
        Require(r.Rows[i].Numeral == listing::Numeral(n), "a row's numeral is its number");
        Require(r.Rows[i].Words == spell(n), "a row's words are the converter's");
    }
    return 0;
}
