// zifferlinge-cli: the number words and the window's listing on the command line.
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
#include "parse_commands.h"
#include "platform_io.h"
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

// The manual page and the shell completion are made from this text, so it
// keeps their shapes: one "   or: zifferlinge-cli COMMAND ..." line per form
// of a command (options in brackets, LANGUAGE where a language goes), the
// options as "  --name  text" lines, examples as "  $ command" lines.
constexpr std::string_view kSynopsis =
    "usage: zifferlinge-cli languages [--codes]\n"
    "   or: zifferlinge-cli spell [--bytes] [--format F] LANGUAGE [N ...]\n"
    "   or: zifferlinge-cli spell [--bytes] [--format F] LANGUAGE --from A --to B\n"
    "   or: zifferlinge-cli list [--bytes] [--format F] LANGUAGE FROM TO\n"
    ZIFFERLINGE_SAY_SYNOPSIS
    "   or: zifferlinge-cli parse [--exact] LANGUAGE [WORDS ...]\n"
    "   or: zifferlinge-cli identify [WORDS ...]\n"
    "   or: zifferlinge-cli --help | --version\n";


// LAST_POSITION stands for the highest position of the language table,
// FORMAT_NAMES for the names --format takes.
constexpr std::string_view kDetails =
    "Writes whole numbers as their number words in many languages.\n"
    "LANGUAGE is a position 0..LAST_POSITION, a caption (\"Deutsch\", \"Russisch\") or a code\n"
    "(de, ru, ja-Latn, ...); see 'zifferlinge-cli languages'. Each N, A and B is a\n"
    "signed 32-bit decimal integer.\n"
    "\n"
    "Commands:\n"
    "  languages  the languages: position, caption, code, display font and size\n"
    "  spell      each N, or each line of standard input, or every number from A\n"
    "             to B (A above B is an error), as a row: the number and its\n"
    "             words\n"
    "  list       the range FROM..TO as the window lists it; FROM and TO are\n"
    "             bound texts as typed into the window (\" 12\", \"$10\"), corrected\n"
    "             and cut to 25000 rows as the window does, with a message on\n"
    "             standard error for each bound that was changed\n"
    ZIFFERLINGE_SAY_COMMAND
    "  parse      the numbers whose words are WORDS (the arguments joined by one\n"
    "             blank), or each line of standard input: a row of the text, a\n"
    "             tab and the numbers, separated by commas. The text is read as a\n"
    "             person types it: UTF-8 (or the single-byte text), any letter\n"
    "             case, blanks anywhere or nowhere; hyphens, commas and\n"
    "             apostrophes as the words have them\n"
    "  identify   every language and number whose words match WORDS, or each\n"
    "             line of standard input, read as parse reads it: a row of the\n"
    "             code, the caption and the number per match\n"
    "\n"
    "Options:\n"
    "  --bytes      write the words as their raw single-byte text instead of\n"
    "               UTF-8 (text and tsv only)\n"
    "  --format F   the rows as F, one of FORMAT_NAMES: text (N, a tab, the\n"
    "               words; the default), tsv (with a header line), csv (RFC\n"
    "               4180), json (one array of {\"number\": N, \"words\": \"...\"})\n"
    "               or jsonl (one such object per line)\n"
    "  --from A     (spell) the first number of a range\n"
    "  --to B       (spell) the last number of a range\n"
    "  --codes      (languages) only the language codes, one per line\n"
    "  --exact      (parse) only the converter's own bytes, as spell --bytes\n"
    "               writes them, blanks included\n"
    ZIFFERLINGE_SAY_OPTION
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           end the options; later arguments are values even if they\n"
    "               begin with '-' (arguments such as \"-5\" that are no option\n"
    "               are values anyway)\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  an invalid number was reported and skipped, a text that matched no\n"
    "     number words was reported, the output or input failed, or no voice\n"
    "     or sound output was at hand\n"
    "  2  a usage error: unknown command, option or language, a missing, extra\n"
    "     or repeated argument, or an empty range (A above B)\n"
    "\n"
    "Examples:\n"
    "  $ zifferlinge-cli spell de 1 21 101\n"
    "  $ seq 1 1000000 | zifferlinge-cli spell ru\n"
    "  $ zifferlinge-cli spell en --format json --from 1 --to 100\n"
    "  $ zifferlinge-cli list fr '$10' 200000\n"
    ZIFFERLINGE_SAY_EXAMPLE
    "  $ zifferlinge-cli parse de drei hundert zw\xC3\xB6lf\n"
    "  $ zifferlinge-cli identify \xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82\n";

const std::string& Details() {
    static const std::string usage = [] {
        std::string text(kDetails);
        const auto put = [&text](std::string_view mark, std::string_view value) {
            text.replace(text.find(mark), mark.size(), value);
        };
        put("LAST_POSITION", std::to_string(numberwords::LanguageTable.size() - 1));
        put("FORMAT_NAMES", cli::kFormatNames);
        return text;
    }();
    return usage;
}

using Args = std::vector<std::string_view>;

cli::OutputBuffer& Out() { return cli::StandardOutput(); }
void Error(const std::string& message) { cli::PrintError(message); }

int UsageError(const std::string& message) {
    Error(message);
    std::fputs(kSynopsis.data(), stderr);
    std::fputs("Try 'zifferlinge-cli --help' for more.\n", stderr);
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
    Out().Append(kSynopsis);
    Out().Append(Details());
    return kExitOk;
}

int RunVersion(const Args&) {
    Out().Append("zifferlinge-cli " ZIFFERLINGE_VERSION "\n");
    return kExitOk;
}

// One code per line: what the shell completion offers for LANGUAGE.
int RunLanguageCodes() {
    for (const auto& entry : numberwords::LanguageTable) {
        Out().Append(entry.Code);
        Out().Append('\n');
    }
    return kExitOk;
}

int RunLanguages(const Args& args) {
    if (args.size() == 1 && std::string_view(args[0]) == "--codes") return RunLanguageCodes();
    if (!args.empty()) return UsageError("languages takes no arguments but --codes");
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
int SpellLines(RowWriter& writer, numberwords::SpellIntoProc spell) {
    char numeral[listing::kNumeralRoom];
    char words[numberwords::kSpellBufferSize];
    int status = kExitOk;
    cli::OutputBuffer& out = Out();
    cli::LineReader reader(cli::kStandardInput, kMaxNumberLine, [&out] { out.Flush(); });
    while (out.Ok()) {
        const auto line = reader.Next();
        if (!line) break;
        const auto n = line->cut ? std::nullopt : cli::ParseInt32(line->text);
        if (n) {
            writer.Write(std::string_view(numeral, listing::WriteNumeral(*n, numeral)),
                         std::string_view(words, spell(*n, words)));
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
    const numberwords::SpellIntoProc spell = numberwords::LanguageTable[*position].SpellInto;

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
    char numeral[listing::kNumeralRoom];
    char words[numberwords::kSpellBufferSize];
    const auto spellOne = [&](std::int32_t n) {
        writer.Write(std::string_view(numeral, listing::WriteNumeral(n, numeral)),
                     std::string_view(words, spell(n, words)));
    };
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

    const listing::Bounds bounds = listing::CorrectBounds(fromText, toText);
    ReportCorrection("lower", fromText, bounds.FromChanged, bounds.FromText, false);
    // The upper bound is cut, not replaced, when it was a valid bound.
    const std::int32_t typedTo = listing::EditValue(toText);
    const bool toWasValid = typedTo >= listing::kLowestBound && typedTo <= listing::kHighestBound;
    ReportCorrection("upper", toText, bounds.ToChanged, bounds.ToText, toWasValid);

    RowWriter writer(*position, *args);
    listing::ForEachRow(bounds, *position,
                        [&writer](std::string_view numeral, std::string_view words) { writer.Write(numeral, words); });
    writer.Finish();
    return kExitOk;
}

struct Command {
    std::string_view name;
    int (*run)(const Args& args);  // the arguments after the command's name
};

constexpr Command kCommands[] = {
    {"languages", RunLanguages}, {"spell", RunSpell}, {"list", RunList},   {"say", cli::RunSay},
    {"parse", cli::RunParse},    {"identify", cli::RunIdentify},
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
    cli::PrepareStandardStreams();
    std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    const int status = Dispatch(static_cast<int>(pointers.size()), pointers.data());
    Out().Flush();
    if (!Out().Ok()) {
        Error("cannot write the output");
        return kExitBadInput;
    }
    return status;
}
