// Every converter on the edges of the signed 32-bit range and on a random
// sample of it: no crash (this test also runs under the sanitizers), the same
// text for the same number whatever ran before (in another order, after other
// calls of the same and of every other language), and only bytes that the
// position's display code defines. Inside 1..999,999,999 the text also keeps
// the language's rules.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numberwords/language_rows.h"
#include "word_rules.h"

namespace {

std::vector<std::int32_t> Values() {
    std::vector<std::int32_t> v = {INT_MIN,
                                   INT_MIN + 1,
                                   -1'000'000'000,
                                   -7,
                                   -1,
                                   0,
                                   1,
                                   100,
                                   123'456'789,
                                   999'999'999,
                                   1'000'000'000,
                                   INT_MAX - 1,
                                   INT_MAX};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (int i = 0; i < 100'000; ++i) v.push_back(any(random));
    return v;
}

const std::vector<std::int32_t>& TheValues() {
    static const std::vector<std::int32_t> values = Values();
    return values;
}

class ConverterEdges : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ConverterEdges, SameDefinedTextEveryTime) {
    const std::size_t position = GetParam();
    const numberwords::SpellProc spell = numberwords::LanguageTable[position].Spell;
    constexpr std::int32_t kProbe = 123'456'789;
    const std::string probe = spell(kProbe);

    const std::vector<std::int32_t>& values = TheValues();
    std::vector<std::string> first;
    first.reserve(values.size());
    for (std::int32_t n : values) first.push_back(spell(n));

    std::ostringstream faults;
    int shown = 0;
    const auto report = [&](std::int32_t n, const std::string& what) {
        if (shown++ < 5) faults << "  " << n << ": " << what << "\n";
    };
    // Second round backwards, with other converters called in between.
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::int32_t n = values[i];
        const numberwords::SpellProc other = numberwords::LanguageTable[i % numberwords::kLanguageCount].Spell;
        other(values[(i * 7919) % values.size()]);
        const std::string again = spell(n);
        if (again != first[i]) report(n, "\"" + first[i] + "\" then \"" + again + "\"");
        if (!wordrules::AllBytesDefined(position, first[i])) report(n, "undefined byte in \"" + first[i] + "\"");
        if (numberwords::InDomain(n)) {
            if (const unsigned f = wordrules::Check(position, static_cast<std::uint32_t>(n), first[i]); f != 0) {
                report(n, "rule faults " + std::to_string(f) + " in \"" + first[i] + "\"");
            }
        }
    }
    // A number again after every language has spelled another one in between:
    // the probe after each edge value, and small and large numbers after their
    // neighbour. Inside the listing's range no text is empty.
    const auto again_after_all = [&](std::int32_t n, std::int32_t between, const std::string& before) {
        for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) numberwords::LanguageTable[p].Spell(between);
        const std::string again = spell(n);
        if (again != before) {
            report(n, "\"" + before + "\" then \"" + again + "\" after " + std::to_string(between));
        }
    };
    for (std::int32_t edge : {INT_MIN, -7, 0, 1, 100, 999'999'999, INT_MAX}) again_after_all(kProbe, edge, probe);
    for (std::int32_t n : {1, 21, 101, 999, 1000, 1001, 123'456'789, 999'999'999}) {
        const std::string first = spell(n);
        if (first.empty()) report(n, "empty text");
        again_after_all(n, n + 7, first);
    }
    EXPECT_EQ(shown, 0) << numberwords::LanguageCode(position) << ":\n" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(AllPositions, ConverterEdges, ::testing::Range<std::size_t>(0, numberwords::kLanguageCount),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = std::to_string(info.param) + "_";
                             for (char c : numberwords::LanguageCode(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
