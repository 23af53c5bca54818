// The German tens, which Zwanzig-Eins writes with the same words.
#pragma once

#include <string_view>

namespace numberwords {

// 10, 20, ..., 90 at their tens digit; entry 0 is empty.
inline constexpr std::string_view kGermanTens[10] = {
    "",
    "zehn",
    "zwanzig",
    "drei\xDFig",
    "vierzig",
    "f\xFCnfzig",
    "sechzig",
    "siebzig",
    "achtzig",
    "neunzig",
};

}  // namespace numberwords
