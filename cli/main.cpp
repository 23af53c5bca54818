// zifferlinge-cli: the number words and the window's listing on the command line.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats.h"
#include "line_reader.h"
#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "quoting.h"
#include "say_command.h"
#include "text_io.h"

#ifndef ZIFFERLINGE_VERSION
#define ZIFFERLINGE_VERSION "unknown"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// A number line may be padded with blanks and leading zeros up to this
// length; a longer line is reported and skipped without being kept.
constexpr std::size_t kMaxNumberLine = std::size_t{4} << 20;

// LAST_POSITION stands for the highest position of the language table.
constexpr std::string_view kUsageText =
    "usage: zifferlinge-cli languages\n"
    "       zifferlinge-cli spell [--bytes] [--format F] LANGUAGE [N ...]\n"
    "       zifferlinge-cli spell [--bytes] [--format F] LANGUAGE --from A --to B\n"
    "       zifferlinge-cli list [--bytes] [--format F] LANGUAGE FROM TO\n"
    "       zifferlinge-cli say LANGUAGE N [-o FILE.wav]\n"
    "       zifferlinge-cli --help | --version\n"
    "\n"
    "LANGUAGE is a position 0..LAST_POSITION, a caption (\"Deutsch\", \"Russisch\") or a code\n"
    "(de, ru, ja-Latn, ...); see 'zifferlinge-cli languages'.\n"
    "spell: each N is a signed 32-bit decimal integer; with no N the numbers are\n"
    "  read from standard input, one per line. Output: N, a tab, the words.\n"
    "  --from A --to B spells A..B; A above B is an error.\n"
    "list:  FROM and TO are bound texts as typed into the window (\" 12\", \"$10\");\n"
    "  they are corrected and the range is cut to 25000 rows as the window does.\n"
    "--bytes writes the words as their raw single-byte text instead of UTF-8\n"
    "  (text and tsv only).\n"
    "--format: text (N, a tab, the words), tsv (with a header line), csv\n"
    "  (RFC 4180), json (one array of {\"number\": N, \"words\": \"...\"}) or jsonl\n"
    "  (one such object per line).\n"
    "say: speaks N's words with the language's voice, or writes them to a WAV file.\n"
    "Arguments beginning with '-' that are not options are values (\"-5\");\n"
    "'--' ends the options.\n";

const std::string& Usage() {
    static const std::string usage = [] {
        std::string text(kUsageText);
        const std::string_view mark = "LAST_POSITION";
        text.replace(text.find(mark), mark.size(), std::to_string(numberwords::LanguageTable.size() - 1));
        return text;
    }();
    return usage;
}

using Args = std::vector<std::string_view>;

// Standard output, written in blocks. Every message flushes the rows before
// it, so rows and messages keep their order when they share a terminal or file.
cli::OutputBuffer& Out() {
    static cli::OutputBuffer out(stdout);
    return out;
}

void Error(const std::string& message) {
    Out().Flush();
    std::fprintf(stderr, "zifferlinge-cli: %s\n", message.c_str());
}

int UsageError(const std::string& message) {
    Error(message);
    std::fputs(Usage().c_str(), stderr);
    return kExitUsage;
}

// The arguments of one subcommand, with the options taken out.
struct Arguments {
    bool bytes = false;
    exporting::Format format = exporting::Format::Text;  // --format
    std::optional<std::string_view> from;  // --from
    std::optional<std::string_view> to;    // --to
    std::vector<std::string_view> values;
};

std::optional<Arguments> ParseArguments(const Args& in, bool rangeOptions, int& status) {
    Arguments args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::string_view arg = in[i];
        const bool looksLikeOption = !optionsEnded && arg.size() > 2 && arg.starts_with("--");
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (looksLikeOption && arg == "--bytes") {
            args.bytes = true;
        } else if (looksLikeOption && arg == "--format") {
            const auto format = i + 1 < in.size() ? exporting::FormatByName(in[i + 1]) : std::nullopt;
            if (!format) {
                status = UsageError("--format needs one of " + std::string(cli::kFormatNames));
                return std::nullopt;
            }
            args.format = *format;
            ++i;
        } else if (looksLikeOption && rangeOptions && (arg == "--from" || arg == "--to")) {
            auto& slot = arg == "--from" ? args.from : args.to;
            if (slot) {
                status = UsageError(std::string(arg) + " given more than once");
                return std::nullopt;
            }
            if (i + 1 >= in.size()) {
                status = UsageError(std::string(arg) + " needs a value");
                return std::nullopt;
            }
            slot = in[++i];
        } else if (looksLikeOption) {
            status = UsageError("unknown option " + cli::Quoted(arg));
            return std::nullopt;
        } else {
            args.values.push_back(arg);
        }
    }
    if (args.bytes && !cli::FormatTakesBytes(args.format)) {
        status = UsageError("--bytes goes with --format text or tsv only");
        return std::nullopt;
    }
    return args;
}

std::optional<std::size_t> TakeLanguage(Arguments& args, int& status) {
    if (args.values.empty()) {
        status = UsageError("missing LANGUAGE");
        return std::nullopt;
    }
    const std::string_view name = args.values.front();
    args.values.erase(args.values.begin());
    // A command line is UTF-8: other bytes name no language, even where they
    // would spell a caption in Windows-1252.
    const auto position = cli::IsUtf8(name) ? numberwords::FindLanguage(name) : std::nullopt;
    if (!position) {
        status = UsageError("unknown language " + cli::Quoted(name));
        return std::nullopt;
    }
    return position;
}

// The rows in the chosen format and encoding, into the tool's output.
class RowWriter : public cli::FormattedRows {
public:
    RowWriter(std::size_t position, const Arguments& args)
        : FormattedRows(Out(), args.format, numberwords::LanguageFont(position), args.bytes) {}
};

std::string BadLine(const cli::LineReader::Line& line) {
    std::string message = "line " + std::to_string(line.number) + ": ";
    if (line.text.empty() && !line.cut) return message + "empty line";
    message += "invalid number " + cli::Quoted(line.text);
    if (line.cut) message += " (longer than " + std::to_string(kMaxNumberLine) + " bytes)";
    return message;
}

int RunHelp(const Args&) {
    Out().Append(Usage());
    return kExitOk;
}

int RunVersion(const Args&) {
    Out().Append("zifferlinge-cli " ZIFFERLINGE_VERSION "\n");
    return kExitOk;
}

int RunLanguages(const Args& args) {
    if (!args.empty()) return UsageError("languages takes no arguments");
    Out().Append("pos  caption           code          font      size\n");
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        const std::string caption = numberwords::WordsToUtf8(entry.Caption, numberwords::DisplayFont::Verdana);
        char line[160];
        std::snprintf(line, sizeof line, "%3zu  %s%*s %-13s %-9s %4d\n", p, caption.c_str(),
                      static_cast<int>(17 - entry.Caption.size()), "", std::string(entry.Code).c_str(),
                      std::string(entry.FontName).c_str(), entry.FontSize);
        Out().Append(line);
    }
    return kExitOk;
}

// Spells numbers from standard input, one per line. Rows wait in the buffer
// while more input is ready and go out as soon as the tool would wait.
int SpellLines(RowWriter& writer, numberwords::SpellProc spell) {
    int status = kExitOk;
    cli::OutputBuffer& out = Out();
    cli::LineReader reader(STDIN_FILENO, kMaxNumberLine, [&out] { out.Flush(); });
    while (out.Ok()) {
        const auto line = reader.Next();
        if (!line) break;
        const auto n = line->cut ? std::nullopt : cli::ParseInt32(line->text);
        if (n) {
            writer.Write(listing::Numeral(*n), spell(*n));
        } else {
            Error(BadLine(*line));
            status = kExitBadInput;
        }
    }
    if (reader.Failed()) {
        Error("cannot read standard input");
        status = kExitBadInput;
    }
    return status;
}

int RunSpell(const Args& in) {
    int status = kExitOk;
    auto args = ParseArguments(in, true, status);
    if (!args) return status;
    const auto position = TakeLanguage(*args, status);
    if (!position) return status;
    const numberwords::SpellProc spell = numberwords::LanguageTable[*position].Spell;

    std::optional<std::int32_t> from, to;
    if (args->from || args->to) {
        if (!args->from || !args->to) return UsageError("--from and --to go together");
        if (!args->values.empty()) return UsageError("give either numbers or --from/--to, not both");
        from = cli::ParseInt32(*args->from);
        to = cli::ParseInt32(*args->to);
        if (!from) return UsageError("invalid number " + cli::Quoted(*args->from) + " for --from");
        if (!to) return UsageError("invalid number " + cli::Quoted(*args->to) + " for --to");
        if (*from > *to) {
            return UsageError("empty range: --from " + std::to_string(*from) + " is above --to " +
                              std::to_string(*to));
        }
    }

    RowWriter writer(*position, *args);
    const auto spellOne = [&](std::int32_t n) { writer.Write(listing::Numeral(n), spell(n)); };
    if (from) {
        const cli::OutputBuffer& out = Out();
        for (std::int64_t n = *from; n <= *to && out.Ok(); ++n) spellOne(static_cast<std::int32_t>(n));
    } else if (!args->values.empty()) {
        for (const std::string_view value : args->values) {
            if (const auto n = cli::ParseInt32(value)) {
                spellOne(*n);
            } else {
                Error("invalid number " + cli::Quoted(value) + " (a signed 32-bit decimal integer is expected)");
                status = kExitBadInput;
            }
        }
    } else {
        status = SpellLines(writer, spell);
    }
    writer.Finish();
    return status;
}

void ReportCorrection(const char* which, std::string_view typed, bool changed, const std::string& now,
                      bool cut) {
    if (!changed) return;
    Error(std::string(which) + " bound " + cli::Quoted(typed) + (cut ? " cut to " : " replaced by ") +
          cli::Quoted(now));
}

int RunList(const Args& in) {
    int status = kExitOk;
    auto args = ParseArguments(in, false, status);
    if (!args) return status;
    const auto position = TakeLanguage(*args, status);
    if (!position) return status;
    if (args->values.size() != 2) return UsageError("list needs LANGUAGE FROM TO");
    const std::string fromText(args->values[0]);
    const std::string toText(args->values[1]);

    const listing::ListingResult result = listing::ListRange(fromText, toText, *position);
    ReportCorrection("lower", fromText, result.FromChanged, result.FromText, false);
    // The upper bound is cut, not replaced, when it was a valid bound.
    const std::int32_t typedTo = listing::EditValue(toText);
    const bool toWasValid = typedTo >= listing::kLowestBound && typedTo <= listing::kHighestBound;
    ReportCorrection("upper", toText, result.ToChanged, result.ToText, toWasValid);

    RowWriter writer(*position, *args);
    for (const auto& row : result.Rows) writer.Write(row.Numeral, row.Words);
    writer.Finish();
    return kExitOk;
}

struct Command {
    std::string_view name;
    int (*run)(const Args& args);  // the arguments after the command's name
};

constexpr Command kCommands[] = {
    {"languages", RunLanguages}, {"spell", RunSpell}, {"list", RunList},   {"say", cli::RunSay},
    {"--help", RunHelp},         {"-h", RunHelp},     {"help", RunHelp},   {"--version", RunVersion},
};

int Dispatch(int argc, char** argv) {
    if (argc < 2) return UsageError("missing command");
    const std::string_view name = argv[1];
    for (const Command& command : kCommands) {
        if (command.name == name) return command.run(Args(argv + 2, argv + argc));
    }
    return UsageError("unknown command " + cli::Quoted(name));
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Dispatch(argc, argv);
    Out().Flush();
    if (!Out().Ok()) {
        std::fputs("zifferlinge-cli: cannot write the output\n", stderr);
        return kExitBadInput;
    }
    return status;
}
