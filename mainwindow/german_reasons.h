// The reasons that the libraries below the window give in English (the C
// library's error texts, the sound libraries', espeak-ng's and those of the
// program's own speech layer), in German, so that every message the window
// shows is German throughout.
#pragma once

#include <QString>

#include <string_view>

struct GermanReason {
    QString Text;     // in German where Translated; else the reason as it was given
    bool Translated;  // whether the reason was known
};

// A reason of several pieces ("espeak-ng failed: Permission denied") is
// translated piece by piece; Translated only when every piece was known.
GermanReason InGerman(std::string_view reason);
GermanReason InGerman(const QString& reason);
