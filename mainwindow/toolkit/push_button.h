// A push button that shows a focus frame inside its face while it has the
// keyboard focus. (Qt's Fusion style draws a default button the same with
// and without the focus.)
#pragma once

#include <QPushButton>

namespace toolkit {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace toolkit
