// A group box drawn the classic desktop way: an etched frame whose top line
// runs through the middle of the caption. The items below the caption then
// keep clear of the frame; Qt's Fusion style puts the caption above the
// frame, whose top line then crosses the first item.
#pragma once

#include <QGroupBox>

namespace toolkit {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace toolkit
