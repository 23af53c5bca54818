#include "qt_font_platform.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QLocale>
#include <QResource>

namespace toolkit {

// Like the screen's font list of a desktop toolkit: built on first use and
// kept, so fonts registered afterwards never show up in it.
const std::vector<std::string>& QtFontPlatform::ScreenFonts() {
    static const std::vector<std::string> families = [] {
        std::vector<std::string> list;
        for (const QString& family : QFontDatabase::families()) list.push_back(family.toStdString());
        return list;
    }();
    return families;
}

// Resources live at ":/TYPE/NAME" in German; names are stored in upper case,
// so a name asked for in any case is looked up in upper case.
std::vector<unsigned char> QtFontPlatform::ReadResource(const std::string& type, const std::string& name) {
    const QString path = QString(":/%1/%2").arg(QString::fromStdString(type), QString::fromStdString(name).toUpper());
    const QResource resource(path, QLocale(QLocale::German, QLocale::Germany));
    if (!resource.isValid()) throw displayfonts::ResourceNotFound(name);
    const QByteArray data = resource.uncompressedData();
    return std::vector<unsigned char>(data.begin(), data.end());
}

// Qt numbers application fonts from 0 and answers -1 on failure; the handle
// is that number plus one, so that 0 means failure.
displayfonts::FontHandle QtFontPlatform::AddFontMemResource(const std::vector<unsigned char>& data) {
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return id < 0 ? 0 : static_cast<displayfonts::FontHandle>(id) + 1;
}

void QtFontPlatform::RemoveFontMemResource(displayfonts::FontHandle handle) {
    if (handle != 0) QFontDatabase::removeApplicationFont(static_cast<int>(handle - 1));
}

}  // namespace toolkit
