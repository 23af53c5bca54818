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
    double height = 0;
    double bodyTop = 0;     // below the header
    double bodyBottom = 0;  // above the page number
    double numeralWidth = 0;
    double gap = 0;
    double lineHeight = 0;  // of one row that needs no wrap

    double WordsLeft() const { return numeralWidth + gap; }
    double WordsWidth() const { return width - WordsLeft(); }
};

PageLayout MakeLayout(const PrintedListing& listing, QPrinter& printer) {
    PageLayout layout;
    layout.numeralFont = OnPaper(listing.NumeralFont);
    layout.wordsFont = OnPaper(listing.WordsFont);
    layout.headerFont = layout.numeralFont;
    layout.headerFont.setBold(true);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    layout.width = page.width();
    layout.height = page.height();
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

double RowHeight(const QString& glyphs, const PageLayout& layout, const QFontMetricsF& words) {
    if (words.horizontalAdvance(glyphs) <= layout.WordsWidth()) return layout.lineHeight;
    const QRectF wrapped = words.boundingRect(QRectF(0, 0, layout.WordsWidth(), 1e9), kWrap, glyphs);
    return wrapped.height() + (layout.lineHeight - words.height());
}

QString Latin1(std::string_view bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }

}  // namespace

QString PrintHeader(const ListedRows& rows) {
    if (rows.Count() == 0) return rows.LanguageCaption();
    return QString("%1: %2 bis %3")
        .arg(rows.LanguageCaption(), Latin1(rows.Numeral(0)), Latin1(rows.Numeral(rows.Count() - 1)));
}

PrintedListing ListingForPrint(const ListedRows& rows) {
    PrintedListing listing{PrintHeader(rows), rows.Numerals->font(), rows.Words->font(), {}, {}};
    listing.Numerals.reserve(rows.Count());
    listing.Glyphs.reserve(rows.Count());
    for (int row = 0; row < rows.Count(); ++row) {
        listing.Numerals << Latin1(rows.Numeral(row));
        listing.Glyphs << rows.Glyphs(row);
    }
    return listing;
}

bool PrintListing(const PrintedListing& listing, QPrinter& printer, const std::atomic<bool>* cancel) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageLayout layout = MakeLayout(listing, printer);
    const QFontMetricsF words(layout.wordsFont, &printer);
    const QFontMetricsF numerals(layout.numeralFont, &printer);
    const auto count = static_cast<int>(std::min(listing.Numerals.size(), listing.Glyphs.size()));

    // Where each page begins, and each row's height, before anything is
    // drawn: every page names the page count.
    std::vector<int> pageStarts{0};
    std::vector<double> heights(static_cast<std::size_t>(count));
    double y = layout.bodyTop;
    for (int row = 0; row < count; ++row) {
        const double height = RowHeight(listing.Glyphs[row], layout, words);
        heights[static_cast<std::size_t>(row)] = height;
        if (y + height > layout.bodyBottom && row > pageStarts.back()) {
            pageStarts.push_back(row);
            y = layout.bodyTop;
        }
        y += height;
    }
    pageStarts.push_back(count);

    const int pages = static_cast<int>(pageStarts.size()) - 1;
    for (int page = 0; page < pages; ++page) {
        if (cancel != nullptr && *cancel) {
            printer.abort();
            return false;
        }
        if (page > 0) printer.newPage();
        painter.setFont(layout.headerFont);
        painter.drawText(QRectF(0, 0, layout.width, layout.bodyTop), Qt::AlignLeft | Qt::AlignTop, listing.Header);
        y = layout.bodyTop;
        const int end = pageStarts[static_cast<std::size_t>(page) + 1];
        for (int row = pageStarts[static_cast<std::size_t>(page)]; row < end; ++row) {
            const double height = heights[static_cast<std::size_t>(row)];
            const QString& numeral = listing.Numerals[row];
            painter.setFont(layout.numeralFont);
            painter.drawText(QPointF(layout.numeralWidth - numerals.horizontalAdvance(numeral), y + numerals.ascent()),
                             numeral);
            painter.setFont(layout.wordsFont);
            if (height == layout.lineHeight) {
                // One line: drawn at its base line, without a text layout of its own.
                painter.drawText(QPointF(layout.WordsLeft(), y + words.ascent()), listing.Glyphs[row]);
            } else {
                painter.drawText(QRectF(layout.WordsLeft(), y, layout.WordsWidth(), height),
                                 Qt::AlignLeft | Qt::AlignTop | kWrap, listing.Glyphs[row]);
            }
            y += height;
        }
        painter.setFont(layout.numeralFont);
        painter.drawText(QRectF(0, layout.bodyBottom, layout.width, layout.height - layout.bodyBottom),
                         Qt::AlignHCenter | Qt::AlignBottom, QString("Seite %1 von %2").arg(page + 1).arg(pages));
    }
    return painter.end();
}
