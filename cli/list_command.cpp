// zifferlinge-cli list [--bytes] [--format F] LANGUAGE FROM TO: a range as the
// window lists it, its bounds corrected and cut as the window does.
#include <cstdint>
#include <string>

#include "command.h"
#include "formats.h"
#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "options.h"
#include "output.h"
#include "quoting.h"

namespace cli {
namespace {

void ReportCorrection(const char* which, std::string_view typed, bool changed, const std::string& now, bool cut) {
    if (!changed) return;
    Message(std::string(which) + " bound " + Quoted(typed) + (cut ? " cut to " : " replaced by ") + Quoted(now));
}

}  // namespace

ExitStatus RunList(Arguments args) {
    static constexpr Option kOptions[] = {kBytesOption, kFormatOption};
    CommandLine line(args, kOptions);
    const RowOptions rowOptions = RowOptionsOf(line);
    const std::size_t position = line.TakeLanguage();
    if (line.Values().size() != 2) throw UsageError("list needs LANGUAGE FROM TO");
    const std::string fromText(line.Values()[0]);
    const std::string toText(line.Values()[1]);

    const listing::Bounds bounds = listing::CorrectBounds(fromText, toText);
    ReportCorrection("lower", fromText, bounds.FromChanged, bounds.FromText, false);
    // The upper bound is cut, not replaced, when it was a valid bound.
    const std::int32_t typedTo = listing::EditValue(toText);
    const bool toWasValid = numberwords::InDomain(typedTo);
    ReportCorrection("upper", toText, bounds.ToChanged, bounds.ToText, toWasValid);

    FormattedRows rows(StandardOutput(), rowOptions.format, numberwords::LanguageFont(position), rowOptions.bytes);
    listing::ForEachRow(
        bounds, position, [&rows](std::string_view numeral, std::string_view words) { rows.Write(numeral, words); });
    rows.Finish();
    return ExitStatus::Ok;
}

}  // namespace cli
