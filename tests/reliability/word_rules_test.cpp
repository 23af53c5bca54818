// The rule table that the sweep and the fuzzers hold the converters to: it
// must accept the words each language really writes and catch each kind of
// fault, or a sweep without findings would prove nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/language_rows.h"
#include "word_rules.h"

namespace {

using wordrules::Bit;
using wordrules::Fault;

// Checks wordrules::Check from both sides: texts with correct blanks must give 0, and damaged ones
// must give exactly the expected fault bits. Check takes a table position, so the cases name a
// language by its code and this function looks the position up. The first test ties the order of
// the rules to the order of the language table, which the other two depend on. An unknown code is
// reported as a failure and the run goes on with position 0, so a wrong-rule mismatch may follow
// it.
std::size_t PositionOf(std::string_view code) {
    const auto position = numberwords::FindLanguage(code);
    if (!position) ADD_FAILURE() << "no position has the code " << code;
    return position.value_or(0);
}

struct Case {
    std::string_view code;
    std::uint32_t n;
    // Raw bytes in the language's display code, not UTF-8: the \xF3 in the Spanish million is one
    // whole letter.
    std::string_view words;
    // Fault bits joined with |, or 0 for a text that keeps every rule.
    unsigned faults;
};

TEST(WordRules, RowsFollowTheLanguageTable) {
    for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
        // If a row were out of place, Check would hold one language's words to another language's
        // rules.
        EXPECT_EQ(wordrules::kRules[p].code, numberwords::LanguageCode(p)) << "row " << p;
    }
}

// The right blanks depend on the number as well as the language. Danish 100 ends in a blank but
// 1,000,000 does not; Spanish 1000 begins with a blank, and 200,000 has two before "mil".
TEST(WordRules, AcceptTheWordsAsWritten) {
    // Texts as the languages write them, blanks included.
    const std::vector<Case> cases = {
        {"de", 21, "einundzwanzig", 0},
        {"da", 100, "enhundred ", 0},
        {"da", 1'000'000, "enmillion", 0},
        {"da", 100'000'000, "enhundred million", 0},
        {"en", 1001, "one thousand, one", 0},
        {"eo", 10, "dek ", 0},
        {"eo", 11, "dek unu", 0},
        {"el", 1000, "cilio ", 0},
        {"ja", 123'456'789, "amblckdjemflgkhji", 0},
        {"ja-Latn", 200'000, "ni-ju-man ", 0},
        {"ja-Latn", 110, "hyaku ju", 0},
        {"la", 1'001'000, "mille millia mille ", 0},
        {"nl", 100, "eenhonderd ", 0},
        {"nl", 100'000'000, "eenhonderd  miljoen ", 0},
        {"pl",
         1000,
         "jeden tysi\xE3" "c ",
         0},
        {"ru",
         1000,
         "odna t\xDF" "c\xE4ya ",
         0},
        {"sv", 1000, "ett tusen ", 0},
        {"sv", 1100, "ett tusen etthundra", 0},
        {"hsb", 101'101, "sto a jedyn  tysac sto a jedyn ", 0},
        {"hsb", 1001, "jedyn tysac jedyn", 0},
        {"es", 1000, " mil ", 0},
        {"es", 100, "cien", 0},
        {"es", 200'000, "doscientos  mil ", 0},
        {"es", 1'001'000, "un mill\xF3n  mil ", 0},
        {"es", 200'000'000, "doscientos  millones ", 0},
        {"cs",
         100'000,
         "sto  tis\xED" "c ",
         0},
        {"cs",
         300'005,
         "t\xBFi sta  tis\xED" "c p\xEB" "t",
         0},
        {"tr", 100'000, "bir y\xFCz  bin ", 0},
        {"tr", 111, "bir y\xFCz on bir", 0},
        {"zwanzig-eins", 1'001'001, "einsmillion einstausend eins", 0},
        {"tlh", 20, "cha'maH ", 0},
        {"tlh", 10, "wa'maH", 0},
        {"tlh", 20'000'000, "cha'maH 'uy' ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordrules::Check(PositionOf(c.code), c.n, c.words), c.faults) << c.code << " " << c.n;
    }
}

// The whole set of bits is compared, so a fault reported in addition fails the test just like a
// missed one. A leading blank before "uno" must therefore set both BlankRun and Leading.
TEST(WordRules, CatchEachKindOfFault) {
    // A missing blank is a fault as much as an extra one: Polish "jeden" without its final blank
    // is Trailing. Doubled means that a pair of blanks is absent where it belongs or present where
    // it does not, so Spanish 200,000 with one blank before "mil" is Doubled, while three blanks
    // there are a BlankRun.
    const std::vector<Case> cases = {
        {"en", 5, "", Bit(Fault::Empty)},
        {"ja", 1, "n", Bit(Fault::UndefinedByte)},  // NumJapan carries only a..m
        {"ru", 2, "dwa\x81 ", Bit(Fault::UndefinedByte)},
        {"de",
         21,
         "einund\x7F" "zwanzig",
         Bit(Fault::UndefinedByte)},
        {"de", 21, "einund zwanzig", Bit(Fault::BlankRun)},
        {"it", 1, " uno", Bit(Fault::BlankRun) | Bit(Fault::Leading)},
        {"en", 1, "one ", Bit(Fault::Trailing)},
        {"fr", 1000, " mille", Bit(Fault::Leading)},
        {"fr", 21, "vingt  et un", Bit(Fault::BlankRun)},
        {"pl", 1, "jeden", Bit(Fault::Trailing)},
        {"pl", 1, "jeden  ", Bit(Fault::Trailing) | Bit(Fault::BlankRun)},
        {"da", 1'000'000, "enmillion ", Bit(Fault::Trailing)},
        {"nl", 100, "eenhonderd", Bit(Fault::Trailing)},
        {"nl", 1000, "eenduizend  ", Bit(Fault::Trailing) | Bit(Fault::Doubled)},
        {"nl", 100'000'000, "eenhonderd miljoen ", Bit(Fault::Doubled)},
        {"es", 1000, "mil ", Bit(Fault::Leading)},
        {"es", 1001, "  mil uno", Bit(Fault::Leading) | Bit(Fault::Doubled)},
        {"es", 100, "cien ", Bit(Fault::Trailing)},
        {"es", 200'000, "doscientos mil ", Bit(Fault::Doubled)},
        {"es", 200'000, "doscientos   mil ", Bit(Fault::BlankRun)},
        {"cs",
         100'000,
         "sto tis\xED" "c ",
         Bit(Fault::Doubled)},
        {"hsb", 1001, "jedyn tysac jedyn ", Bit(Fault::Trailing)},
        {"tr", 101, "bir y\xFCz  bir", Bit(Fault::Doubled)},
        {"ja-Latn", 200'000, "ni-ju -man ", Bit(Fault::Forbidden)},
        {"zwanzig-eins", 1001, "eins tausend", Bit(Fault::BlankPlace)},
        {"tlh", 10, "wa'maH ", Bit(Fault::Trailing)},
        {"tlh", 20, "cha'maH", Bit(Fault::Trailing)},
    };
    for (const Case& c : cases) {
        // The words are part of the message because several cases share a language and number,
        // such as Polish 1.
        EXPECT_EQ(wordrules::Check(PositionOf(c.code), c.n, c.words), c.faults)
            << c.code << " " << c.n << " \"" << c.words << '"';
    }
}

}  // namespace
