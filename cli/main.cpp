// zifferlinge-cli: the number words and the window's listing on the command
// line. This file holds the help text and the table of commands; each
// command has a file of its own (command.h lists them).
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "formats.h"
#include "numberwords/language_table.h"
#include "output.h"
#include "platform_io.h"
#include "quoting.h"

#ifndef ZIFFERLINGE_VERSION
// Used when the build defines no version. Any definition must be a string literal, since
// RunVersion() joins it to the literals on either side at compile time.
#define ZIFFERLINGE_VERSION "unknown"
#endif

namespace {

using cli::ExitStatus;

// The help's lines of say. Windows has no speech here: its help says so in
// the command's place (say_command_windows.cpp).
#ifdef _WIN32
#define ZIFFERLINGE_SAY_SYNOPSIS ""
// Each of these names must expand to string literals, because kSynopsis and kDetails join them to
// the literals around them. A platform without the command still has to define all four.
#define ZIFFERLINGE_SAY_COMMAND "  say        is not offered on Windows\n"
#define ZIFFERLINGE_SAY_OPTION ""
#define ZIFFERLINGE_SAY_EXAMPLE ""
#else
// SynopsisOf() looks for the program's name and one blank in each synopsis line, and for the line
// break at its end, so a form added here must keep both.
#define ZIFFERLINGE_SAY_SYNOPSIS "   or: zifferlinge-cli say LANGUAGE N [-o FILE.wav]\n"
#define ZIFFERLINGE_SAY_COMMAND \
    "  say        speaks N's words with the language's voice, or writes them to\n" "             a WAV file\n"
#define ZIFFERLINGE_SAY_OPTION \
    "  -o FILE.wav, --output FILE.wav\n" "               (say) write the speech to FILE.wav instead of playing it\n"
#define ZIFFERLINGE_SAY_EXAMPLE "  $ zifferlinge-cli say de 21 -o einundzwanzig.wav\n"
#endif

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
    "             blank), or each line of standard input: a row of the text\n"
    "             (escaped as in messages, see Output), a tab and the numbers,\n"
    "             separated by commas. The text is read as a person writes\n"
    "             it: UTF-8 (or the single-byte text), any letter case (\"ss\"\n"
    "             for the sharp s); blanks, hyphens, commas and invisible\n"
    "             characters anywhere or nowhere; letters with or without\n"
    "             accents; and each language's standard\n"
    "             spellings beside the converter's (\"forty\" for \"fourty\",\n"
    "             \"three hundred thirty-two\" without \"and\", \"honderd\" for\n"
    "             \"eenhonderd\"). Apostrophes are letters\n"
    "  identify   every language and number whose words match WORDS, or each\n"
    "             line of standard input, read as parse reads it: a row of the\n"
    "             code, the caption and the number per match; first the\n"
    "             matches by the words' own letters, then those that need\n"
    "             accents or a variant spelling\n"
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
    "               are values anyway). Options may stand anywhere before it,\n"
    "               each one once\n"
    "\n"
    "Output:\n"
    "  Rows go to standard output in UTF-8 (unless --bytes), messages to\n"
    "  standard error. Both are written in blocks of whole rows, into a pipe\n"
    "  at most PIPE_BUF (4096) bytes a block, so that the rows of several tools\n"
    "  writing to one file or pipe at once do not tear (in a pipe, a row longer\n"
    "  than a block can); the blocks go out whenever the tool would wait for\n"
    "  input, and rows and messages keep their order where both reach one\n"
    "  file, pipe or terminal. Input shown in a message or a parse row is\n"
    "  escaped: bytes that are not UTF-8 and ASCII controls as \\xNN,\n"
    "  invisible, blank-like or reordering characters as \\u{XXXX}, '\"' and\n"
    "  '\\' as \\x22 and \\x5C; a message cuts it after 60 bytes with '...'\n"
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
    "  $ zifferlinge-cli parse en three hundred thirty-two\n"
    "  $ zifferlinge-cli identify \xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82\n";

// The help text with its two marks filled in. The static local is built on the first call, so runs
// that never show the help do not pay for it, and the returned reference stays valid until the
// program ends.
const std::string& Details() {
    static const std::string usage = [] {
        std::string text(kDetails);
        // Replaces the first place where the mark stands, and only that one. The mark must be in
        // kDetails: if it were renamed there alone, find() would give npos and replace() would
        // throw std::out_of_range, which Dispatch() does not catch.
        const auto put = [&text](std::string_view mark, std::string_view value) {
            text.replace(text.find(mark), mark.size(), value);
        };
        // Positions count from 0, so the highest is one less than the size: a table of 30
        // languages would show 0..29.
        put("LAST_POSITION", std::to_string(numberwords::LanguageTable.size() - 1));
        put("FORMAT_NAMES", cli::kFormatNames);
        return text;
    }();
    return usage;
}

// Ignores what follows the command, so help with extra arguments is still help. The two texts are
// put as one row each, and a text longer than a block makes the stream's buffer grow instead of
// being split.
ExitStatus RunHelp(cli::Arguments) {
    cli::StandardOutput().Put(kSynopsis);
    cli::StandardOutput().Put(Details());
    return ExitStatus::Ok;
}

ExitStatus RunVersion(cli::Arguments) {
    cli::StandardOutput().Put("zifferlinge-cli " ZIFFERLINGE_VERSION "\n");
    return ExitStatus::Ok;
}

// One entry of the dispatch table. The function gets the arguments after the name, and may throw
// UsageError, which Dispatch() turns into a message with the synopsis lines of that name.
struct Command {
    std::string_view name;
    ExitStatus (*run)(cli::Arguments args);
};

// Names are compared whole, so the order of the entries does not matter. A new command also needs
// a line in kSynopsis; without one, its usage errors show the synopsis of every command.
constexpr Command kCommands[] = {
    {"languages", cli::RunLanguages},
    {"spell", cli::RunSpell},
    {"list", cli::RunList},
    {"say", cli::RunSay},
    {"parse", cli::RunParse},
    {"identify", cli::RunIdentify},
    {"--help", RunHelp},
    {"-h", RunHelp},
    {"help", RunHelp},
    {"--version", RunVersion},
};

// The synopsis lines of one command, or all of them when `command` has none.
std::string SynopsisOf(std::string_view command) {
    constexpr std::string_view kProgram = "zifferlinge-cli ";
    std::string lines;
    // Walks the synopsis line by line. The text must end with a line break: otherwise find() would
    // give npos, the 1 added to it would wrap to 0, and the loop would start over without end.
    for (std::size_t at = 0; at < kSynopsis.size();) {
        const std::size_t end = kSynopsis.find('\n', at) + 1;
        const std::string_view line = kSynopsis.substr(at, end - at);
        // Cuts off the "usage: " or "   or: " in front together with the program's name, so that
        // the form begins with the command, as in "list [--bytes] ...".
        const std::string_view form = line.substr(line.find(kProgram) + kProgram.size());
        // The blank after the name keeps a command from matching a longer one that merely begins
        // with it. It also rejects the empty name Refuse() gets when no command is known: no form
        // begins with a blank, so nothing is collected.
        if (form.starts_with(command) && form.size() > command.size() && form[command.size()] == ' ') {
            // The lead is written anew because the first match may come from an "   or: " line.
            // For spell, its first form gets "usage: " and its second "   or: ".
            lines += lines.empty() ? "usage: " : "   or: ";
            lines += kProgram;
            lines += form;
        }
        at = end;
    }
    return lines.empty() ? std::string(kSynopsis) : lines;
}

// Reports a usage error entirely on standard error, so a script reading the rows never meets the
// help text. The message comes first, then the synopsis, and the caller gets the status to exit
// with.
ExitStatus Refuse(std::string_view command, const std::string& message) {
    cli::Message(message);
    cli::Output& err = cli::StandardError();
    err.Put(SynopsisOf(command));
    err.Put("Try 'zifferlinge-cli --help' for more.\n");
    return ExitStatus::Usage;
}

// Runs the command named by the first argument; `args` no longer holds the program's own name.
// Each way out gives a status, except for exceptions other than UsageError, which pass through to
// main() and end the program.
ExitStatus Dispatch(const std::vector<std::string_view>& args) {
    // Must come before the loop, which reads args[0].
    if (args.empty()) return Refuse({}, "missing command");
    for (const Command& command : kCommands) {
        if (command.name != args[0]) continue;
        try {
            // The command sees a view of the strings, not copies, so they must live until it
            // returns. With at least one argument present, subspan(1) is valid and may be empty.
            return command.run(cli::Arguments(args).subspan(1));
        } catch (const cli::UsageError& e) {
            // Passes the table's name, so that the synopsis shows just this command's forms. Rows
            // the command put before it threw are kept and still go out.
            return Refuse(command.name, e.what());
        }
    }
    return Refuse({}, "unknown command " + cli::Quoted(args[0]));
}

}  // namespace

// The order matters here: prepare the streams, run the command, send out the rows, check them, and
// send out the messages last.
int main(int argc, char** argv) {
    cli::PrepareStandardStreams();
    // Owns the text that all the views handed to the commands point into, so it has to outlive
    // Dispatch().
    const std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
    const auto afterProgram = arguments.begin() + (arguments.empty() ? 0 : 1);  // argv may be empty
    ExitStatus status = Dispatch(std::vector<std::string_view>(afterProgram, arguments.end()));
    // Short output sits in the buffer until now, so a closed pipe or full disk may first show in
    // this write. Checking Ok() before it would report success for rows that were lost.
    cli::StandardOutput().Flush();
    if (!cli::StandardOutput().Ok()) {
        cli::Message("cannot write the output");
        // Takes the place of whatever the command returned, a usage error included.
        status = ExitStatus::Failed;
    }
    // Comes after the check above, whose message is itself only buffered.
    cli::StandardError().Flush();
    return static_cast<int>(status);
}
