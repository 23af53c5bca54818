// zifferlinge-cli parse [--exact] LANGUAGE [WORDS ...]: number words back to
// their numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "command.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "options.h"
#include "output.h"
#include "quoting.h"
#include "text_answers.h"

namespace cli {

// Taking the language first leaves only the words in the line's values. With none left, the texts
// come from standard input.
ExitStatus RunParse(Arguments args) {
    static constexpr Option kOptions[] = {{.name = "--exact"}};
    CommandLine line(args, kOptions);
    const std::size_t position = line.TakeLanguage();
    const bool exact = line.Has("--exact");
    const std::string caption = numberwords::WordsToUtf8(numberwords::LanguageTable[position].Caption,
                                                         numberwords::DisplayFont::Verdana);

    std::vector<std::int32_t> numbers;
    std::string row;
    Output& out = StandardOutput();
    return AnswerTexts(line.Values(),
                       (exact ? "the exact number words of " : "number words of ") + caption,
                       [&](std::string_view text) {
                           // Both calls fill the same vector, which is all the code below looks
                           // at, so the two ways of reading share one row format.
                           if (exact) numberwords::ParseExact(position, text, numbers);
                           else numberwords::ParseLenient(position, text, numbers);
                           // Leaves before a row is begun, so a text without a match puts nothing
                           // on standard output.
                           if (numbers.empty()) return false;
                           // The text as messages show it: a row stays one line of
                           // UTF-8 with one tab, whatever the input held.
                           row = Escaped(text);
                           row += '\t';
                           // Several numbers can share one spelling. With 3 and 5 found, the row
                           // is the text, a tab and "3,5".
                           for (std::size_t i = 0; i < numbers.size(); ++i) {
                               if (i > 0) row += ',';
                               row += std::to_string(numbers[i]);
                           }
                           row += '\n';
                           // Put in a single call, since the stream keeps whole only what it gets
                           // as one row.
                           out.Put(row);
                           return true;
                       });
}

}  // namespace cli
