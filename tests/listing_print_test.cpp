// Printed listings read back from their PDF files with poppler's pdftotext,
// with the display fonts registered as the program registers them: the
// text is the words in every language, rows are never broken inside a word,
// the page is filled with columns, and the print dialog's range (all, some
// pages, the selected row) is printed.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

#include "display_fonts.h"
#include "form1.h"
#include "listing_actions.h"
#include "listing_print.h"
#include "numberwords/language_table.h"
#include "toolkit/qt_font_platform.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PositionOf(std::string_view code) { return static_cast<int>(numberwords::FindLanguage(code).value()); }

// What `zifferlinge-cli list` writes: the numeral and the words, blank-separated pieces.
QStringList CliPieces(std::size_t position, int from, int to) {
    const QString code = QString::fromLatin1(numberwords::LanguageCode(position).data(),
                                             static_cast<qsizetype>(numberwords::LanguageCode(position).size()));
    return Run(ZIFFERLINGE_CLI, {"list", code, QString::number(from), QString::number(to)})
        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// The PDF's text in the order it was written, without the pages' header and
// page number, as blank-separated pieces.
QStringList PdfPieces(const QString& pdf, const QString& header) {
    QString text = Run("pdftotext", {"-raw", pdf, "-"});
    text.remove(QRegularExpression("Seite \\d+ von \\d+"));
    // The header, wrapped on a narrow page.
    text.remove(QRegularExpression(QRegularExpression::escape(header).replace("\\ ", "\\s+")));
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

struct Word {
    QRectF box;
    QString text;
};
// Every word of every page with its place, in points (pdftotext -bbox).
std::vector<std::vector<Word>> PdfWords(const QString& pdf, QSizeF* pageSize) {
    QXmlStreamReader xml(Run("pdftotext", {"-bbox", pdf, "-"}));
    std::vector<std::vector<Word>> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"page") {
            pages.emplace_back();
            *pageSize = QSizeF(a.value("width").toDouble(), a.value("height").toDouble());
        } else if (xml.name() == u"word" && !pages.empty()) {
            const QPointF from(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF to(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            pages.back().push_back({QRectF(from, to), xml.readElementText()});
        }
    }
    return pages;
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageSize size = QPageSize(QPageSize::A4)) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(size);
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return printer;
}

constexpr double kMargin = 15 * 72 / 25.4;  // points

}  // namespace

class ListingPrintTest : public QObject {
    Q_OBJECT

    toolkit::QtFontPlatform platform;
    displayfonts::DisplayFonts fonts{platform};
    std::unique_ptr<TForm1> form;
    QTemporaryDir dir;

    ListedRows List(int from, int to, int position) {
        form->Edit1->setText(QString::number(from));
        form->Edit2->setText(QString::number(to));
        form->SetRadioItemIndex(position);
        form->Button1->click();
        QCoreApplication::processEvents();
        return ListedRows{form->ListBox2, form->ListBox1, static_cast<std::size_t>(position)};
    }

    QString Print(const ListedRows& rows, const QString& name, QPageSize size = QPageSize(QPageSize::A4)) {
        const QString path = dir.filePath(name);
        const auto printer = PdfPrinter(path, size);
        return PrintListing(ListingForPrint(rows), *printer) ? path : QString();
    }

private slots:
    void initTestCase() {
        fonts.CheckFonts();  // as the window's first activation does
        QVERIFY(dir.isValid());
    }
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // The short words, words from the middle of the range, and the longest
    // ones, which a narrow page wraps; the text pdftotext reads is the
    // command-line tool's, piece by piece.
    void printedTextIsTheWordsInEveryLanguage_data() {
        QTest::addColumn<int>("position");
        for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
            QTest::newRow(numberwords::LanguageCode(p).data()) << static_cast<int>(p);
        }
    }
    void printedTextIsTheWordsInEveryLanguage() {
        QFETCH(int, position);
        const std::pair<int, int> ranges[] = {{1, 130}, {777777770, 777777800}, {999999950, 999999999}};
        for (const auto& [from, to] : ranges) {
            const ListedRows rows = List(from, to, position);
            for (const QPageSize& size :
                 {QPageSize(QPageSize::A4), QPageSize(QSizeF(80, 120), QPageSize::Millimeter)}) {
                const QString pdf = Print(rows, "words.pdf", size);
                QVERIFY(!pdf.isEmpty());
                const QStringList printed = PdfPieces(pdf, PrintHeader(rows, 0, rows.Count()));
                const QStringList expected = CliPieces(std::size_t(position), from, to);
                QVERIFY(expected.size() > to - from);
                QCOMPARE(printed, expected);
            }
        }
    }

    // Nothing lies outside the printable area, not even the longest words
    // on a narrow page; every page but the last has as many columns as the
    // first, the first is filled down to its foot, and beside its last
    // column there was no room for another as wide as the widest row.
    void columnsFillThePage_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QSizeF>("paper");  // millimetres
        QTest::newRow("English, short words") << PositionOf("en") << 1 << 3000 << QSizeF(210, 297);
        QTest::newRow("German 25000") << PositionOf("de") << 1 << 25000 << QSizeF(210, 297);
        QTest::newRow("Japanese signs") << PositionOf("ja") << 1 << 5000 << QSizeF(210, 297);
        QTest::newRow("Russian, landscape") << PositionOf("ru") << 1 << 5000 << QSizeF(297, 210);
        QTest::newRow("German, longest words, narrow page")
            << PositionOf("de") << 999999900 << 999999999 << QSizeF(80, 120);
        QTest::newRow("Latin, long words with blanks, narrow page")
            << PositionOf("la") << 777777700 << 777777799 << QSizeF(80, 120);
    }
    void columnsFillThePage() {
        QFETCH(int, position);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QSizeF, paper);
        const ListedRows rows = List(from, to, position);
        const QString pdf = Print(rows, "columns.pdf", QPageSize(paper, QPageSize::Millimeter));
        QSizeF page;
        const auto pages = PdfWords(pdf, &page);
        QVERIFY(!pages.empty());
        const QRectF printable = QRectF(QPointF(0, 0), page).adjusted(kMargin, kMargin, -kMargin, -kMargin);
        const QRegularExpression digits("^\\d+$");
        const auto isNumeral = [&](const Word& w) {
            // Not the header's bounds nor the page number at the foot.
            return digits.match(w.text).hasMatch() && w.box.top() > printable.top() + 12 &&
                   w.box.bottom() < printable.bottom() - 12;
        };
        // Numerals stand right-aligned: one right edge per column. A row is
        // a numeral and the words after it on its line, up to the next numeral.
        std::vector<std::vector<double>> columns;
        double widestRow = 0;
        for (const auto& words : pages) {
            // Lines: words whose middles lie within a few points of each
            // other, whatever their faces; each line left to right.
            std::vector<Word> byHeight(words.begin(), words.end());
            std::sort(byHeight.begin(), byHeight.end(), [](const Word& a, const Word& b) {
                return a.box.center().y() < b.box.center().y();
            });
            std::vector<std::vector<Word>> lines;
            for (const Word& w : byHeight) {
                QVERIFY2(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box), qPrintable(w.text));
                if (lines.empty() || w.box.center().y() - lines.back().front().box.center().y() > 2)
                    lines.emplace_back();
                lines.back().push_back(w);
            }
            std::vector<double> edges;
            for (auto& line : lines) {
                std::sort(
                    line.begin(), line.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
                for (std::size_t i = 0; i < line.size(); ++i) {
                    if (!isNumeral(line[i])) continue;
                    const double edge = line[i].box.right();
                    if (std::none_of(edges.begin(), edges.end(), [&](double e) { return std::abs(e - edge) < 1; })) {
                        edges.push_back(edge);
                    }
                    std::size_t last = i;
                    while (last + 1 < line.size() && !isNumeral(line[last + 1])) ++last;
                    widestRow = std::max(widestRow, line[last].box.right() - line[i].box.left());
                }
            }
            columns.push_back(edges);
        }
        const std::size_t perPage = columns.front().size();
        QVERIFY(perPage >= 1);
        for (std::size_t p = 0; p + 1 < columns.size(); ++p) QCOMPARE(columns[p].size(), perPage);
        if (pages.size() > 1) {
            double lowest = 0;
            for (const Word& w : pages.front()) {
                if (w.box.bottom() < printable.bottom() - 12) lowest = std::max(lowest, w.box.bottom());
            }
            QVERIFY(lowest > printable.bottom() - printable.height() / 8);
        }
        // Columns keep a gap of a few letters between them.
        constexpr double kLargestGap = 24;
        QVERIFY2(
            double(perPage + 1) * widestRow + double(perPage) * kLargestGap > printable.width(),
            qPrintable(QString("%1 columns of %2 pt on %3 pt").arg(perPage).arg(widestRow).arg(printable.width())));
    }

    // The print dialog's range: all rows, some pages, or the selected row.
    void theChosenRangeIsPrinted() {
        ListedRows rows = List(1, 3000, PositionOf("en"));
        const QString all = Print(rows, "all.pdf");
        const QString text = Run("pdftotext", {all, "-"});
        const qsizetype pages = text.count('\f');
        QVERIFY(pages > 3);

        form->ListBox1->SetItemIndex(11);
        form->ListBox2->SetItemIndex(11);
        struct Case {
            QPrinter::PrintRange range;
            int fromPage, toPage;
            QStringList wanted;
            qsizetype pages;
        };
        const Case cases[] = {
            {QPrinter::PageRange,
             2,
             3,
             {QString("Seite 2 von %1").arg(pages), QString("Seite 3 von %1").arg(pages)},
             2},
            {QPrinter::Selection, 0, 0, {"Englisch: 12", "12 twelve", "Seite 1 von 1"}, 1},
        };
        for (const Case& c : cases) {
            const QString pdf = dir.filePath("range.pdf");
            QFile::remove(pdf);
            form->Actions->ChoosePrintSettings = [&](QPrinter& printer, bool canPrintSelection) {
                if (!canPrintSelection) return false;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                printer.setPrintRange(c.range);
                printer.setFromTo(c.fromPage, c.toPage);
                return true;
            };
            form->Actions->PrintAction->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!form->Actions->Printing(), 60000);
            const QString printed = Run("pdftotext", {"-raw", pdf, "-"});
            QCOMPARE(printed.count('\f'), c.pages);
            for (const QString& wanted : c.wanted) QVERIFY2(printed.contains(wanted), qPrintable(wanted));
            if (c.range == QPrinter::Selection) QVERIFY(!printed.contains("eleven") && !printed.contains("thirteen"));
        }
    }

    // The real print dialog offers the selection while a row is selected.
    void thePrintDialogOffersTheSelection() {
        List(1, 20, PositionOf("de"));
        for (bool selected : {false, true}) {
            form->ListBox1->SetItemIndex(selected ? 3 : -1);
            form->ListBox2->SetItemIndex(selected ? 3 : -1);
            bool offered = !selected;
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                seen = true;
                offered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
                dialog->reject();
            });
            form->Actions->PrintAction->trigger();
            QVERIFY(seen);
            QCOMPARE(offered, selected);
        }
    }
};

QTEST_MAIN(ListingPrintTest)
#include "listing_print_test.moc"
