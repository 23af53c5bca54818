/*
 * Paints the whole group box itself, first the etched frame with a gap for the caption, then the
 * caption in that gap.
 */
#include "group_box.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace toolkit {

namespace {

constexpr int kCaptionLeft = 8;  // where the caption interrupts the top line
constexpr int kCaptionGap = 2;   // blank on either side of the caption

}  // namespace

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap, metrics.height());

    painter.save();
    // The clip applies to the frame alone; without the restore below, the caption would be cut
    // away too.
    painter.setClipRegion(QRegion(rect()) - caption);
    // With a caption 16 pixels high, the top line lies at y = 8.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    painter.restore();

    style()->drawItemText(&painter,
                          caption,
                          Qt::AlignCenter | Qt::TextShowMnemonic,
                          palette(),
                          isEnabled(),
                          title(),
                          QPalette::WindowText);
}

}  // namespace toolkit
