/*
 * Sorts a command's arguments into options and values in one pass of the constructor; the other
 * methods read the result. given_ runs parallel to options_, so an option's index finds its value.
 * TakeLanguage() removes the first value, so a command calls it before it counts or reads the
 * rest. The object keeps views only: the arguments and the option table must outlive it.
 */
#include "options.h"

#include <stdexcept>
#include <string>

#include "numberwords/language_table.h"
#include "quoting.h"

namespace cli {
namespace {

std::string Label(const Option& option) {
    return option.alias.empty() ? std::string(option.name) : std::string(option.alias) + "/" + std::string(option.name);
}

// An option without an alias must not match on it, or an empty argument would count as that
// option.
bool Spells(std::string_view arg, const Option& option) {
    return arg == option.name || (!option.alias.empty() && arg == option.alias);
}

}  // namespace

CommandLine::CommandLine(Arguments args, std::span<const Option> options) : options_(options), given_(options.size()) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded) {
            values_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::size_t which = 0;
        while (which < options.size() && !Spells(arg, options[which])) ++which;
        if (which == options.size()) {
            if (arg.size() > 2 && arg.starts_with("--")) throw UsageError("unknown option " + Quoted(arg));
            values_.push_back(arg);
            continue;
        }
        const Option& option = options[which];
        if (given_[which]) throw UsageError(Label(option) + " given more than once");
        if (option.needs.empty()) {
            given_[which] = arg;
        } else if (i + 1 < args.size()) {
            // Stepping i here keeps the value from being read again as an argument: in "--format
            // --", the "--" is the format and ends nothing.
            given_[which] = args[++i];
        } else {
            throw UsageError(std::string(arg) + " needs " + std::string(option.needs));
        }
    }
}

std::optional<std::string_view> CommandLine::Given(std::string_view name) const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i].name == name) return given_[i];
    }
    // Asking for an option missing from the command's own table is a programming mistake, so it is
    // not a UsageError.
    throw std::logic_error("no option " + std::string(name));
}

std::size_t CommandLine::TakeLanguage() {
    if (values_.empty()) throw UsageError("missing LANGUAGE");
    const std::size_t position = LanguageNamed(values_.front());
    values_.erase(values_.begin());
    return position;
}

std::size_t LanguageNamed(std::string_view name) {
    // A command line is UTF-8: other bytes name no language, even where they
    // would spell a caption in Windows-1252.
    const auto position = IsUtf8(name) ? numberwords::FindLanguage(name) : std::nullopt;
    if (!position) throw UsageError("unknown language " + Quoted(name));
    return *position;
}

}  // namespace cli
