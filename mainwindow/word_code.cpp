#include "word_code.h"

#include <string>

#include "numberwords/glyph_code.h"

namespace {

QString FromUtf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class FontWordCode final : public toolkit::ItemCode {
public:
    explicit FontWordCode(numberwords::DisplayFont font) : font_(font) {}
    QString Glyphs(std::string_view item) const override {
        return FromUtf8(numberwords::WordsToGlyphUtf8(item, font_));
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
