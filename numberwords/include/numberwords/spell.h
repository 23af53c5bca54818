// The number-word converters: one function per language.
//
// Every converter turns a signed 32-bit integer into a new single-byte string.
// The bytes are the data: blanks are significant, and the words of the
// display-font languages are code points of their font (see display_code.h).
// A converter keeps no state and never fails; for 1..999,999,999 it returns
// the number's words. What it gives outside that range is documented beside
// each converter.
#pragma once

#include <cstdint>
#include <string>

namespace numberwords {

using SpellProc = std::string (*)(std::int32_t);

std::string SpellGerman(std::int32_t n);
std::string SpellDanish(std::int32_t n);
std::string SpellEnglish(std::int32_t n);
std::string SpellEsperanto(std::int32_t n);
std::string SpellFrench(std::int32_t n);
std::string SpellGreek(std::int32_t n);
std::string SpellItalian(std::int32_t n);
std::string SpellJapaneseSigns(std::int32_t n);
std::string SpellJapaneseRomaji(std::int32_t n);
std::string SpellLatin(std::int32_t n);
std::string SpellDutch(std::int32_t n);
std::string SpellLowGerman(std::int32_t n);
std::string SpellPolish(std::int32_t n);
std::string SpellRussian(std::int32_t n);
std::string SpellSwedish(std::int32_t n);
std::string SpellSorbian(std::int32_t n);
std::string SpellSpanish(std::int32_t n);
std::string SpellCzech(std::int32_t n);
std::string SpellTurkish(std::int32_t n);
std::string SpellHungarian(std::int32_t n);
std::string SpellUni(std::int32_t n);
std::string SpellZwanzigEins(std::int32_t n);
std::string SpellKlingon(std::int32_t n);

}  // namespace numberwords
