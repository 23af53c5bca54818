// zifferlinge-cli identify [WORDS ...]: every language and number whose words
// a text is.
#include <string>

#include "command.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "options.h"
#include "output.h"
#include "text_answers.h"

namespace cli {

// Answers a text with one tab-separated row per match: language code, caption, number. The
// callback returns whether there was any match, so a text that fits no language writes no row and
// yields false. Assigning the code restarts the shared row string, which keeps its storage from
// row to row.
ExitStatus RunIdentify(Arguments args) {
    CommandLine line(args, {});
    std::string row;
    Output& out = StandardOutput();
    return AnswerTexts(line.Values(), "number words of any language", [&](std::string_view text) {
        const auto matches = numberwords::Identify(text);
        for (const auto& match : matches) {
            row = numberwords::LanguageCode(match.Position);
            row += '\t';
            row += numberwords::WordsToUtf8(numberwords::LanguageTable[match.Position].Caption,
                                            numberwords::DisplayFont::Verdana);
            row += '\t';
            row += std::to_string(match.Number);
            row += '\n';
            out.Put(row);
        }
        return !matches.empty();
    });
}

}  // namespace cli
