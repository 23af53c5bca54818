// zifferlinge-cli languages [--codes]: the language table.
#include <cstdio>
#include <string>

#include "command.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "options.h"
#include "output.h"

namespace cli {

// Prints the language table in its own order, or with --codes just the codes, one per line. Stray
// arguments are refused before any output, as UsageError demands. The position shown is the table
// index, the same number FindLanguage accepts.
ExitStatus RunLanguages(Arguments args) {
    static constexpr Option kOptions[] = {{.name = "--codes"}};
    CommandLine line(args, kOptions);
    if (!line.Values().empty()) throw UsageError("languages takes no arguments but --codes");
    Output& out = StandardOutput();
    if (line.Has("--codes")) {  // what the shell completion offers for LANGUAGE
        for (const auto& entry : numberwords::LanguageTable) {
            out.Put(entry.Code);
            out.Put("\n");
        }
        return ExitStatus::Ok;
    }
    out.Put("pos  caption           code          font      size\n");
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        const std::string caption = numberwords::WordsToUtf8(entry.Caption, numberwords::DisplayFont::Verdana);
        char row[160];
        // Field widths in snprintf count bytes, so the caption is padded by its single-byte length
        // instead: "Dänisch" is 8 bytes in UTF-8 but 7 in the table, and gets 17 - 7 = 10 blanks.
        // The temporary strings last until the call ends, which keeps their c_str() pointers
        // valid.
        const int size = std::snprintf(row,
                                       sizeof row,
                                       "%3zu  %s%*s %-13s %-9s %4d\n",
                                       p,
                                       caption.c_str(),
                                       static_cast<int>(17 - entry.Caption.size()),
                                       "",
                                       std::string(entry.Code).c_str(),
                                       std::string(numberwords::FontFaceName(entry.Font)).c_str(),
                                       entry.FontSize);
        out.Put(std::string_view(row, static_cast<std::size_t>(size)));
    }
    return ExitStatus::Ok;
}

}  // namespace cli
