#include "listing_save.h"

#include <QFileInfo>
#include <QSaveFile>

#include <string>

namespace {

constexpr std::size_t kBlock = 1 << 16;

// The rows in `format`, handed to `flush` in blocks of about kBlock bytes.
template <typename Flush>
void WriteRows(const ListedRows& rows, row_formats::Format format, Flush&& flush) {
    row_formats::RowWriter writer(format);
    std::string out;
    out.reserve(2 * kBlock);
    writer.Begin(out);
    for (int row = 0, count = rows.Count(); row < count; ++row) {
        const QByteArray words = rows.Letters(row).toUtf8();
        writer.Row(out, rows.Numeral(row), std::string_view(words.constData(), static_cast<std::size_t>(words.size())));
        if (out.size() >= kBlock) {
            if (!flush(out)) return;
            out.clear();
        }
    }
    writer.End(out);
    flush(out);
}

}  // namespace

std::optional<QString> SaveListing(const ListedRows& rows, const QString& path, row_formats::Format format) {
    // Only a file is replaced: the temporary file would otherwise take the
    // place of a folder, a device or a pipe of that name (where the user may
    // write into its folder, as root may into /dev).
    const QFileInfo target(path);
    if (target.isDir()) return QString("Das ist ein Ordner");
    if (target.exists() && !target.isFile()) {
        return QString::fromUtf8(
            "Das ist keine gew\xC3\xB6hnliche Datei, sondern ein Ger\xC3\xA4t, eine Pipe oder ein Socket");
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);  // never write into the target itself
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    WriteRows(rows, format, [&file](const std::string& block) {
        return file.write(block.data(), static_cast<qint64>(block.size())) == static_cast<qint64>(block.size());
    });
    // A failed write leaves the file in error, and commit then discards it.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

QString ListingText(const ListedRows& rows) {
    std::string all;
    WriteRows(rows, row_formats::Format::Text, [&all](const std::string& block) {
        all += block;
        return true;
    });
    return QString::fromUtf8(all.data(), static_cast<qsizetype>(all.size()));
}
