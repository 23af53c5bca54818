// zifferlinge-icu-sample: how much of what ICU writes our lenient parse reads.
//
// For each language that ICU's spellout also writes, a fixed sample of
// numbers is spelled by ICU's default spellout rule set and parsed back with
// numberwords::ParseLenient; a number counts as read when the answer holds
// it. ICU is a peer here, not a reference: where it uses another word (not
// another spelling of ours) the number is excluded by the exclusion file and
// counted apart.
//
// The sample: a third of the numbers from each of 1..999, 1,000..999,999 and
// 1,000,000..999,999,999. The first band has only 999 numbers and is taken
// whole; what it lacks of its third goes to the next band. The other numbers
// are drawn without repeats from mt19937_64 with the seed below (its output
// is fixed by the C++ standard; the mapping to a band is our own), so every
// build and machine draws the same sample.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"

namespace {

// The seed and the order of draws together fix the sample. Changing either gives other numbers, so
// shares from before and after cannot be compared.
constexpr std::uint64_t kSeed = 20261219;
// The usage text repeats this number, so the two must change together.
constexpr std::size_t kDefaultCount = 3000;

// The languages of ICU's spellout that we write too, by ICU locale; each is
// also our language code.
constexpr std::array<std::string_view, 16> kLocales = {
    "de", "da", "en", "eo", "fr", "el", "it", "ja", "nl", "pl", "ru", "sv", "es", "cs", "tr", "hu"};

// Printed through data(), which works because a view of a whole literal is followed by its
// terminating zero.
constexpr std::string_view kUsage =
    "usage: zifferlinge-icu-sample [options]\n"
    "  --count N          numbers in the sample (default 3000, at least 3)\n"
    "  --language L       an ICU locale of the list; repeatable or comma-separated;\n"
    "                     default all 16\n"
    "  --exclusions FILE  numbers where ICU uses another word (default the\n"
    "                     repository's bench/icu_sample/exclusions.tsv; 'none' for none)\n"
    "  --failures DIR     write DIR/<language>.tsv: number, ICU's words, what the\n"
    "                     lenient parse returned, our words\n"
    "  --require SHARE    exit 1 when a language reads less than SHARE (0..1) of\n"
    "                     its numbers that are not excluded\n"
    "Prints a table: language, ICU's rule set, numbers read of those checked,\n"
    "their share, and the excluded numbers (and how many of those were read).\n"
    "Exit status: 0, 1 a language below --require, 2 usage or input error.\n";

// Both ends belong to the band, hence the + 1 wherever its size is worked out.
struct Band {
    std::uint32_t first, last;
};
// The bands ascend and do not overlap, so the sample built from them in this order is ascending
// and free of repeats.
constexpr std::array<Band, 3> kBands = {{{1, 999}, {1'000, 999'999}, {1'000'000, 999'999'999}}};

// With count 3000 the first band owes 1000 but holds 999, so it leaves 1 to the second, which
// gives 1001; the third gives 1000, and the sum is 3000 again. The last band is far larger than
// the greatest count main accepts, so nothing stays owed at the end.
std::vector<std::int32_t> Sample(std::size_t count) {
    std::mt19937_64 generator(kSeed);
    std::vector<std::int32_t> numbers;
    std::size_t owed = 0;  // what a band too small for its third leaves to the next
    for (std::size_t b = 0; b < kBands.size(); ++b) {
        const Band band = kBands[b];
        const std::uint64_t size = band.last - band.first + 1;
        // The remainder of the division goes to the last band: a count of 3001 asks for 1000, 1000
        // and 1001.
        const std::size_t third = count / 3 + (b + 1 == kBands.size() ? count % 3 : 0);
        const std::size_t wanted = third + owed;
        const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, size));
        owed = wanted - taken;
        std::set<std::uint32_t> drawn;
        // A band taken whole is filled without touching the generator. Drawing it at random would
        // spend ever more draws on the last few missing numbers.
        if (taken == size) {
            for (std::uint32_t n = band.first; n <= band.last; ++n) drawn.insert(n);
        }
        // A repeated draw leaves the set's size as it was, so the loop simply draws again. Repeats
        // advance the generator too and are part of the fixed sequence.
        while (drawn.size() < taken) {
            // A bias of at most size / 2^64: none worth the name.
            drawn.insert(band.first + static_cast<std::uint32_t>(generator() % size));
        }
        for (std::uint32_t n : drawn) numbers.push_back(static_cast<std::int32_t>(n));
    }
    return numbers;
}

// One line of the exclusion file: language, number or pattern, reason.
// The pattern is a decimal number with '?' for any one digit and '*' for any
// digits ("*000", "1??"), or "words:TEXT" for every number whose ICU words
// hold TEXT (UTF-8).
struct Exclusion {
    std::string language;
    std::string pattern;
    // Required by ReadExclusions but not used in matching; it is there for the reader of the file.
    std::string reason;
    // The words are compared byte by byte with ICU's UTF-8 text, so case and any special
    // characters in TEXT must be just as ICU writes them.
    bool Matches(std::string_view digits, std::string_view icuWords) const {
        constexpr std::string_view kWords = "words:";
        if (pattern.starts_with(kWords))
            return icuWords.find(std::string_view(pattern).substr(kWords.size())) != std::string_view::npos;
        return GlobMatches(pattern, digits);
    }
    static bool GlobMatches(std::string_view glob, std::string_view text) {
        if (glob.empty()) return text.empty();
        if (glob.front() == '*') {
            // The bound is inclusive so that a star can take all that is left, or nothing: "12*"
            // also matches 12.
            for (std::size_t skip = 0; skip <= text.size(); ++skip) {
                if (GlobMatches(glob.substr(1), text.substr(skip))) return true;
            }
            return false;
        }
        // The empty test must come first, as front() on an empty view is undefined.
        return !text.empty() && (glob.front() == '?' || glob.front() == text.front()) &&
               GlobMatches(glob.substr(1), text.substr(1));
    }
};

// One bad line rejects the whole file, with a message naming the line, so that a mistyped
// exclusion cannot quietly change the shares. A file without entries gives an empty list, which is
// not an error.
std::optional<std::vector<Exclusion>> ReadExclusions(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "zifferlinge-icu-sample: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::vector<Exclusion> exclusions;
    std::string line;
    // Skipped lines are counted too, so the number in the message is the line's place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        Exclusion e;
        // The reads run left to right and stop at the first missing field. The reason is read to
        // the end of the line and may itself hold tabs. The empty pattern needs its own test,
        // because the search for a foreign character finds none in it.
        if (!std::getline(fields, e.language, '\t') || !std::getline(fields, e.pattern, '\t') ||
            !std::getline(fields, e.reason) || e.reason.empty() ||
            std::find(kLocales.begin(), kLocales.end(), e.language) == kLocales.end() ||
            (!e.pattern.starts_with("words:") && e.pattern.find_first_not_of("0123456789?*") != std::string::npos) ||
            e.pattern.empty()) {
            std::fprintf(stderr,
                         "zifferlinge-icu-sample: %s:%d: want language<TAB>number or pattern<TAB>reason\n",
                         path.c_str(),
                         number);
            return std::nullopt;
        }
        exclusions.push_back(std::move(e));
    }
    return exclusions;
}

std::string Listed(const std::vector<std::int32_t>& numbers) {
    std::string s;
    for (std::int32_t k : numbers) {
        if (!s.empty()) s += ',';
        s += std::to_string(k);
    }
    return s.empty() ? "nothing" : s;
}

// Excluded numbers are not part of checked. With nothing checked the share is 1, which avoids a
// division by zero and lets such a language pass --require.
struct Tally {
    std::size_t checked = 0, read = 0, excluded = 0, excludedRead = 0;
    double Share() const { return checked ? static_cast<double>(read) / static_cast<double>(checked) : 1.0; }
};

// Returns the exit status, so that main can report and leave in one statement.
int Usage(const std::string& message) {
    std::fprintf(stderr, "zifferlinge-icu-sample: %s\n%s", message.c_str(), kUsage.data());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t count = kDefaultCount;
    std::vector<std::string_view> locales;
    std::string exclusionsPath = ZIFFERLINGE_ICU_EXCLUSIONS;
    std::optional<std::filesystem::path> failures;
    std::optional<double> require;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.data(), stdout);
            return 0;
        }
        // Every option past this point takes a value. An unknown option in last place also ends
        // here, hence the double wording of the message.
        if (i + 1 >= argc) return Usage("unknown option or missing value: " + std::string(arg));
        const std::string value = argv[++i];
        if (arg == "--count") {
            std::size_t used = 0;
            try {
                count = std::stoul(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Comparing used with the length refuses trailing text: "30x" is read for 2 of its 3
            // characters. The upper limit also catches "-5", which stoul wraps round to a huge
            // number.
            if (used != value.size() || count < 3 || count > 10'000'000)
                return Usage("--count needs a number from 3 to 10000000");
        } else if (arg == "--language") {
            std::string_view rest = value;
            while (true) {
                const std::string_view name = rest.substr(0, rest.find(','));
                const auto it = std::find(kLocales.begin(), kLocales.end(), name);
                if (it == kLocales.end()) return Usage("not a language of ICU's spellout here: " + std::string(name));
                // The view stored is the one from kLocales, because name points into value, which
                // ends with this turn of the loop. A language named twice is kept once.
                if (std::find(locales.begin(), locales.end(), *it) == locales.end()) locales.push_back(*it);
                // The last name is as long as what is left. In "de," the part after the comma is
                // an empty name, which the search above refuses.
                if (name.size() == rest.size()) break;
                rest.remove_prefix(name.size() + 1);
            }
        } else if (arg == "--exclusions") {
            exclusionsPath = value;
        } else if (arg == "--failures") {
            failures = value;
        } else if (arg == "--require") {
            std::size_t used = 0;
            // Starting below the range makes an empty value fail the test below, where used and
            // the length are both 0.
            double share = -1;
            try {
                share = std::stod(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Written as a negation so that "nan", which stod accepts, is refused as well.
            if (used != value.size() || !(share >= 0 && share <= 1))
                return Usage("--require needs a share from 0 to 1");
            require = share;
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }
    if (locales.empty()) locales.assign(kLocales.begin(), kLocales.end());

    std::vector<Exclusion> exclusions;
    if (exclusionsPath != "none") {
        auto read = ReadExclusions(exclusionsPath);
        if (!read) return 2;
        exclusions = std::move(*read);
    }
    if (failures) {
        std::error_code error;
        std::filesystem::create_directories(*failures, error);
        if (error) {
            std::fprintf(
                stderr, "zifferlinge-icu-sample: cannot make %s: %s\n", failures->c_str(), error.message().c_str());
            return 2;
        }
    }

    // All languages get the same numbers, so their rows can be compared.
    const std::vector<std::int32_t> numbers = Sample(count);
    std::printf("ICU %s, %zu numbers (seed %llu), lenient parse of ICU's default spellout words\n\n",
                U_ICU_VERSION,
                numbers.size(),
                static_cast<unsigned long long>(kSeed));
    std::printf("| language | ICU rule set | read/checked | share | excluded (read) |\n");
    std::printf("|---|---|---:|---:|---:|\n");
    bool below = false;
    Tally all;
    std::vector<std::int32_t> found;
    for (const std::string_view locale : locales) {
        const auto position = numberwords::FindLanguage(locale);
        if (!position) {
            std::fprintf(stderr,
                         "zifferlinge-icu-sample: no language %.*s here\n",
                         static_cast<int>(locale.size()),
                         locale.data());
            return 2;
        }
        UErrorCode status = U_ZERO_ERROR;
        const std::string localeName(locale);
        icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, icu::Locale(localeName.c_str()), status);
        if (U_FAILURE(status)) {
            std::fprintf(
                stderr, "zifferlinge-icu-sample: ICU spellout for %s: %s\n", localeName.c_str(), u_errorName(status));
            return 2;
        }
        std::string ruleSet;
        formatter.getDefaultRuleSetName().toUTF8String(ruleSet);

        std::ofstream failureFile;
        if (failures) {
            failureFile.open(*failures / (localeName + ".tsv"));
            failureFile << "# number\tICU words\tlenient parse\tour words\n";
        }
        Tally tally;
        for (const std::int32_t n : numbers) {
            // A fresh string for each number, since format appends to what is there.
            icu::UnicodeString text;
            formatter.format(n, text);
            std::string words;
            text.toUTF8String(words);
            numberwords::ParseLenient(*position, words, found);
            // The search needs found in ascending order. The parse may give several numbers, and
            // it is enough that n is among them.
            const bool read = std::binary_search(found.begin(), found.end(), n);
            const std::string digits = std::to_string(n);
            const bool excluded = std::any_of(exclusions.begin(), exclusions.end(), [&](const Exclusion& e) {
                return e.language == locale && e.Matches(digits, words);
            });
            // Excluded numbers are parsed all the same, for the count in brackets, but they never
            // reach the failure file.
            if (excluded) {
                ++tally.excluded;
                tally.excludedRead += read;
                continue;
            }
            ++tally.checked;
            tally.read += read;
            if (!read && failureFile.is_open()) {
                failureFile << n << '\t' << words << '\t' << Listed(found) << '\t'
                            << numberwords::WordsToUtf8(numberwords::LanguageTable[*position].Spell(n),
                                                        numberwords::LanguageFont(*position))
                            << '\n';
            }
        }
        std::printf("| %s | %s | %zu/%zu | %.4f | %zu (%zu) |\n",
                    localeName.c_str(),
                    ruleSet.c_str(),
                    tally.read,
                    tally.checked,
                    tally.Share(),
                    tally.excluded,
                    tally.excludedRead);
        // Shows each row as soon as its language is done.
        std::fflush(stdout);
        // Once set, it stays set for the later languages. A share equal to the required one
        // passes.
        below = below || (require && tally.Share() < *require);
        all.checked += tally.checked;
        all.read += tally.read;
        all.excluded += tally.excluded;
        all.excludedRead += tally.excludedRead;
    }
    // This share is taken over all checked numbers together, not as the mean of the rows, and
    // --require is not applied to it.
    std::printf(
        "| all | | %zu/%zu | %.4f | %zu (%zu) |\n", all.read, all.checked, all.Share(), all.excluded, all.excludedRead);
    if (below) std::printf("\nA language reads less than %.4f of its numbers.\n", *require);
    return below ? 1 : 0;
}
