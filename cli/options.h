// The one reading of a command's arguments: its options, its values and
// its LANGUAGE.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "command.h"

namespace cli {

// An option a command takes.
struct Option {
    std::string_view name;        // "--format"
    std::string_view needs = {};  // what its value is, for messages ("a file name"); empty for a flag
    std::string_view alias = {};  // a second spelling, "-o" beside "--output"
};

// A command's arguments with its options taken out. The rule, the same for
// every command: an argument that spells one of its options is that option,
// and one that takes a value takes the next argument, whatever it is; any
// other argument that begins with "--" is an unknown option; "--" ends the
// options; everything else is a value, "-5" included. Each option may be
// given once. Throws UsageError for an unknown option, a repeated one, or
// one without its value.
class CommandLine {
public:
    CommandLine(Arguments args, std::span<const Option> options);

    // Whether the option (by its name) was given.
    bool Has(std::string_view name) const { return Given(name).has_value(); }
    // The value of an option that takes one, if it was given.
    std::optional<std::string_view> Value(std::string_view name) const { return Given(name); }
    // The arguments that are not options, in order.
    std::vector<std::string_view>& Values() { return values_; }

    // The LANGUAGE at the front of the values, taken out of them. Throws
    // UsageError when there is none or it names no language.
    std::size_t TakeLanguage();

private:
    std::optional<std::string_view> Given(std::string_view name) const;

    std::span<const Option> options_;
    std::vector<std::optional<std::string_view>> given_;  // per option: its value (a flag: its spelling)
    std::vector<std::string_view> values_;
};

// The position of the language that `name` names: a position, a caption or a
// code, in any letter case. Throws UsageError for anything else.
std::size_t LanguageNamed(std::string_view name);

}  // namespace cli
