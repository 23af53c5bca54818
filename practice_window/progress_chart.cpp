/*
 * Draws up to 28 days of practice as one picture: bars for the number of answers, a line with dots
 * for the share answered right. SetDays stores the tallies and the last day, then asks for a
 * repaint. The paint step fetches one entry per calendar day from ShownDays, scales the bars to
 * the busiest of them and places the share on a fixed scale from 0 to 100 %. Both scales share the
 * same five grid lines.
 */
#include "progress_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "day_numbers.h"

namespace {

const QColor kBars(0x5B, 0x8F, 0xD0);
const QColor kShare(0x2E, 0x8B, 0x3C);
const QColor kGrid(0xDD, 0xDD, 0xDD);

// The top of the answers' scale: a round number at or above `most`.
int ScaleTop(int most) {
    // Four times a whole step, so the labels at the quarters stay whole numbers: 13 answers are
    // above 2 * 4 but fit 5 * 4, giving 20 and the labels 0, 5, 10, 15, 20. Above 4000 it rounds
    // up to the next thousand, which four also divides.
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000}) {
        if (most <= step * 4) return step * 4;
    }
    return (most + 999) / 1000 * 1000;
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 180);
    // Qt no longer clears the background before painting, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressChart::SetDays(std::vector<practice::DayTally> days, std::int64_t today) {
    days_ = std::move(days);
    today_ = today;
    update();
}

std::vector<practice::DayTally> ProgressChart::ShownDays() const {
    std::vector<practice::DayTally> shown;
    // Both ends count: with today 100 the days run from 73 to 100. Days outside are ignored, and
    // if a day occurs twice in days_ the first entry wins.
    for (std::int64_t day = today_ - kDaysShown + 1; day <= today_; ++day) {
        const auto found = std::find_if(
            days_.begin(), days_.end(), [day](const practice::DayTally& d) { return d.Day == day; });
        shown.push_back(found != days_.end() ? *found : practice::DayTally{day, 0, 0});
    }
    return shown;
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // The margins hold the answers' labels on the left, the legend above, the percentages on the
    // right and the dates below.
    const QRect plot = rect().adjusted(
        metrics.horizontalAdvance("0000") + 8, line + 10, -(metrics.horizontalAdvance("100 %") + 8), -(line + 8));
    const std::vector<practice::DayTally> shown = ShownDays();
    int most = 0;
    for (const practice::DayTally& day : shown) most = std::max(most, day.Answers);
    // ScaleTop gives at least 4, so a period without answers still gets a grid.
    const int top = ScaleTop(std::max(most, 1));

    // The legend.
    painter.setPen(Qt::black);
    painter.fillRect(QRect(plot.left(), 4, 12, line - 4), kBars);
    painter.drawText(plot.left() + 16, 4 + metrics.ascent() - 2, "Antworten je Tag");
    const int second = plot.left() + 24 + metrics.horizontalAdvance("Antworten je Tag");
    painter.setPen(QPen(kShare, 2));
    painter.drawLine(second, 4 + line / 2, second + 14, 4 + line / 2);
    painter.setPen(Qt::black);
    painter.drawText(second + 18, 4 + metrics.ascent() - 2, QString::fromUtf8("Anteil richtig"));

    // The grid, the answers' scale on the left and the share's on the right.
    for (int i = 0; i <= 4; ++i) {
        const int y = plot.bottom() - plot.height() * i / 4;
        painter.setPen(kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRect(0, y - line / 2, plot.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(top * i / 4));
        painter.drawText(QRect(plot.right() + 4, y - line / 2, width() - plot.right() - 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString("%1 %").arg(25 * i));
    }

    const double slot = static_cast<double>(plot.width()) / static_cast<double>(shown.size());
    QPainterPath share;
    bool started = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const practice::DayTally& day = shown[i];
        const double x = plot.left() + slot * static_cast<double>(i);
        // Days without answers get neither bar nor dot, which also avoids dividing by zero; the
        // line runs straight on to the next day that has some. With 20 answers, 5 of them right,
        // and a top of 20, the bar fills the plot and the dot sits a quarter of the way up.
        if (day.Answers > 0) {
            const double height = plot.height() * static_cast<double>(day.Answers) / top;
            painter.fillRect(QRectF(x + slot * 0.15, plot.bottom() - height, slot * 0.7, height), kBars);
            const QPointF point(x + slot / 2,
                                plot.bottom() - plot.height() * static_cast<double>(day.Right) / day.Answers);
            if (started) {
                share.lineTo(point);
            } else {
                share.moveTo(point);
                started = true;
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(kShare);
            painter.drawEllipse(point, 3, 3);
        }
        // A date every week, the last one today.
        if ((shown.size() - 1 - i) % 7 == 0) {
            // With 28 days these are the slots 6, 13, 20 and 27. The text box is centred on its
            // slot and may be wider than it.
            painter.setPen(Qt::darkGray);
            const QString date = DateOfDay(day.Day).toString("dd.MM.");
            painter.drawText(
                QRectF(x + slot / 2 - 40, plot.bottom() + 4, 80, line), Qt::AlignHCenter | Qt::AlignTop, date);
        }
    }
    // The dots left the brush filled; without this reset the path and the frame would be painted
    // as solid areas. The line is drawn after the loop so that no bar covers it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShare, 2));
    painter.drawPath(share);
    painter.setPen(QColor(0xB0, 0xB0, 0xB0));
    painter.drawRect(plot);
    if (most == 0) {
        painter.setPen(Qt::darkGray);
        painter.drawText(plot, Qt::AlignCenter, QString::fromUtf8("Noch keine Antworten in diesen vier Wochen"));
    }
}
