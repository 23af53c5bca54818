// Words back to numbers for the Python and JavaScript modules, whose callers
// hold real letters (str, string) where the library's exact parse takes the
// converter's own bytes. Shared by both modules, header only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"

namespace bindings {

enum class TextForm {
    RealLetters,  // UTF-8 of the letters, as spell() gives them
    Bytes,        // the converter's single-byte text, as spell_bytes() gives it
};

// The numbers whose words at `position` are `text`, ascending: exactly, blanks
// included, or under the library's lenient rule.
inline std::vector<std::int32_t> Parse(std::size_t position, std::string_view text, TextForm form, bool exact) {
    if (form == TextForm::Bytes) {
        return exact ? numberwords::ParseExact(position, text) : numberwords::ParseLenient(position, text);
    }
    std::vector<std::int32_t> numbers = numberwords::ParseLenient(position, text);
    if (exact) {
        // Words that are exactly the text match it leniently too: of those
        // numbers, the ones whose words read exactly the text.
        const numberwords::LanguageEntry& language = numberwords::Language(position);
        const numberwords::DisplayFont font = numberwords::LanguageFont(position);
        std::erase_if(numbers,
                      [&](std::int32_t n) { return numberwords::WordsToUtf8(language.Spell(n), font) != text; });
    }
    return numbers;
}

}  // namespace bindings
