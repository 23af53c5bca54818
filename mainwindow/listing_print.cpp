/*
 * Lays out a listing in columns and pages and paints it with QPainter. ListingForPrint copies the
 * texts and fonts out of the lists, so that PrintListing can run later without touching a widget.
 * LayOut places all rows before painting starts, because the footers show the page total and a
 * page range needs the page numbers. WordsPen measures and draws words in the same runs, so the
 * measured widths agree with the drawn text. The lines in a layout are views into the listing's
 * strings, so the listing has to outlive them.
 */
#include "listing_print.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <map>
#include <vector>

#include "numberwords/glyph_code.h"
#include "numberwords/language_table.h"

namespace {

// The lists' faces at the paper's size. Without shaping no ligature stands
// for two letters, so that the PDF's text is the words' own letters.
QFont OnPaper(QFont font, double points) {
    font.setPointSizeF(points);
    // The flag is added to the font's present strategy, which would otherwise be lost.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// Used both to measure the header and to draw it; with different flags the text could wrap
// differently and run into the rows.
constexpr int kHeaderFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Writes words in the words' face, and the few letters that face does not
// draw at their own code point in the numerals' face.
class WordsPen {
public:
    // The metrics are made for the device, since widths at screen resolution would not fit the
    // paper. They are built from the fonts, so the fonts must stay declared before them.
    WordsPen(const PrintedListing& listing, QPaintDevice* device, double scale)
        : words_(OnPaper(listing.WordsFont, kPaperPoints * scale)),
          fallback_(OnPaper(listing.NumeralFont, kPaperPoints * scale)),
          wordsMetrics_(words_, device),
          fallbackMetrics_(fallback_, device),
          fallbackLetters_(listing.FallbackLetters) {}

    double Width(QStringView text) const {
        double width = 0;
        ForEachRun(text, [&](QStringView run, bool fallback) {
            width += (fallback ? fallbackMetrics_ : wordsMetrics_).horizontalAdvance(run.toString());
        });
        return width;
    }
    // `baseline` is a copy that moves right by the width of the run just drawn. The painter is
    // left with whichever font came last, so callers set their own before drawing other text.
    void Draw(QPainter& painter, QPointF baseline, QStringView text) const {
        ForEachRun(text, [&](QStringView run, bool fallback) {
            const QString piece = run.toString();
            painter.setFont(fallback ? fallback_ : words_);
            painter.drawText(baseline, piece);
            baseline.rx() += (fallback ? fallbackMetrics_ : wordsMetrics_).horizontalAdvance(piece);
        });
    }
    double Ascent() const { return wordsMetrics_.ascent(); }
    double Height() const { return std::max(wordsMetrics_.height(), fallbackMetrics_.height()); }

private:
    // Splits the text at fallback letters: with X as one, "abXc" gives "ab", then "X" as fallback,
    // then "c". Neighbouring fallback letters come one by one, and an empty text gives no run.
    template <typename Run>
    void ForEachRun(QStringView text, Run&& run) const {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!fallbackLetters_.contains(text[i])) continue;
            if (i > start) run(text.mid(start, i - start), false);
            run(text.mid(i, 1), true);
            start = i + 1;
        }
        if (start < text.size()) run(text.mid(start), false);
    }

    QFont words_;
    QFont fallback_;
    QFontMetricsF wordsMetrics_;
    QFontMetricsF fallbackMetrics_;
    QString fallbackLetters_;
};

QStringView TrimmedRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.first(end);
}

// The pieces of `words` between blanks, as the line breaking sees them.
double WidestPiece(QStringView words, const WordsPen& pen) {
    double widest = 0;
    for (QStringView piece : words.tokenize(u' ', Qt::SkipEmptyParts)) widest = std::max(widest, pen.Width(piece));
    return widest;
}

// `words` as lines no wider than `room`, broken at blanks only (the blanks
// at a break are left out). A piece wider than `room` stands on a line of
// its own.
std::vector<QStringView> BreakAtBlanks(QStringView words, double room, const WordsPen& pen) {
    // Example with room for five equal letters: "aa bb cc" does not fit, the blanks at 2 and 5
    // both leave a fitting start, so "aa bb" becomes a line; the blank is skipped and "cc"
    // follows.
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start < words.size()) {
        QStringView rest = words.mid(start);
        if (pen.Width(TrimmedRight(rest)) <= room) {
            lines.push_back(TrimmedRight(rest));
            break;
        }
        // The longest run of whole pieces that fits, or the first piece.
        qsizetype cut = -1;
        // The search starts at 1, so a cut is never empty and the outer loop moves forward.
        for (qsizetype i = rest.indexOf(u' ', 1); i > 0; i = rest.indexOf(u' ', i + 1)) {
            // Further blanks in a row would give the same trimmed text again.
            if (rest[i - 1] == ' ') continue;
            if (pen.Width(TrimmedRight(rest.first(i))) > room) {
                // Even the first piece is too wide: it is taken whole, since words are not split.
                if (cut < 0) cut = i;
                break;
            }
            cut = i;
        }
        // No blank is left, so the rest is a single piece.
        if (cut < 0) cut = rest.size();
        lines.push_back(TrimmedRight(rest.first(cut)));
        start += cut;
        while (start < words.size() && words[start] == ' ') ++start;
    }
    // Empty words still give one empty line, so that the row keeps its height.
    if (lines.empty()) lines.push_back(words.first(0));
    return lines;
}

// Where a row goes, and how it is written.
struct PlacedRow {
    // Pages and columns count from 0.
    int Page = 0;
    int Column = 0;
    double Top = 0;
    double Scale = 1;  // below 1 where a piece of the words is too long for the page
    // Views into the listing's words, not copies.
    std::vector<QStringView> Lines;
};

// The lengths are in the printer's device pixels.
struct Layout {
    QFont NumeralFont;
    QFont HeaderFont;
    double Width = 0;
    double Height = 0;
    double BodyTop = 0;
    double BodyBottom = 0;
    double NumeralWidth = 0;  // of the widest numeral
    double Gap = 0;           // between a numeral and its words
    double ColumnPitch = 0;
    double LineHeight = 0;
    double Baseline = 0;  // below a line's top
    int Columns = 1;
    int Pages = 0;
    std::vector<PlacedRow> Rows;
};

Layout LayOut(const PrintedListing& listing, QPrinter& printer) {
    Layout layout;
    layout.NumeralFont = OnPaper(listing.NumeralFont, kPaperPoints);
    layout.HeaderFont = OnPaper(listing.NumeralFont, kPaperPoints + 1);
    layout.HeaderFont.setBold(true);
    // The printable area. Its size alone is used, as painting starts from its top left corner.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    layout.Width = page.width();
    layout.Height = page.height();
    const QFontMetricsF numerals(layout.NumeralFont, &printer);
    const QFontMetricsF header(layout.HeaderFont, &printer);
    const WordsPen pen(listing, &printer, 1);
    // The header wraps at its blanks on a narrow page.
    layout.BodyTop =
        header.boundingRect(QRectF(0, 0, layout.Width, layout.Height), kHeaderFlags, listing.Header).height() +
        header.height();
    // Two numeral lines at the foot are kept free for the page number.
    layout.BodyBottom = layout.Height - numerals.height() * 2;
    layout.LineHeight = std::max(numerals.height(), pen.Height()) * 1.05;
    // Numerals and words share this baseline, so they stand level although their faces differ.
    layout.Baseline = std::max(numerals.ascent(), pen.Ascent());
    layout.Gap = numerals.horizontalAdvance("MM") / 2;
    const double columnGap = numerals.horizontalAdvance("MMM");

    const auto count = static_cast<int>(std::min(listing.Numerals.size(), listing.Words.size()));
    double widestWords = 0;
    for (int row = 0; row < count; ++row) {
        layout.NumeralWidth = std::max(layout.NumeralWidth, numerals.horizontalAdvance(listing.Numerals[row]));
        widestWords = std::max(widestWords, pen.Width(TrimmedRight(listing.Words[row])));
    }
    const double wordsLeft = layout.NumeralWidth + layout.Gap;
    const double columnWidth = wordsLeft + widestWords;
    // n columns need n widths and n - 1 gaps, hence the gap added on both sides. With page width
    // 1000, gap 50 and column width 300, 1050 / 350 gives 3. A column wider than the page still
    // counts as one.
    layout.Columns = std::max(1, static_cast<int>((layout.Width + columnGap) / (columnWidth + columnGap)));
    // Spreads what is left over between the columns: at page width 1100 there are still 3 columns,
    // but they start about 383 apart instead of 350.
    layout.ColumnPitch = (layout.Width + columnGap) / layout.Columns;
    // With several columns this is the widest words, so no row breaks. It is less only when a
    // single column does not fit the page.
    const double room = std::min(widestWords, layout.Width - wordsLeft);

    // Column by column, page by page.
    layout.Rows.resize(static_cast<std::size_t>(count));
    int pageNumber = 0;
    int column = 0;
    double y = layout.BodyTop;
    bool columnUsed = false;
    for (int row = 0; row < count; ++row) {
        PlacedRow& placed = layout.Rows[static_cast<std::size_t>(row)];
        const QStringView words = listing.Words[row];
        if (pen.Width(TrimmedRight(words)) <= room) {
            placed.Lines = {TrimmedRight(words)};
        } else {
            const double widest = WidestPiece(words, pen);
            // A little less than the exact fit: advances at the smaller size
            // are rounded on their own.
            if (widest > room) placed.Scale = 0.98 * room / widest;
            // Measured with the scale the row is drawn in later, or the breaks would not match the
            // drawn widths.
            placed.Lines = BreakAtBlanks(words, room, WordsPen(listing, &printer, placed.Scale));
        }
        // Lines keep the full line height even where the row's letters are scaled down.
        const double height = layout.LineHeight * static_cast<double>(placed.Lines.size());
        // A row stays whole and moves on when it does not fit. An empty column takes it
        // regardless, so a row taller than the body does not leave a blank column before it.
        if (y + height > layout.BodyBottom && columnUsed) {
            y = layout.BodyTop;
            columnUsed = false;
            if (++column == layout.Columns) {
                column = 0;
                ++pageNumber;
            }
        }
        placed.Page = pageNumber;
        placed.Column = column;
        placed.Top = y;
        y += height;
        columnUsed = true;
    }
    // Without rows there is still one page, with header and footer.
    layout.Pages = count == 0 ? 1 : pageNumber + 1;
    return layout;
}

QString Latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// `end` is exclusive: rows 0 to 25 with numerals 1 to 25 read "1 bis 25" after the caption, the
// last one taken from row 24.
QString PrintHeader(const ListedRows& rows, int first, int end) {
    if (end <= first) return rows.LanguageCaption();
    if (end - first == 1) return QString("%1: %2").arg(rows.LanguageCaption(), Latin1(rows.Numeral(first)));
    return QString("%1: %2 bis %3")
        .arg(rows.LanguageCaption(), Latin1(rows.Numeral(first)), Latin1(rows.Numeral(end - 1)));
}

PrintedListing ListingForPrint(const ListedRows& rows, int first, int end) {
    // A negative or too large end means up to the last row. It is settled first because `first` is
    // then limited to it, so a reversed range becomes an empty one.
    if (end < 0 || end > rows.Count()) end = rows.Count();
    first = std::clamp(first, 0, end);
    // Reads the fonts from the list widgets, so this has to run in their thread. The result no
    // longer refers to the lists.
    PrintedListing listing{PrintHeader(rows, first, end), rows.Numerals->font(), rows.Words->font(), {}, {}, {}};
    const numberwords::DisplayFont font = numberwords::LanguageFont(rows.Position);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char32_t letter = numberwords::DisplayChar(font, static_cast<unsigned char>(byte));
        // The paper shows the letters themselves, not the glyph characters of the list. A letter
        // that the words' font draws under a different character would come out wrong in that
        // font, so it is collected for the numerals' font.
        if (letter != 0 && numberwords::GlyphChar(font, static_cast<unsigned char>(byte)) != letter) {
            listing.FallbackLetters += QString::fromUcs4(&letter, 1);
        }
    }
    listing.Numerals.reserve(end - first);
    listing.Words.reserve(end - first);
    for (int row = first; row < end; ++row) {
        listing.Numerals << Latin1(rows.Numeral(row));
        listing.Words << rows.Letters(row);
    }
    return listing;
}

// Returns false when the printer cannot be started, when `cancel` becomes true before a page, or
// when finishing fails. `cancel` may be null.
bool PrintListing(const PrintedListing& listing, QPrinter& printer, const std::atomic<bool>* cancel) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const Layout layout = LayOut(listing, printer);
    const QFontMetricsF numerals(layout.NumeralFont, &printer);

    int firstPage = 0;
    int lastPage = layout.Pages - 1;
    // Page numbers in the printer count from 1, and 0 means not set. Of 10 pages, a range of 3 to
    // 20 gives the indices 2 to 9, and a start beyond the end gives the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        firstPage = std::min(printer.fromPage(), layout.Pages) - 1;
        if (printer.toPage() > 0) lastPage = std::clamp(printer.toPage(), firstPage + 1, layout.Pages) - 1;
    }
    std::map<double, WordsPen> pens;  // by scale, made when a row needs one
    auto penFor = [&](double scale) -> const WordsPen& {
        // Makes a pen just for a scale not seen yet, so rows of equal scale share one. A map keeps
        // its elements in place, so the returned reference survives later additions.
        return pens.try_emplace(scale, listing, &printer, scale).first->second;
    };

    // Runs on across the pages without going back, which works because LayOut numbers the pages in
    // row order.
    std::size_t row = 0;
    for (int page = firstPage; page <= lastPage; ++page) {
        if (cancel != nullptr && *cancel) {
            // Abandons the print job; the caller tells a cancelled print from a failed one by its
            // own flag.
            printer.abort();
            return false;
        }
        // The first page is already open after begin(), so a new one is started only before those
        // that follow.
        if (page > firstPage) printer.newPage();
        painter.setFont(layout.HeaderFont);
        painter.drawText(QRectF(0, 0, layout.Width, layout.BodyTop), kHeaderFlags, listing.Header);
        while (row < layout.Rows.size() && layout.Rows[row].Page < page) ++row;
        for (; row < layout.Rows.size() && layout.Rows[row].Page == page; ++row) {
            const PlacedRow& placed = layout.Rows[row];
            const double left = placed.Column * layout.ColumnPitch;
            const QString& numeral = listing.Numerals[static_cast<qsizetype>(row)];
            // Set for each row, because drawing the previous row's words changed the painter's
            // font.
            painter.setFont(layout.NumeralFont);
            // Numerals are aligned right: with the widest at 60, a numeral 12 wide starts 48 into
            // the column.
            painter.drawText(
                QPointF(left + layout.NumeralWidth - numerals.horizontalAdvance(numeral), placed.Top + layout.Baseline),
                numeral);
            const WordsPen& pen = penFor(placed.Scale);
            double y = placed.Top;
            // Continuation lines start at the left edge of the words, not under the numeral.
            for (QStringView line : placed.Lines) {
                pen.Draw(painter, QPointF(left + layout.NumeralWidth + layout.Gap, y + layout.Baseline), line);
                y += layout.LineHeight;
            }
        }
        painter.setFont(layout.NumeralFont);
        // The total counts the pages of the whole listing, also when just a range of them is
        // printed.
        painter.drawText(QRectF(0, layout.BodyBottom, layout.Width, layout.Height - layout.BodyBottom),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QString("Seite %1 von %2").arg(page + 1).arg(layout.Pages));
    }
    return painter.end();
}
