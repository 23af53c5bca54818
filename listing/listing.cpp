/*
 * Parses the two bound texts, corrects them to a range that can be listed, and builds its rows.
 * ListRange drives this: CorrectBounds turns each text into a number with EditValue and repairs
 * it, then ForEachRow passes each row to a callback that stores it. A text that is no number
 * becomes 0 rather than an error, so the domain check in CorrectBounds decides what becomes of it.
 */
#include "listing/listing.h"

#include <charconv>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "numberwords/language_table.h"

namespace listing {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads all of `rest` as digits of `base` into `value`; false when it is
// empty, holds any other character, or exceeds `limit`.
bool ReadDigits(std::string_view rest, unsigned base, std::uint64_t limit, std::uint64_t& value) {
    if (rest.empty()) return false;
    value = 0;
    for (char c : rest) {
        const int digit = HexDigit(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return false;
        // With the limits EditValue passes, value is at most 0xFFFFFFFF here; times 16 plus 15
        // that takes 36 bits, well within 64.
        value = value * base + static_cast<unsigned>(digit);
        if (value > limit) return false;  // stops before value could overflow
    }
    return true;
}

// A sign hides the prefix: "-$5" does not count as hex, then fails as decimal at the '$' and reads
// as 0.
std::string_view HexDigitsAfterPrefix(std::string_view text, bool& isHex) {
    isHex = true;
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return text.substr(1);
    isHex = false;
    return text;
}

}  // namespace

std::int32_t EditValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);

    bool isHex = false;
    const std::string_view hexDigits = HexDigitsAfterPrefix(text, isHex);
    std::uint64_t value = 0;
    if (isHex) {
        if (!ReadDigits(hexDigits, 16, 0xFFFF'FFFFu, value)) return 0;
        // The bits are kept, not the magnitude: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::uint64_t limit = negative ? 2'147'483'648u : 2'147'483'647u;
    if (!ReadDigits(text, 10, limit, value)) return 0;
    // Negated in 64 bits because 2147483648, allowed only after a minus, has no positive 32-bit
    // form.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}

std::string Numeral(std::int32_t n) {
    char room[kNumeralRoom];
    return std::string(room, WriteNumeral(n, room));
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
namespace {
// The target attribute permits the AVX instruction in this one function, whatever the rest is
// built for; hence the processor check before the call.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
}  // namespace

void CleanVectorState() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpper();
}
#else
void CleanVectorState() {}
#endif

std::string ElapsedCaption(std::uint32_t milliseconds) {
    return std::to_string(milliseconds) + std::string(kMillisecondsSuffix);
}

Bounds CorrectBounds(std::string_view fromText, std::string_view toText) {
    Bounds b;
    // Each text is assigned once: the edit's text or its replacement.
    b.From = EditValue(fromText);
    b.FromChanged = !numberwords::InDomain(b.From);
    if (b.FromChanged) b.From = numberwords::kDomainFirst;
    b.FromText = b.FromChanged ? kLowerReplacement : fromText;
    b.To = EditValue(toText);
    b.ToChanged = !numberwords::InDomain(b.To);
    // The order of the bounds is not checked: a From above 25000 leaves this To below it, which
    // lists one row.
    if (b.ToChanged) b.To = kUpperReplacementValue;
    b.ToText = b.ToChanged ? kUpperReplacement : toText;
    // From is at most kDomainLast, so the limit fits in 32 bits.
    const std::int32_t lastAllowed = b.From + (kMaxRows - 1);
    // With From 10 the last allowed number is 25009, so a To of 30000 would become 25009, in the
    // text too.
    if (b.To > lastAllowed) {
        b.To = lastAllowed;
        b.ToText = Numeral(lastAllowed);
        b.ToChanged = true;
    }
    return b;
}

ListingResult ListRange(std::string_view fromText, std::string_view toText, std::size_t position) {
    const numberwords::LanguageEntry& language = numberwords::Language(position);

    ListingResult result;
    result.Bounds = CorrectBounds(fromText, toText);
    result.Font = language.Font;
    result.FontSize = language.FontSize;

    const Bounds& bounds = result.Bounds;
    // Must match the end WriteEachRow computes, or the reservation is off: 5 to 7 reserves three
    // rows, 7 to 5 one.
    const std::int32_t last = bounds.To < bounds.From ? bounds.From : bounds.To;
    result.Rows.reserve(static_cast<std::size_t>(last - bounds.From) + 1);
    ForEachRow(bounds, position, [&result](std::string_view numeral, std::string_view words) {
        result.Rows.push_back({std::string(numeral), std::string(words)});
    });
    return result;
}

}  // namespace listing
