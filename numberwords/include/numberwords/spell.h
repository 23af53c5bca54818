// The number-word converters: one function per language.
//
// Every converter turns a signed 32-bit integer into single-byte text. The
// bytes are the data: blanks are significant, and the words of the
// display-font languages are code points of their font (see display_code.h).
// A converter keeps no state and never fails; for the numbers of the domain,
// 1..999,999,999, it gives the number's words. What it gives outside that
// range is documented beside each converter.
//
// Each language comes in two forms:
//   SpellXInto(n, out) writes the words into out[0, returned size) and nothing
//     else: no allocation, no terminating NUL. out must hold kSpellBufferSize
//     bytes; bytes behind the words may be overwritten (the converters copy
//     whole blocks), none in front of out. SpellInto(SpellXInto, n, room) is
//     the same call with the buffer's size checked by its type (WordsRoom).
//   SpellX(n) returns the same bytes as a new string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace numberwords {

// The domain: the numbers that every converter gives words for, that the
// parser reads back and that a listing's bounds may take.
inline constexpr std::int32_t kDomainFirst = 1;
inline constexpr std::int32_t kDomainLast = 999'999'999;

constexpr bool InDomain(std::int32_t n) { return n >= kDomainFirst && n <= kDomainLast; }

// The longest text any converter writes for any 32-bit number, sign included
// (Sorbian -1,999,999,999; every number of the range has been spelled to find it).
inline constexpr std::size_t kMaxWordsLength = 139;

// The bytes a caller provides to a SpellXInto call: the longest text and room
// for the block copies behind it.
inline constexpr std::size_t kSpellBufferSize = 256;

using SpellIntoProc = std::size_t (*)(std::int32_t n, char* out);
using SpellProc = std::string (*)(std::int32_t n);

// A caller's room for the words of one SpellXInto call: exactly
// kSpellBufferSize bytes, so that a smaller buffer does not compile. A char
// array of that size, a std::array of it or a span of it converts to it.
using WordsRoom = std::span<char, kSpellBufferSize>;

// The words of n by the converter `into`, written into room; the view is
// valid until room is written again.
inline std::string_view SpellInto(SpellIntoProc into, std::int32_t n, WordsRoom room) {
    return std::string_view(room.data(), into(n, room.data()));
}

std::size_t SpellGermanInto(std::int32_t n, char* out);
std::string SpellGerman(std::int32_t n);
std::size_t SpellDanishInto(std::int32_t n, char* out);
std::string SpellDanish(std::int32_t n);
std::size_t SpellEnglishInto(std::int32_t n, char* out);
std::string SpellEnglish(std::int32_t n);
std::size_t SpellEsperantoInto(std::int32_t n, char* out);
std::string SpellEsperanto(std::int32_t n);
std::size_t SpellFrenchInto(std::int32_t n, char* out);
std::string SpellFrench(std::int32_t n);
std::size_t SpellGreekInto(std::int32_t n, char* out);
std::string SpellGreek(std::int32_t n);
std::size_t SpellItalianInto(std::int32_t n, char* out);
std::string SpellItalian(std::int32_t n);
std::size_t SpellJapaneseSignsInto(std::int32_t n, char* out);
std::string SpellJapaneseSigns(std::int32_t n);
std::size_t SpellJapaneseRomajiInto(std::int32_t n, char* out);
std::string SpellJapaneseRomaji(std::int32_t n);
std::size_t SpellLatinInto(std::int32_t n, char* out);
std::string SpellLatin(std::int32_t n);
std::size_t SpellDutchInto(std::int32_t n, char* out);
std::string SpellDutch(std::int32_t n);
std::size_t SpellLowGermanInto(std::int32_t n, char* out);
std::string SpellLowGerman(std::int32_t n);
std::size_t SpellPolishInto(std::int32_t n, char* out);
std::string SpellPolish(std::int32_t n);
std::size_t SpellRussianInto(std::int32_t n, char* out);
std::string SpellRussian(std::int32_t n);
std::size_t SpellSwedishInto(std::int32_t n, char* out);
std::string SpellSwedish(std::int32_t n);
std::size_t SpellSorbianInto(std::int32_t n, char* out);
std::string SpellSorbian(std::int32_t n);
std::size_t SpellSpanishInto(std::int32_t n, char* out);
std::string SpellSpanish(std::int32_t n);
std::size_t SpellCzechInto(std::int32_t n, char* out);
std::string SpellCzech(std::int32_t n);
std::size_t SpellTurkishInto(std::int32_t n, char* out);
std::string SpellTurkish(std::int32_t n);
std::size_t SpellHungarianInto(std::int32_t n, char* out);
std::string SpellHungarian(std::int32_t n);
std::size_t SpellUniInto(std::int32_t n, char* out);
std::string SpellUni(std::int32_t n);
std::size_t SpellZwanzigEinsInto(std::int32_t n, char* out);
std::string SpellZwanzigEins(std::int32_t n);
std::size_t SpellKlingonInto(std::int32_t n, char* out);
std::string SpellKlingon(std::int32_t n);

}  // namespace numberwords
