// The window manager's frame around a window, from the window's outer and
// inner rectangles as Qt reports them.
#pragma once

#include <QMargins>
#include <QRect>

// The frame's width on each side; none (null margins) when the outer
// rectangle does not enclose the inner one, as Qt may report for a moment
// while the window manager frames the window ("0,0 0x1" around a window of
// 837 x 486): such a frame is not yet known.
inline QMargins WindowFrame(const QRect& outer, const QRect& inner) {
    const QMargins frame(inner.left() - outer.left(),
                         inner.top() - outer.top(),
                         outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}
