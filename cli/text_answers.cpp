/*
 * Passes texts to a callback and turns each refusal into a message and a failed exit status.
 * Standard input is read only when there are no arguments; there a refused line is reported and
 * the loop goes on to the next.
 */
#include "text_answers.h"

#include "line_reader.h"
#include "output.h"
#include "platform_io.h"
#include "quoting.h"

namespace cli {
namespace {

// No number's words come near this, blanks and all; a longer line is
// reported and skipped while it is read.
constexpr std::size_t kMaxTextLine = 64 * 1024;

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace

ExitStatus AnswerTexts(const std::vector<std::string_view>& words, const std::string& what,
                       const std::function<bool(std::string_view)>& answer) {
    if (!words.empty()) {
        const std::string text = Joined(words);
        if (answer(text)) return ExitStatus::Ok;
        Message("not " + what + ": " + Quoted(text));
        return ExitStatus::Failed;
    }
    ExitStatus status = ExitStatus::Ok;
    const Output& out = StandardOutput();
    LineReader reader(kStandardInput, kMaxTextLine, FlushBoth);
    // Asked before each read, so that reading stops once output has failed; the status stays as it
    // was.
    while (out.Ok()) {
        const auto line = reader.Next();
        if (!line) break;
        // A cut line is refused without calling `answer`, which would see only part of it.
        if (!line->cut && answer(line->text)) continue;
        std::string message = "line " + std::to_string(line->number) + ": not " + what + ": " + Quoted(line->text);
        if (line->cut) message += " (longer than " + std::to_string(kMaxTextLine) + " bytes)";
        Message(message);
        status = ExitStatus::Failed;
    }
    if (reader.Failed()) {
        Message("cannot read standard input");
        status = ExitStatus::Failed;
    }
    return status;
}

}  // namespace cli
