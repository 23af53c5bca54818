// The forms the parse proof hands to the lenient parse: a writer that gave
// back the words unchanged, or lost a letter, would let the proof pass
// without checking what it claims to.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "letter_forms.h"
#include "numberwords/language_table.h"
#include "rewritten_forms.h"
#include "variant_forms.h"

namespace {

using proof::FormKind;

struct Writer {
    explicit Writer(std::string_view code)
        : position(numberwords::FindLanguage(code).value()),
          letters(proof::LetterFormsOf(numberwords::LanguageFont(position), std::string(code).c_str())),
          writer(letters, /*hyphens=*/true, /*bare=*/true, {}) {}
    std::string Words(std::int32_t n) const { return numberwords::LanguageTable[position].Spell(n); }

    std::size_t position;
    proof::LetterForms letters;
    proof::FormWriter writer;
    proof::FormRoom room;
};

std::string Written(std::optional<std::string_view> form) { return form ? std::string(*form) : "(none)"; }

struct Case {
    std::string_view code;
    std::int32_t n;
    FormKind kind;
    std::string_view form;
};

TEST(ParseForms, WriteWhatTheyClaim) {
    const std::vector<Case> cases = {
        // Every rewrite at once: each blank in turn as two blanks, a soft
        // hyphen or a hyphen, the sharp s as SS or as the capital by n.
        {"en", 21, FormKind::Combined, "\xEF\xBB\xBF TWENTY  ONE "},
        {"en", 22, FormKind::Combined, "\xEF\xBB\xBF TWENTY\xC2\xADTWO "},
        {"en", 23, FormKind::Combined, "\xEF\xBB\xBF TWENTY-THREE "},
        {"de", 30, FormKind::Combined, "\xEF\xBB\xBF DREISSIG "},
        {"de", 31, FormKind::Combined, "\xEF\xBB\xBF EINUNDDREI\xE1\xBA\x9EIG "},
        {"hu", 12, FormKind::Combined, "\xEF\xBB\xBF TIZENKETTO "},
        // Capitals by the full mapping of the language's locale.
        {"de", 30, FormKind::Typed, " DREISSIG "},
        {"tr", 1, FormKind::Typed, " B\xC4\xB0R "},
        {"el", 1, FormKind::Typed, " \xCE\x95\xCE\x9D\xCE\x91\xCE\xA3 "},
        {"en", 21, FormKind::Typed, " TWENTY  ONE "},
        {"en", 21, FormKind::Hyphens, "twenty-one"},
        {"de", 21, FormKind::Hyphens, "(none)"},
        {"en", 21, FormKind::Invisible, "\xEF\xBB\xBFtwenty\xC2\xADone"},
        {"de", 30, FormKind::SharpS, "drei\xE1\xBA\x9Eig"},
        {"de", 31, FormKind::SharpS, "einunddrei\xE1\xBA\x9Eig"},
        {"en", 31, FormKind::SharpS, "(none)"},
        {"hu", 12, FormKind::Bare, "tizenketto"},
        {"hu", 10, FormKind::Bare, "tiz"},
        {"hu", 6, FormKind::Bare, "(none)"},
    };
    for (const Case& c : cases) {
        Writer w(c.code);
        const std::string words = w.Words(c.n);
        std::optional<std::string_view> form;
        switch (c.kind) {
            case FormKind::Combined: form = w.writer.Combined(words, static_cast<std::uint32_t>(c.n), 0, w.room); break;
            case FormKind::Typed: form = w.writer.Typed(words, w.room); break;
            case FormKind::Hyphens: form = w.writer.Hyphens(words, w.room); break;
            case FormKind::Invisible: form = w.writer.Invisible(words, 0, w.room); break;
            case FormKind::SharpS: form = w.writer.SharpS(words, w.room); break;
            case FormKind::Bare: form = w.writer.Bare(words, w.room); break;
            default: FAIL();
        }
        EXPECT_EQ(Written(form), c.form) << c.code << " " << c.n << " " << proof::kFormNames[static_cast<int>(c.kind)];
    }
}

TEST(ParseForms, ZeroWidthSpaceWherePieceStarts) {
    Writer w("de");
    const std::string words = w.Words(1001);  // eintausendeins
    EXPECT_EQ(w.writer.Invisible(words, words.size() - 4, w.room), "\xEF\xBB\xBF" "eintausend\xE2\x80\x8B" "eins");
}

TEST(ParseForms, CombinedFormOfTextWithVariants) {
    // A letter that only a variant's spelling has still gets its capital.
    const std::size_t pl = numberwords::FindLanguage("pl").value();
    const proof::LetterForms letters = proof::LetterFormsOf(numberwords::LanguageFont(pl), "pl");
    const proof::SpellingVariant variants[] = {{"miliony", "milion\xC3\xB3w"}};
    const proof::FormWriter writer(letters, true, false, variants);
    proof::FormRoom room;
    EXPECT_EQ(writer.CombinedOfText("dwa milion\xC3\xB3w", 2, 0, room), "\xEF\xBB\xBF DWA-MILION\xC3\x93W ");
    EXPECT_EQ(writer.CombinedOfText("dwa milion\xC3\xB3w", 3, 4, room),
              "\xEF\xBB\xBF DWA  \xE2\x80\x8BMILION\xC3\x93W ");
}

TEST(ParseForms, VariantForEveryOccurrenceOrTheFirst) {
    const proof::SpellingVariant fourty{"fourty", "forty"};
    std::string out;
    ASSERT_TRUE(proof::WithVariant("fourty four thousand, fourty four", fourty, true, out));
    EXPECT_EQ(out, "forty four thousand, forty four");
    ASSERT_TRUE(proof::WithVariant("fourty four thousand, fourty four", fourty, false, out));
    EXPECT_EQ(out, "forty four thousand, fourty four");
    // One occurrence: the first alone covers it, and a piece that is not there gives nothing.
    EXPECT_FALSE(proof::WithVariant("fourty four", fourty, true, out));
    EXPECT_TRUE(proof::WithVariant("fourty four", fourty, false, out));
    EXPECT_FALSE(proof::WithVariant("fifty four", fourty, false, out));
}

TEST(ParseForms, VariantsAllAtOnce) {
    const proof::SpellingVariant variants[] = {{"fourty", "forty"}, {"hundred and", "hundred"}};
    proof::VariantForms forms(variants);
    const std::string_view own = "fourty four thousand, two hundred and fourty";
    forms.Find(own);
    std::string out;
    ASSERT_TRUE(forms.Write(own, true, 0, out));
    EXPECT_EQ(out, "forty four thousand, two hundred forty");
    ASSERT_TRUE(forms.Write(own, false, 0, out));
    EXPECT_EQ(out, "forty four thousand, two hundred fourty");
    forms.Find("five");
    EXPECT_FALSE(forms.Write("five", true, 0, out));
}

TEST(ParseForms, VariantsTakeTurnsAndNameOverlaps) {
    const proof::SpellingVariant variants[] = {{"nine hundred", "ninehundred"}, {"nine", "nein"}, {"nine", "nyne"}};
    proof::VariantForms forms(variants);
    const std::string_view own = "nine hundred nine";
    forms.Find(own);
    std::string out;
    // "nine" is the second piece: turn 0 takes its second spelling.
    ASSERT_TRUE(forms.Write(own, true, 0, out));
    EXPECT_EQ(out, "ninehundred nyne");
    ASSERT_TRUE(forms.Write(own, true, 1, out));
    EXPECT_EQ(out, "ninehundred nein");
    // The "nine" inside "nine hundred" is left for the one-by-one check.
    ASSERT_EQ(forms.Overlapped().size(), 2u);
    EXPECT_EQ(forms.Overlapped()[0].Own, "nine");
}

}  // namespace
