// User input made safe to print in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The text with everything that is not printable, valid UTF-8 escaped:
// control bytes and bytes that are not part of a well-formed sequence
// (overlong forms, surrogates, code points above U+10FFFF, cut sequences) as
// \xNN, and code points that are invisible, look like a blank or reorder the
// line (U+00A0, U+200B, U+202E, U+FEFF, private use, ...) as \u{XXXX}.
// '"' and '\' are escaped too, so the result can stand between quotes.
std::string Escaped(std::string_view text);

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool IsUtf8(std::string_view text);

// Escaped(text) between double quotes, cut after `limit` bytes of the text
// (never inside a character) and then ending in "...".
std::string Quoted(std::string_view text, std::size_t limit = 60);

}  // namespace cli
