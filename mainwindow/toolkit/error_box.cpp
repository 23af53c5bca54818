/*
 * Turns an exception's message, read as UTF-8, into a critical message box, which ShowException
 * runs until it is dismissed.
 */
#include "error_box.h"

#include <QApplication>

namespace toolkit {

QString ErrorBoxText(const std::exception& e) {
    QString text = QString::fromUtf8(e.what());
    // An empty message becomes a lone full stop.
    if (!text.endsWith('.')) text += '.';
    return text;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const std::exception& e, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(e), QMessageBox::Ok, parent);
    return box;
}

void ShowException(const std::exception& e, QWidget* parent) { MakeErrorBox(e, parent)->exec(); }

}  // namespace toolkit
