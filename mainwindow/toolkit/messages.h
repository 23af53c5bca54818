// The list messages that the form's replacement window procedures react to,
// with the numbers a list box of the classic desktop toolkit uses for them.
#pragma once

class QEvent;
class QObject;

namespace toolkit {

inline constexpr unsigned WM_VSCROLL = 277;     // an action of the vertical scroll bar
inline constexpr unsigned WM_MOUSEWHEEL = 522;  // a mouse-wheel turn over the list
inline constexpr unsigned WM_OTHER = 0;         // anything else the list receives

// One event as it passes through a list's window procedure.
struct TMessage {
    unsigned Msg = WM_OTHER;
    QEvent* Event = nullptr;
    QObject* Receiver = nullptr;  // the list's viewport or its scroll bar
    bool Result = false;          // true when the default handling consumed the event
};

}  // namespace toolkit
