/*
 * Uses ICU to turn single characters into UTF-8 letters of four shapes: as they are, in capitals,
 * without marks, and both. LetterFormsOf does so for the 256 bytes of a font and CapitalOf for one
 * character; both go through FormsOf, so their capitals agree for the same locale. A failed
 * normalization or an overlong letter ends in an exception.
 */
#include "letter_forms.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace proof {
namespace {

Utf8Letter FromUnicode(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    Utf8Letter letter;
    // Checked before the copy, which would otherwise run past the letter's 8 bytes.
    if (utf8.size() > sizeof letter.bytes) throw std::length_error("a letter longer than 8 bytes");
    std::memcpy(letter.bytes, utf8.data(), utf8.size());
    letter.length = static_cast<std::uint8_t>(utf8.size());
    return letter;
}

struct CharForms {
    icu::UnicodeString own, upper, bare, bareUpper;
};

CharForms FormsOf(char32_t c, const icu::Locale& casing) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    CharForms forms;
    forms.own = icu::UnicodeString(static_cast<UChar32>(c));
    // toUpper changes the string it is called on, hence the copy.
    forms.upper = icu::UnicodeString(forms.own).toUpper(casing);
    // Splitting é gives e and a combining acute; the loop drops the acute, which leaves e, with E
    // as its capital. ICU does nothing once status holds a failure, so the check at the end covers
    // both normalizations.
    const icu::UnicodeString marks = nfd->normalize(forms.own, status);
    for (int32_t i = 0; i < marks.length(); i = marks.moveIndex32(i, 1)) {
        const UChar32 m = marks.char32At(i);
        if (u_charType(m) != U_NON_SPACING_MARK) forms.bare.append(m);
    }
    forms.bare = nfc->normalize(forms.bare, status);
    forms.bareUpper = icu::UnicodeString(forms.bare).toUpper(casing);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return forms;
}

}  // namespace

LetterForms LetterFormsOf(numberwords::DisplayFont font, const char* locale) {
    const icu::Locale casing(locale);
    LetterForms forms;
    forms.locale = locale;
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t c = numberwords::DisplayChar(font, static_cast<unsigned char>(b));
        const CharForms f = FormsOf(c, casing);
        forms.own[b] = FromUnicode(f.own);
        forms.upper[b] = FromUnicode(f.upper);
        forms.bare[b] = FromUnicode(f.bare);
        forms.bareUpper[b] = FromUnicode(f.bareUpper);
        forms.accented[b] = f.bare != f.own;
        forms.blank[b] = c == U' ';
        if (c == 0xDF) forms.sharpS = static_cast<int>(b);
    }
    return forms;
}

Utf8Letter CapitalOf(char32_t c, const std::string& locale, bool bare) {
    const CharForms f = FormsOf(c, icu::Locale(locale.c_str()));
    return FromUnicode(bare ? f.bareUpper : f.upper);
}

}  // namespace proof
