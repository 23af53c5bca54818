#include "listing_print.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <vector>

namespace {

// The lists' fonts are sized in screen pixels (the design's 96 dpi); on
// paper they keep their size in points. Without shaping no ligature stands
// for two letters, so that the PDF's text is the words' own letters.
QFont OnPaper(QFont font) {
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

constexpr int kWrap = Qt::TextWrapAnywhere;

struct PageLayout {
    QFont numeralFont;
    QFont wordsFont;
    QFont headerFont;
    double width = 0;
    double bodyTop = 0;     // below the header
    double bodyBottom = 0;  // above the page number
    double numeralWidth = 0;
    double gap = 0;
    double lineHeight = 0;  // of one row that needs no wrap

    double WordsLeft() const { return numeralWidth + gap; }
    double WordsWidth() const { return width - WordsLeft(); }
};

PageLayout MakeLayout(const ListedRows& rows, QPrinter& printer) {
    PageLayout layout;
    layout.numeralFont = OnPaper(rows.Numerals->font());
    layout.wordsFont = OnPaper(rows.Words->font());
    layout.headerFont = layout.numeralFont;
    layout.headerFont.setBold(true);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    layout.width = page.width();
    const QFontMetricsF numerals(layout.numeralFont, &printer);
    const QFontMetricsF words(layout.wordsFont, &printer);
    const QFontMetricsF header(layout.headerFont, &printer);
    layout.bodyTop = header.height() * 2;
    layout.bodyBottom = page.height() - numerals.height() * 2;
    layout.numeralWidth = numerals.horizontalAdvance("999999999");
    layout.gap = numerals.horizontalAdvance("MM");
    layout.lineHeight = std::max(numerals.height(), words.height()) * 1.15;
    return layout;
}

double RowHeight(const ListedRows& rows, int row, const PageLayout& layout, const QFontMetricsF& words) {
    const QString glyphs = rows.Glyphs(row);
    if (words.horizontalAdvance(glyphs) <= layout.WordsWidth()) return layout.lineHeight;
    const QRectF wrapped = words.boundingRect(QRectF(0, 0, layout.WordsWidth(), 1e9), kWrap, glyphs);
    return wrapped.height() + (layout.lineHeight - words.height());
}

}  // namespace

QString PrintHeader(const ListedRows& rows) {
    if (rows.Count() == 0) return rows.LanguageCaption();
    const auto numeral = [&](int row) { return QString::fromLatin1(rows.Numeral(row).data(), rows.Numeral(row).size()); };
    return QString("%1: %2 bis %3").arg(rows.LanguageCaption(), numeral(0), numeral(rows.Count() - 1));
}

bool PrintListing(const ListedRows& rows, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageLayout layout = MakeLayout(rows, printer);
    const QFontMetricsF words(layout.wordsFont, &printer);

    // Where each page begins, and each row's height, before anything is
    // drawn: every page names the page count.
    std::vector<int> pageStarts{0};
    std::vector<double> heights(static_cast<std::size_t>(rows.Count()));
    double y = layout.bodyTop;
    for (int row = 0; row < rows.Count(); ++row) {
        const double height = RowHeight(rows, row, layout, words);
        heights[static_cast<std::size_t>(row)] = height;
        if (y + height > layout.bodyBottom && row > pageStarts.back()) {
            pageStarts.push_back(row);
            y = layout.bodyTop;
        }
        y += height;
    }
    pageStarts.push_back(rows.Count());

    const QString header = PrintHeader(rows);
    const int pages = static_cast<int>(pageStarts.size()) - 1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) printer.newPage();
        painter.setFont(layout.headerFont);
        painter.drawText(QRectF(0, 0, layout.width, layout.bodyTop), Qt::AlignLeft | Qt::AlignTop, header);
        y = layout.bodyTop;
        for (int row = pageStarts[static_cast<std::size_t>(page)]; row < pageStarts[static_cast<std::size_t>(page) + 1];
             ++row) {
            const double height = heights[static_cast<std::size_t>(row)];
            painter.setFont(layout.numeralFont);
            const std::string_view numeral = rows.Numeral(row);
            painter.drawText(QRectF(0, y, layout.numeralWidth, height), Qt::AlignRight | Qt::AlignTop,
                             QString::fromLatin1(numeral.data(), static_cast<qsizetype>(numeral.size())));
            painter.setFont(layout.wordsFont);
            painter.drawText(QRectF(layout.WordsLeft(), y, layout.WordsWidth(), height), Qt::AlignLeft | Qt::AlignTop | kWrap,
                             rows.Glyphs(row));
            y += height;
        }
        painter.setFont(layout.numeralFont);
        painter.drawText(QRectF(0, layout.bodyBottom, layout.width, printer.pageRect(QPrinter::DevicePixel).height() - layout.bodyBottom),
                         Qt::AlignHCenter | Qt::AlignBottom, QString("Seite %1 von %2").arg(page + 1).arg(pages));
    }
    return painter.end();
}
