/*
 * Turns number words back into numbers, for one given language or for all of them. Both commands
 * read their options with ReadOptions() and hand AnswerTexts() a function that writes the rows for
 * one text. AnswerTexts() decides where the texts come from, reports those without a match and
 * gives the exit status. Rows are built directly in the shared output buffer, and each is closed
 * with Written().
 */
#include "parse_commands.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "line_reader.h"
#include "platform_io.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "quoting.h"
#include "text_io.h"

namespace cli {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitNoMatch = 1;
constexpr int kExitUsage = 2;

// No number's words come near this, blanks and all; a longer line is
// reported and skipped while it is read.
constexpr std::size_t kMaxTextLine = 64 * 1024;

// Returns the usage status, so that a caller can report and leave in one statement.
int Usage(const std::string& message) {
    PrintError(message);
    std::fputs("usage: zifferlinge-cli parse [--exact] LANGUAGE [WORDS ...]\n"
               "   or: zifferlinge-cli identify [WORDS ...]\n",
               stderr);
    return kExitUsage;
}

struct Request {
    bool exact = false;
    std::vector<std::string_view> values;
};

// Returns nothing after a usage error, with `status` set; otherwise `status` keeps the caller's
// value. Where `exactAllowed` is false, "--exact" falls through to the unknown options. An
// argument such as "-5" is a value.
std::optional<Request> ReadOptions(const std::vector<std::string_view>& args, bool exactAllowed, int& status) {
    Request request;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (!optionsEnded && arg == "--") {
            // From here on even "--exact" or a second "--" is a value.
            optionsEnded = true;
        } else if (!optionsEnded && exactAllowed && arg == "--exact") {
            request.exact = true;
        } else if (!optionsEnded && arg.size() > 2 && arg.starts_with("--")) {
            status = Usage("unknown option " + Quoted(arg));
            return std::nullopt;
        } else {
            request.values.push_back(arg);
        }
    }
    return request;
}

// Puts one blank between words but none before the first text: "drei" and "hundert" give "drei
// hundert", while an empty argument in front adds nothing.
std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

// Answers each text: the words given as arguments (one text), or each line
// of standard input. `answer` writes the rows of one text and returns false
// when it matched nothing; `what` names the expected words in the message.
int AnswerTexts(const std::vector<std::string_view>& words, const std::string& what,
                const std::function<bool(std::string_view)>& answer) {
    OutputBuffer& out = StandardOutput();
    // With words given, standard input is never read, and the whole command line is one text with
    // one verdict.
    if (!words.empty()) {
        const std::string text = Joined(words);
        if (answer(text)) return kExitOk;
        PrintError("not " + what + ": " + Quoted(text));
        return kExitNoMatch;
    }
    int status = kExitOk;
    LineReader reader(kStandardInput, kMaxTextLine, [&out] { out.Flush(); });
    // Stops once a write has failed, since further rows could not be delivered.
    while (out.Ok()) {
        const auto line = reader.Next();
        if (!line) break;
        // A line that was cut is not tried at all, because its remaining beginning could match a
        // number the full line does not mean.
        if (!line->cut && answer(line->text)) continue;
        std::string message = "line " + std::to_string(line->number) + ": not " + what + ": " + Quoted(line->text);
        if (line->cut) message += " (longer than " + std::to_string(kMaxTextLine) + " bytes)";
        PrintError(message);
        // One line without a match decides the exit status, but the lines after it are still
        // answered.
        status = kExitNoMatch;
    }
    // The loop also ends when reading fails, so this is asked afterwards to tell a failure from
    // the end of the input.
    if (reader.Failed()) {
        PrintError("cannot read standard input");
        status = kExitNoMatch;
    }
    return status;
}

std::string CaptionUtf8(std::size_t position) {
    return numberwords::WordsToUtf8(numberwords::LanguageTable[position].Caption, numberwords::DisplayFont::Verdana);
}

}  // namespace

int RunParse(const std::vector<std::string_view>& args) {
    int status = kExitOk;
    auto request = ReadOptions(args, true, status);
    if (!request) return status;
    if (request->values.empty()) return Usage("missing LANGUAGE");
    const std::string_view name = request->values.front();
    const auto position = IsUtf8(name) ? numberwords::FindLanguage(name) : std::nullopt;
    if (!position) return Usage("unknown language " + Quoted(name));
    // Only words may remain, or the language's name would be joined to the text. `name` stays
    // usable because it views the argument itself, not the erased element.
    request->values.erase(request->values.begin());

    const bool exact = request->exact;
    std::vector<std::int32_t> numbers;
    OutputBuffer& out = StandardOutput();
    return AnswerTexts(request->values, (exact ? "the exact number words of " : "number words of ") + CaptionUtf8(*position),
                       [&](std::string_view text) {
                           if (exact) numberwords::ParseExact(*position, text, numbers);
                           else numberwords::ParseLenient(*position, text, numbers);
                           // Returns before the buffer is touched, so no half row is left behind.
                           if (numbers.empty()) return false;
                           std::string& row = out.Buffer();
                           row += text;
                           row += '\t';
                           for (std::size_t i = 0; i < numbers.size(); ++i) {
                               if (i > 0) row += ',';
                               row += std::to_string(numbers[i]);
                           }
                           row += '\n';
                           out.Written();
                           return true;
                       });
}

int RunIdentify(const std::vector<std::string_view>& args) {
    int status = kExitOk;
    auto request = ReadOptions(args, false, status);
    if (!request) return status;
    OutputBuffer& out = StandardOutput();
    // Writes a row for each match, such as "de", "Deutsch" and "21" with tabs between. A text that
    // fits several languages gives several rows and still counts as one answered text.
    return AnswerTexts(request->values, "number words of any language", [&](std::string_view text) {
        const auto matches = numberwords::Identify(text);
        for (const auto& match : matches) {
            std::string& row = out.Buffer();
            row += numberwords::LanguageCode(match.Position);
            row += '\t';
            row += CaptionUtf8(match.Position);
            row += '\t';
            row += std::to_string(match.Number);
            row += '\n';
            out.Written();
        }
        return !matches.empty();
    });
}

}  // namespace cli
