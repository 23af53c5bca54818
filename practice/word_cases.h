// The ways a language builds its number words, as practice sorts them: the
// cases common to every language (units, teens, round tens, tens with units,
// hundreds, thousands, millions) and each language's own (French
// "soixante-dix", the forms of the Polish "tysiac", the sound changes of
// the Japanese transcription, ...). Every case is a property of the number's
// digits, or of the form that the language's word for a hundred, a thousand
// or a million takes after a multiplier; a number meets several at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// Bit i: case i of CaseNames applies.
using CaseMask = std::uint32_t;

// The names of the cases of the language at `position`, German in UTF-8
// ("Zehner mit Einern", "Tausend als \"tysiace\"" with its real letters):
// the common ones first, then the language's own. Throws std::out_of_range
// for a position past the language table.
const std::vector<std::string>& CaseNames(std::size_t position);

// The cases that n (1..999,999,999) meets in the language at `position`.
CaseMask CasesOf(std::size_t position, std::int32_t n);

// The names of those cases, in the order of CaseNames.
std::vector<std::string_view> CaseNamesOf(std::size_t position, std::int32_t n);

}  // namespace practice
