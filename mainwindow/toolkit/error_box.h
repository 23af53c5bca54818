// The default error box: an exception that leaves an event handler is shown
// with an error icon, an OK button and the application's title.
#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>
#include <memory>

namespace toolkit {

// The text of the box: the message with a full stop added unless it ends in one.
QString ErrorBoxText(const std::exception& e);
std::unique_ptr<QMessageBox> MakeErrorBox(const std::exception& e, QWidget* parent = nullptr);
// Shows the box modally.
void ShowException(const std::exception& e, QWidget* parent = nullptr);

}  // namespace toolkit
