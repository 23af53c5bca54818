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
    if (utf8.size() > sizeof letter.bytes) throw std::length_error("a letter longer than 8 bytes");
    std::memcpy(letter.bytes, utf8.data(), utf8.size());
    letter.length = static_cast<std::uint8_t>(utf8.size());
    return letter;
}

}  // namespace

LetterForms LetterFormsOf(numberwords::DisplayFont font, const char* locale) {
    const icu::Locale casing(locale);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    LetterForms forms;
    for (unsigned b = 0; b < 256; ++b) {
        const auto c = static_cast<UChar32>(numberwords::DisplayChar(font, static_cast<unsigned char>(b)));
        const icu::UnicodeString own(c);
        forms.own[b] = FromUnicode(own);
        forms.blank[b] = c == U' ';
        if (c == 0xDF) forms.sharpS = static_cast<int>(b);
        forms.upper[b] = FromUnicode(icu::UnicodeString(own).toUpper(casing));

        icu::UnicodeString marks = nfd->normalize(own, status), bare;
        for (int32_t i = 0; i < marks.length(); i = marks.moveIndex32(i, 1)) {
            const UChar32 m = marks.char32At(i);
            if (u_charType(m) != U_NON_SPACING_MARK) bare.append(m);
        }
        bare = nfc->normalize(bare, status);
        forms.bare[b] = FromUnicode(bare);
        forms.bareUpper[b] = FromUnicode(icu::UnicodeString(bare).toUpper(casing));
        forms.accented[b] = bare != own;
    }
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return forms;
}

}  // namespace proof
