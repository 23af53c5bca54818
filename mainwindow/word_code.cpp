#include "word_code.h"

#include <string>

namespace {

QString FromUtf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class FontWordCode final : public toolkit::ItemCode {
public:
    explicit FontWordCode(numberwords::DisplayFont font) : font_(font) {}
    // Each byte as its Windows-1252 character, at which the display font
    // draws the byte's letter, as a single-byte text is drawn on Windows.
    // (The font draws each real letter at its own code point too, with the
    // same outline, but a font renderer may hint a glyph by the script of
    // the code points that reach it: the Latin ones keep the lists' look.)
    QString Glyphs(std::string_view item) const override {
        return FromUtf8(numberwords::WordsToUtf8(item, numberwords::DisplayFont::Verdana));
    }
    QString Letters(std::string_view item) const override { return FromUtf8(numberwords::WordsToUtf8(item, font_)); }

private:
    numberwords::DisplayFont font_;
};

}  // namespace

const toolkit::ItemCode& WordCode(numberwords::DisplayFont font) {
    using numberwords::DisplayFont;
    static const FontWordCode kVerdana(DisplayFont::Verdana), kCyril(DisplayFont::NumCyril),
        kLatin(DisplayFont::NumLatin), kGreek(DisplayFont::NumGreek), kJapan(DisplayFont::NumJapan);
    switch (font) {
        case DisplayFont::NumCyril: return kCyril;
        case DisplayFont::NumLatin: return kLatin;
        case DisplayFont::NumGreek: return kGreek;
        case DisplayFont::NumJapan: return kJapan;
        case DisplayFont::Verdana: break;
    }
    return kVerdana;
}
