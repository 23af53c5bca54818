/*
 * Turns a typed answer into a verdict, a grade and, for a wrong one, marked differences. Check
 * sends it down the path for words or the path for numerals. Both set Expected and Compared first,
 * try the exact match before the looser ones and return as soon as the answer is right. A wrong
 * answer goes on to Mark, which diffs it against Compared, so Compared must be final by then.
 */
#include "checking.h"

#include <algorithm>

#include "kana.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "numberwords/spell.h"

namespace practice {
namespace {

// U+202F has to be among these because GroupedNumeral puts it between groups and ReadNumeral skips
// blanks by this test.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; }

std::u32string WithoutBlanks(std::u32string_view text) {
    std::u32string out;
    for (const char32_t c : text) {
        if (!IsBlank(c)) out += c;
    }
    return out;
}

// The result is a view into the caller's text, so a caller that trims a temporary has to copy it
// within the same expression.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

// Katakana as hiragana, without blanks; the long-vowel mark as the "u" that
// the transcription's long vowels (kyuu, juu) have.
std::u32string AsHiragana(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : WithoutBlanks(text)) {
        // The katakana block lies 0x60 above the hiragana block: U+30A2 becomes U+3042.
        if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;
        if (c == 0x30FC) c = 0x3046;
        out += c;
    }
    return out;
}

int WrongGrade(std::string_view answer, const LetterDiff& diff) {
    // The count of marks alone would give 2 for an empty answer to "5", where a single digit is
    // marked.
    if (Trimmed(answer).empty()) return 0;
    // A replaced letter is marked on both sides, so the larger count, not the sum, is the number
    // of slips: "fier" for "vier" has one mark on each side and gets 2.
    return std::max(diff.RightMarked, diff.AnswerMarked) <= 2 ? 2 : 1;
}

void Mark(Checked& checked, std::string_view answer) {
    LetterDiff diff = DiffLetters(checked.Compared, answer);
    checked.Quality = WrongGrade(answer, diff);
    checked.RightMarks = std::move(diff.Right);
    checked.AnswerMarks = std::move(diff.Answer);
}

// The verdict must not be Wrong, which would come out as 4 or 3; both callers test for that first.
int RightGrade(Verdict verdict, bool heardAgain) { return (verdict == Verdict::Right ? 5 : 4) - (heardAgain ? 1 : 0); }

Checked CheckWords(std::size_t position, std::int32_t number, std::string_view answer, bool heardAgain) {
    Checked checked;
    checked.Expected = ShownWords(position, number);
    checked.Compared = checked.Expected;
    if (Trimmed(answer) == checked.Expected) {
        checked.Result = Verdict::Right;
    } else if (numberwords::MatchesLeniently(position, answer, number)) {
        checked.Result = Verdict::RightOtherForm;
    } else if (TakesKana(position)) {
        const std::u32string letters = DecodeUtf8(answer);
        // One kana letter is enough to switch Compared to kana, so that even a wrong answer is
        // marked against text in its own script.
        if (std::any_of(letters.begin(), letters.end(), IsKana)) {
            checked.InKana = true;
            checked.Compared = KanaOf(number);
            // Just the answer is folded to hiragana, so a match needs KanaOf to give hiragana. If
            // KanaOf is empty, nothing matches, as the answer holds at least one kana.
            if (AsHiragana(letters) == WithoutBlanks(DecodeUtf8(checked.Compared)))
                checked.Result = Verdict::RightOtherForm;
        }
    }
    if (checked.Result != Verdict::Wrong) {
        checked.Quality = RightGrade(checked.Result, heardAgain);
        return checked;
    }
    if (!checked.InKana) checked.AnswerMeans = numberwords::ParseLenient(position, answer);
    Mark(checked, answer);
    return checked;
}

Checked CheckNumeral(std::size_t position, std::int32_t number, std::string_view answer, bool heardAgain) {
    Checked checked;
    checked.Expected = std::to_string(number);
    checked.Compared = checked.Expected;
    const std::optional<std::int32_t> value = ReadNumeral(answer);
    if (value) {
        checked.AnswerMeans = {*value};
        const numberwords::LanguageEntry& language = numberwords::Language(position);
        if (*value == number) {
            checked.Result = Verdict::Right;
        } else if (numberwords::InDomain(*value) && language.Spell(*value) == language.Spell(number)) {
            // Different numbers can share their words: SpellZwanzigEins gives "eins" for 1 and for
            // 1,000,000,001. InDomain is asked first, so that Spell gets no typed value outside
            // the domain.
            checked.Result = Verdict::RightOtherForm;
        }
    }
    if (checked.Result != Verdict::Wrong) {
        checked.Quality = RightGrade(checked.Result, heardAgain);
        return checked;
    }
    // The digits as typed, without their grouping, against the right ones.
    Mark(checked, value ? std::to_string(*value) : std::string(answer));
    if (Trimmed(answer).empty()) checked.Quality = 0;
    return checked;
}

}  // namespace

Checked Check(std::size_t position, Direction way, std::int32_t number, std::string_view answer, bool heardAgain) {
    return Info(way).AnswerInWords ? CheckWords(position, number, answer, heardAgain)
                                   : CheckNumeral(position, number, answer, heardAgain);
}

std::string ShownWords(std::size_t position, std::int32_t n) {
    const std::string words = numberwords::WordsToUtf8(numberwords::Language(position).Spell(n),
                                                       numberwords::LanguageFont(position));
    return std::string(Trimmed(words));
}

std::string GroupedNumeral(std::int32_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before a digit when the digits from there to the end are a multiple of
        // three: 1234567 is split where six and three remain. In -123456 six remain after the
        // sign, and the last test keeps the space out.
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += "\xE2\x80\xAF";
        out += digits[i];
    }
    return out;
}

std::optional<std::int32_t> ReadNumeral(std::string_view text) {
    std::int64_t value = 0;
    bool digits = false;
    for (const char32_t c : DecodeUtf8(Trimmed(text))) {
        if (c >= U'0' && c <= U'9') {
            value = value * 10 + (c - U'0');
            // Tested after each digit, so value is at most 2,147,483,647 before the next one and
            // ten times that still fits 64 bits.
            if (value > 2'147'483'647) return std::nullopt;
            digits = true;
        } else if (!(IsBlank(c) || c == U'.' || c == U'\'') || !digits) {
            // A separator before the first digit ends up here, and so does a minus sign, so no
            // result is negative. A point groups digits and is no decimal sign: "1.500" is 1500.
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool TakesKana(std::size_t position) {
    const std::string_view code = numberwords::LanguageCode(position);
    return code == "ja" || code == "ja-Latn";
}

std::string KanaOf(std::int32_t n) {
    return std::string(Trimmed(speech::RomajiToKana(numberwords::SpellJapaneseRomaji(n)).value_or(std::string())));
}

}  // namespace practice
