// Qt's own texts in the window (the edits' context menu, the standard
// buttons of message boxes) in German, like the program's texts. They come
// from the translations Qt ships (Debian: qt6-translations-l10n).
#pragma once

class QCoreApplication;

namespace toolkit {

// Installs Qt's German translations into the application; false when they
// are not installed on this system (Qt's texts then stay English).
bool InstallGermanQtTexts(QCoreApplication& application);

}  // namespace toolkit
