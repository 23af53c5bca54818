// zifferlinge-cli spell [--bytes] [--format F] LANGUAGE [N ... | --from A --to B]:
// numbers as rows of their words, from the arguments, a range or standard input.
#include <cstdint>
#include <optional>
#include <string>

#include "command.h"
#include "formats.h"
#include "line_reader.h"
#include "listing/listing.h"
#include "number_text.h"
#include "numberwords/language_table.h"
#include "options.h"
#include "output.h"
#include "platform_io.h"
#include "quoting.h"

namespace cli {
namespace {

// A number line may be padded with blanks and leading zeros up to this
// length; a longer line is reported and skipped without being kept.
constexpr std::size_t kMaxNumberLine = std::size_t{4} << 20;

// The words of one number at a time, written as a row.
class Speller {
public:
    Speller(FormattedRows& rows, numberwords::SpellIntoProc spell) : rows_(rows), spell_(spell) {}
    void operator()(std::int32_t n) {
        rows_.Write(std::string_view(numeral_, listing::WriteNumeral(n, numeral_)),
                    std::string_view(words_, spell_(n, words_)));
    }

private:
    FormattedRows& rows_;
    numberwords::SpellIntoProc spell_;
    char numeral_[listing::kNumeralRoom];
    char words_[numberwords::kSpellBufferSize];
};

std::string BadLine(const LineReader::Line& line) {
    std::string message = "line " + std::to_string(line.number) + ": ";
    if (line.text.empty() && !line.cut) return message + "empty line";
    message += "invalid number " + Quoted(line.text);
    if (line.cut) message += " (longer than " + std::to_string(kMaxNumberLine) + " bytes)";
    return message;
}

// Numbers from standard input, one per line. Rows wait in the output while
// more input is ready and go out as soon as the tool would wait.
ExitStatus SpellLines(Speller& spell) {
    ExitStatus status = ExitStatus::Ok;
    const Output& out = StandardOutput();
    LineReader reader(kStandardInput, kMaxNumberLine, FlushBoth);
    while (out.Ok()) {
        const auto line = reader.Next();
        if (!line) break;
        if (const auto n = line->cut ? std::nullopt : ParseInt32(line->text)) {
            spell(*n);
        } else {
            Message(BadLine(*line));
            status = ExitStatus::Failed;
        }
    }
    if (reader.Failed()) {
        Message("cannot read standard input");
        status = ExitStatus::Failed;
    }
    return status;
}

struct Range {
    std::int32_t from, to;
};

// --from A --to B, checked before anything is written.
std::optional<Range> RangeOf(const CommandLine& line) {
    const auto fromText = line.Value("--from");
    const auto toText = line.Value("--to");
    if (!fromText && !toText) return std::nullopt;
    if (!fromText || !toText) throw UsageError("--from and --to go together");
    const auto from = ParseInt32(*fromText);
    const auto to = ParseInt32(*toText);
    if (!from) throw UsageError("invalid number " + Quoted(*fromText) + " for --from");
    if (!to) throw UsageError("invalid number " + Quoted(*toText) + " for --to");
    if (*from > *to) {
        throw UsageError("empty range: --from " + std::to_string(*from) + " is above --to " + std::to_string(*to));
    }
    return Range{*from, *to};
}

}  // namespace

ExitStatus RunSpell(Arguments args) {
    static constexpr Option kOptions[] = {
        kBytesOption, kFormatOption, {.name = "--from", .needs = "a value"}, {.name = "--to", .needs = "a value"}};
    CommandLine line(args, kOptions);
    const RowOptions rowOptions = RowOptionsOf(line);
    const std::size_t position = line.TakeLanguage();
    const std::optional<Range> range = RangeOf(line);
    if (range && !line.Values().empty()) throw UsageError("give either numbers or --from/--to, not both");

    FormattedRows rows(StandardOutput(), rowOptions.format, numberwords::LanguageFont(position), rowOptions.bytes);
    Speller spell(rows, numberwords::LanguageTable[position].SpellInto);
    ExitStatus status = ExitStatus::Ok;
    if (range) {
        const Output& out = StandardOutput();
        for (std::int64_t n = range->from; n <= range->to && out.Ok(); ++n) spell(static_cast<std::int32_t>(n));
    } else if (!line.Values().empty()) {
        for (const std::string_view value : line.Values()) {
            if (const auto n = ParseInt32(value)) {
                spell(*n);
            } else {
                Message("invalid number " + Quoted(value) + " (a signed 32-bit decimal integer is expected)");
                status = ExitStatus::Failed;
            }
        }
    } else {
        status = SpellLines(spell);
    }
    rows.Finish();
    return status;
}

}  // namespace cli
