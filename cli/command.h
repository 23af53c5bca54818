// The frame every command of the tool runs in: what it is handed, what it
// answers, and how it refuses a command line.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The tool's exit status, as --help states it.
enum class ExitStatus {
    Ok = 0,      // everything was answered
    Failed = 1,  // something was reported and skipped, or input, output or sound failed
    Usage = 2,   // the command line was refused; nothing was written to standard output
};

// A command line that the tool refuses. A command throws it before it
// writes anything; main() reports the message with the command's synopsis.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The arguments after the command's name.
using Arguments = std::span<const std::string_view>;

// The commands, one file each.
ExitStatus RunLanguages(Arguments args);  // languages_command.cpp
ExitStatus RunSpell(Arguments args);      // spell_command.cpp
ExitStatus RunList(Arguments args);       // list_command.cpp
ExitStatus RunSay(Arguments args);        // say_command.cpp
ExitStatus RunParse(Arguments args);      // parse_command.cpp
ExitStatus RunIdentify(Arguments args);   // identify_command.cpp

}  // namespace cli
