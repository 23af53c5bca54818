// zifferlinge-cli: the number words and the window's listing on the command line.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "formats.h"
#include "say_command.h"
#include "text_io.h"

#ifndef ZIFFERLINGE_VERSION
#define ZIFFERLINGE_VERSION "unknown"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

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

void Error(const std::string& message) { std::fprintf(stderr, "zifferlinge-cli: %s\n", message.c_str()); }

int UsageError(const std::string& message) {
    Error(message);
    std::fputs(Usage().c_str(), stderr);
    return kExitUsage;
}

// The arguments of one subcommand, with the options taken out.
struct Arguments {
    bool bytes = false;
    exporting::Format format = exporting::Format::Text;  // --format
    std::optional<std::string> from;  // --from
    std::optional<std::string> to;    // --to
    std::vector<std::string> values;
};

std::optional<Arguments> ParseArguments(int argc, char** argv, int first, bool rangeOptions, int& status) {
    Arguments args;
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool looksLikeOption = !optionsEnded && arg.size() > 2 && arg.starts_with("--");
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (looksLikeOption && arg == "--bytes") {
            args.bytes = true;
        } else if (looksLikeOption && arg == "--format") {
            const auto format = i + 1 < argc ? exporting::FormatByName(argv[i + 1]) : std::nullopt;
            if (!format) {
                status = UsageError("--format needs one of " + std::string(cli::kFormatNames));
                return std::nullopt;
            }
            args.format = *format;
            ++i;
        } else if (looksLikeOption && rangeOptions && (arg == "--from" || arg == "--to")) {
            if (i + 1 >= argc) {
                status = UsageError(std::string(arg) + " needs a value");
                return std::nullopt;
            }
            (arg == "--from" ? args.from : args.to) = argv[++i];
        } else if (looksLikeOption) {
            status = UsageError("unknown option " + cli::Quoted(arg));
            return std::nullopt;
        } else {
            args.values.emplace_back(arg);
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
    const std::string name = args.values.front();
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

// The rows in the chosen format and encoding.
class RowWriter : public cli::FormattedRows {
public:
    RowWriter(std::size_t position, const Arguments& args)
        : FormattedRows(stdout, args.format, numberwords::LanguageFont(position), args.bytes) {}
};

int Finish(RowWriter& writer, int status) {
    if (!writer.Finish()) {
        Error("cannot write the output");
        return kExitBadInput;
    }
    return status;
}

int RunLanguages() {
    cli::OutputBuffer out(stdout);
    out.Append("pos  caption           code          font      size\n");
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        const std::string caption = numberwords::WordsToUtf8(entry.Caption, numberwords::DisplayFont::Verdana);
        char line[160];
        std::snprintf(line, sizeof line, "%3zu  %s%*s %-13s %-9s %4d\n", p, caption.c_str(),
                      static_cast<int>(17 - entry.Caption.size()), "", std::string(entry.Code).c_str(),
                      std::string(entry.FontName).c_str(), entry.FontSize);
        out.Append(line);
    }
    out.Flush();
    return out.Ok() ? kExitOk : kExitBadInput;
}

int RunSpell(int argc, char** argv) {
    int status = kExitOk;
    auto args = ParseArguments(argc, argv, 2, true, status);
    if (!args) return status;
    const auto position = TakeLanguage(*args, status);
    if (!position) return status;
    const numberwords::SpellProc spell = numberwords::LanguageTable[*position].Spell;
    RowWriter writer(*position, *args);

    const auto spellOne = [&](std::int32_t n) { writer.Write(listing::Numeral(n), spell(n)); };

    if (args->from || args->to) {
        if (!args->from || !args->to) return UsageError("--from and --to go together");
        if (!args->values.empty()) return UsageError("give either numbers or --from/--to, not both");
        const auto from = cli::ParseInt32(*args->from);
        const auto to = cli::ParseInt32(*args->to);
        if (!from) return UsageError("invalid number " + cli::Quoted(*args->from) + " for --from");
        if (!to) return UsageError("invalid number " + cli::Quoted(*args->to) + " for --to");
        for (std::int64_t n = *from; n <= *to; ++n) spellOne(static_cast<std::int32_t>(n));
        return Finish(writer, kExitOk);
    }

    if (!args->values.empty()) {
        for (const std::string& value : args->values) {
            if (const auto n = cli::ParseInt32(value)) {
                spellOne(*n);
            } else {
                Error("invalid number " + cli::Quoted(value) + " (a signed 32-bit decimal integer is expected)");
                status = kExitBadInput;
            }
        }
        return Finish(writer, status);
    }

    cli::LineReader reader(stdin);
    std::uint64_t lineNumber = 0;
    while (const auto line = reader.Next()) {
        ++lineNumber;
        if (const auto n = cli::ParseInt32(*line)) {
            spellOne(*n);
        } else {
            Error("line " + std::to_string(lineNumber) + ": " +
                  (line->empty() ? std::string("empty line") : "invalid number " + cli::Quoted(*line)));
            status = kExitBadInput;
        }
    }
    if (std::ferror(stdin)) {
        Error("cannot read standard input");
        status = kExitBadInput;
    }
    return Finish(writer, status);
}

void ReportCorrection(const char* which, std::string_view typed, bool changed, const std::string& now,
                      bool cut) {
    if (!changed) return;
    Error(std::string(which) + " bound " + cli::Quoted(typed) + (cut ? " cut to " : " replaced by ") +
          cli::Quoted(now));
}

int RunList(int argc, char** argv) {
    int status = kExitOk;
    auto args = ParseArguments(argc, argv, 2, false, status);
    if (!args) return status;
    const auto position = TakeLanguage(*args, status);
    if (!position) return status;
    if (args->values.size() != 2) return UsageError("list needs LANGUAGE FROM TO");
    const std::string& fromText = args->values[0];
    const std::string& toText = args->values[1];

    const listing::ListingResult result = listing::ListRange(fromText, toText, *position);
    ReportCorrection("lower", fromText, result.FromChanged, result.FromText, false);
    // The upper bound is cut, not replaced, when it was a valid bound.
    const std::int32_t typedTo = listing::EditValue(toText);
    const bool toWasValid = typedTo >= listing::kLowestBound && typedTo <= listing::kHighestBound;
    ReportCorrection("upper", toText, result.ToChanged, result.ToText, toWasValid);

    RowWriter writer(*position, *args);
    for (const auto& row : result.Rows) writer.Write(row.Numeral, row.Words);
    return Finish(writer, kExitOk);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return UsageError("missing command");
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage().c_str(), stdout);
        return kExitOk;
    }
    if (command == "--version") {
        std::printf("zifferlinge-cli %s\n", ZIFFERLINGE_VERSION);
        return kExitOk;
    }
    if (command == "languages") return argc == 2 ? RunLanguages() : UsageError("languages takes no arguments");
    if (command == "spell") return RunSpell(argc, argv);
    if (command == "list") return RunList(argc, argv);
    if (command == "say") return cli::RunSay(argc, argv);
    return UsageError("unknown command " + cli::Quoted(command));
}
