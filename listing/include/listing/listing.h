// The range listing behind "Anzeigen", without any window: reading and
// correcting the two bound texts, cutting the range, and converting each row.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "numberwords/language_table.h"

namespace listing {

inline constexpr std::string_view kLowerReplacement = "1";
inline constexpr std::int32_t kUpperReplacementValue = 25'000;
inline constexpr std::string_view kUpperReplacement = "25000";
inline constexpr std::int32_t kMaxRows = 25'000;
inline constexpr std::string_view kMillisecondsSuffix = " ms";

struct ListingRow {
    std::string Numeral;  // decimal, no sign, no grouping, no leading zeros
    std::string Words;    // the converter's bytes, unchanged
};

// The signed 32-bit number that an edit's text denotes, or 0 when the text
// is not a number: leading blanks (space only), then either an optionally
// signed decimal in the 32-bit range, or "$", "x", "X", "0x" or "0X" with
// up to 32 bits of hex digits read as a signed value. Nothing may follow.
std::int32_t EditValue(std::string_view text);

// The bounds of a listing after correction, without the rows.
struct Bounds {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::string FromText;
    bool FromChanged = false;
    std::string ToText;
    bool ToChanged = false;
};
Bounds CorrectBounds(std::string_view fromText, std::string_view toText);

// A whole listing: its corrected bounds, its rows and the words' font.
struct ListingResult {
    listing::Bounds Bounds;
    std::vector<ListingRow> Rows;
    numberwords::DisplayFont Font = numberwords::DisplayFont::Verdana;
    int FontSize = 0;
};

// The whole listing for a position of numberwords::LanguageTable. Throws
// std::out_of_range for a position past the table.
ListingResult ListRange(std::string_view fromText, std::string_view toText, std::size_t position);

// Room a row's numeral needs: "-2147483648". Like numberwords::WordsRoom, the
// room is a span whose type holds its size.
inline constexpr std::size_t kNumeralRoom = 11;
using NumeralRoom = std::span<char, kNumeralRoom>;

// The rows of corrected bounds one by one, in ascending order, written
// straight into storage that `rows` owns, so that a row is never copied on
// its way: for each row, rows.NumeralRoom() gives a NumeralRoom and
// rows.KeepNumeral(size) keeps the numeral written there, then
// rows.WordsRoom() (a numberwords::WordsRoom) and rows.KeepWords(size) do the
// same for the words. The one loop behind every listing. The first row is
// always written, so a lower bound above the upper gives one row. Throws
// std::out_of_range for a position past the table.
template <typename Rows>
void WriteEachRow(const Bounds& bounds, std::size_t position, Rows& rows);

// The same rows as sink(numeral, words), for a caller that has no storage
// of its own to write into. Numeral and words are std::string_views into
// buffers that are reused for every row, so that a row costs no allocation;
// they are valid only during the call, and a sink that keeps a row copies it.
template <typename Sink>
void ForEachRow(const Bounds& bounds, std::size_t position, Sink&& sink);

// Milliseconds between two readings of a 32-bit millisecond counter; right
// across a wrap of the counter.
constexpr std::uint32_t ElapsedMilliseconds(std::uint32_t start, std::uint32_t end) { return end - start; }

// The caption of the time label: "15 ms".
std::string ElapsedCaption(std::uint32_t milliseconds);

// Decimal text of a number as the numerals list shows it.
std::string Numeral(std::int32_t n);
// The same written into room; returns its length.
inline std::size_t WriteNumeral(std::int32_t n, NumeralRoom room) {
    return static_cast<std::size_t>(std::to_chars(room.data(), room.data() + room.size(), n).ptr - room.data());
}

// Leaves the upper halves of the vector registers clean on a processor with
// AVX. Code that ran before a listing (a window toolkit, say) may leave them
// dirty, and then every SSE move of the converters' table copies pays for
// merging them: about twice the cost of a row. Clearing them once at the
// start of a listing is enough, as the converters never dirty them.
void CleanVectorState();

template <typename Rows>
void WriteEachRow(const Bounds& bounds, std::size_t position, Rows& rows) {
    CleanVectorState();
    const numberwords::SpellIntoProc spell = numberwords::Language(position).SpellInto;
    const std::int32_t last = bounds.To < bounds.From ? bounds.From : bounds.To;
    for (std::int32_t n = bounds.From;; ++n) {
        rows.KeepNumeral(WriteNumeral(n, rows.NumeralRoom()));
        rows.KeepWords(numberwords::SpellInto(spell, n, rows.WordsRoom()).size());
        if (n >= last) break;
    }
}

namespace detail {

// Rows written into two buffers of its own, each handed to a sink as views.
template <typename Sink>
class ViewedRows {
public:
    explicit ViewedRows(Sink& sink) : sink_(sink) {}
    listing::NumeralRoom NumeralRoom() { return numeral_; }
    void KeepNumeral(std::size_t size) { numeralSize_ = size; }
    numberwords::WordsRoom WordsRoom() { return words_; }
    void KeepWords(std::size_t size) {
        sink_(std::string_view(numeral_, numeralSize_), std::string_view(words_, size));
    }

private:
    Sink& sink_;
    char numeral_[kNumeralRoom];
    std::size_t numeralSize_ = 0;
    char words_[numberwords::kSpellBufferSize];
};

}  // namespace detail

template <typename Sink>
void ForEachRow(const Bounds& bounds, std::size_t position, Sink&& sink) {
    detail::ViewedRows<std::remove_reference_t<Sink>> rows(sink);
    WriteEachRow(bounds, position, rows);
}

}  // namespace listing
