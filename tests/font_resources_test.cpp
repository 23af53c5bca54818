// The real font resources on the offscreen platform: registered at
// activation, resolved by face name, released at closing; and every letter
// a converter of a display font can write has its glyph in that font.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

#include <set>

#include "display_fonts.h"
#include "numberwords/glyph_code.h"
#include "numberwords/language_rows.h"
#include "toolkit/error_box.h"
#include "toolkit/qt_font_platform.h"

class FontResourcesTest : public QObject {
    Q_OBJECT

    static QByteArray Resource(const char* name) {
        toolkit::QtFontPlatform platform;
        const auto data = platform.ReadResource(displayfonts::kFontResourceType, name);
        return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    }

private slots:
    void registeredAtActivationAndGoneAfterClosing() {
        toolkit::QtFontPlatform platform;
        displayfonts::DisplayFonts fonts(platform);
        for (int slot = 1; slot <= displayfonts::kSlotCount; ++slot) {
            QVERIFY(!QFontDatabase::families().contains(displayfonts::kFontSlots[slot].FaceName));
        }
        fonts.CheckFonts();
        for (int slot = 1; slot <= displayfonts::kSlotCount; ++slot) {
            const QString face = displayfonts::kFontSlots[slot].FaceName;
            QVERIFY(fonts.FontLoaded[slot]);
            QVERIFY(fonts.FontHandles[slot] != 0);
            QCOMPARE(QFontInfo(QFont(face)).family(), face);
        }
        // The screen's list was taken before the registration and stays so.
        for (const auto& family : platform.ScreenFonts()) QVERIFY(family.rfind("Num", 0) != 0);
        fonts.ReleaseFonts();
        for (int slot = 1; slot <= displayfonts::kSlotCount; ++slot) {
            QVERIFY(!QFontDatabase::families().contains(displayfonts::kFontSlots[slot].FaceName));
        }
    }

    void resourceNamesMatchInAnyCaseAndMissingOnesReportTheirName() {
        QCOMPARE(Resource("numcyril"), Resource("NUMCYRIL"));
        QVERIFY(Resource("NumJapan").size() > 1000);
        toolkit::QtFontPlatform platform;
        try {
            platform.ReadResource("RT_RCDATA", "numklingon");
            QFAIL("expected ResourceNotFound");
        } catch (const displayfonts::ResourceNotFound& e) {
            QCOMPARE(toolkit::ErrorBoxText(e), QString("Resource numklingon not found."));
            const auto box = toolkit::MakeErrorBox(e);
            QCOMPARE(box->windowTitle(), QString("Zifferlinge"));
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    // Every byte that the converters of a display font write, over a range
    // that reaches each word, has a glyph at its letter and draws the
    // letter's outline both at its Windows-1252 character and at the
    // character the list hands the font. The letter's own glyph is reached
    // from no other of these code points: a PDF writer names a glyph by the
    // one character that reaches it, so printed words are their letters and
    // not the bytes' Windows-1252 characters.
    void everyWrittenByteHasItsGlyph() {
        std::vector<std::int32_t> numbers;
        for (std::int32_t n = 1; n <= 120'000; ++n) numbers.push_back(n);
        for (std::int32_t n = 1'000'000; n < 999'999'999; n += 9'876'541) numbers.push_back(n);
        for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
            const numberwords::DisplayFont font = numberwords::LanguageFont(p);
            if (font == numberwords::DisplayFont::Verdana) continue;
            std::set<unsigned char> bytes;
            for (std::int32_t n : numbers) {
                for (unsigned char b : numberwords::LanguageTable[p].Spell(n)) bytes.insert(b);
            }
            const std::string face(numberwords::FontFaceName(font));
            std::string stored;
            for (char c : face) stored += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            QRawFont raw(Resource(stored.c_str()), 12);
            QVERIFY(raw.isValid());
            QCOMPARE(raw.familyName(), QString::fromStdString(face));
            for (unsigned char b : bytes) {
                const char32_t letter = numberwords::DisplayChar(font, b);
                const char32_t windows = numberwords::DisplayChar(numberwords::DisplayFont::Verdana, b);
                QVERIFY2(letter != 0, qPrintable(QString("byte %1 of %2").arg(b, 2, 16).arg(face.c_str())));
                QVERIFY2(raw.supportsCharacter(static_cast<uint>(letter)),
                         qPrintable(QString("U+%1 in %2").arg(static_cast<uint>(letter), 4, 16).arg(face.c_str())));
                QVERIFY2(raw.supportsCharacter(static_cast<uint>(windows)),
                         qPrintable(QString("U+%1 in %2").arg(static_cast<uint>(windows), 4, 16).arg(face.c_str())));
                const char32_t drawn = numberwords::GlyphChar(font, b);
                const auto glyphs = raw.glyphIndexesForString(
                    QString::fromUcs4(&letter, 1) + QString::fromUcs4(&windows, 1) + QString::fromUcs4(&drawn, 1));
                QCOMPARE(glyphs.size(), 3);
                const auto outline = [&](quint32 glyph) { return raw.pathForGlyph(glyph); };
                const auto advance = [&](quint32 glyph) { return raw.advancesForGlyphIndexes({glyph}).front(); };
                QCOMPARE(outline(glyphs[1]), outline(glyphs[2]));
                QCOMPARE(advance(glyphs[1]), advance(glyphs[2]));
                if (drawn != letter) continue;  // the letter's code point is another byte's
                QCOMPARE(outline(glyphs[0]), outline(glyphs[1]));
                QCOMPARE(advance(glyphs[0]), advance(glyphs[1]));
                if (letter != windows)
                    QVERIFY2(glyphs[0] != glyphs[1],
                             qPrintable(QString("byte %1 of %2").arg(b, 2, 16).arg(face.c_str())));
            }
        }
    }
};

int main(int argc, char** argv) {
    QApplication::setApplicationName("Zifferlinge");
    QApplication app(argc, argv);
    FontResourcesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "font_resources_test.moc"
