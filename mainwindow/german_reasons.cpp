/*
 * Turns an English failure reason into German text for display, together with a flag telling
 * whether it was understood to the end. A reason is first looked up whole in a table that the
 * first call builds from the fixed texts here and the C library's own messages. If that fails, a
 * known beginning is translated and the remainder goes through the same function again, so nested
 * reasons are peeled from the left. What nothing matches comes back as it was given, and the
 * innermost piece's flag is handed up unchanged through the outer ones.
 */
#include "german_reasons.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

// One English text with its German counterpart. The English side is compared byte for byte,
// including case and, in kPrefixes, the trailing space, so an edit there stops the match.
struct Text {
    const char* English;
    // A hex escape swallows every hex digit after it, so a literal is split where a letter from a
    // to f follows one: "\xC3\xBC" "bergehend" keeps the b out of the escape.
    const char* German;  // UTF-8
};

// The C library's error texts, by error number; the English text of each is
// taken from the C library itself.
const std::pair<int, const char*> kErrnoTexts[] = {
    {EPERM, "Der Vorgang ist nicht erlaubt"},
    {ENOENT, "Die Datei oder der Ordner existiert nicht"},
    {ESRCH, "Der Prozess existiert nicht"},
    {EINTR, "Der Systemaufruf wurde unterbrochen"},
    {EIO, "Fehler bei der Ein- oder Ausgabe"},
    {ENXIO, "Das Ger\xC3\xA4t oder die Adresse existiert nicht"},
    {E2BIG, "Die Liste der Argumente ist zu lang"},
    {ENOEXEC, "Das Programm hat ein ung\xC3\xBCltiges Format"},
    {EBADF, "Ung\xC3\xBCltiger Dateideskriptor"},
    {ECHILD, "Es gibt keine Kindprozesse"},
    {EAGAIN,
     "Die Ressource ist vor\xC3\xBC" "bergehend nicht verf\xC3\xBCgbar"},
    {ENOMEM, "Es ist nicht genug Speicher frei"},
    {EACCES, "Zugriff verweigert"},
    {EFAULT, "Ung\xC3\xBCltige Adresse"},
    {ENOTBLK, "Ein Blockger\xC3\xA4t wird ben\xC3\xB6tigt"},
    {EBUSY, "Das Ger\xC3\xA4t oder die Ressource ist belegt"},
    {EEXIST, "Die Datei existiert bereits"},
    {EXDEV,
     "Eine Verkn\xC3\xBCpfung \xC3\xBC" "ber Ger\xC3\xA4tegrenzen hinweg ist nicht m\xC3\xB6glich"},
    {ENODEV, "Das Ger\xC3\xA4t existiert nicht"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {EISDIR, "Das ist ein Ordner"},
    {EINVAL, "Ung\xC3\xBCltiges Argument"},
    {ENFILE,
     "Im System sind zu viele Dateien ge\xC3\xB6" "ffnet"},
    {EMFILE,
     "Zu viele ge\xC3\xB6" "ffnete Dateien"},
    {ENOTTY, "Unpassender Steuerbefehl f\xC3\xBCr das Ger\xC3\xA4t"},
    {ETXTBSY, "Die Programmdatei ist in Benutzung"},
    {EFBIG, "Die Datei ist zu gro\xC3\x9F"},
    {ENOSPC, "Auf dem Datentr\xC3\xA4ger ist kein Platz mehr frei"},
    {ESPIPE, "Unzul\xC3\xA4ssiges Positionieren"},
    {EROFS, "Das Dateisystem kann nur gelesen werden"},
    {EMLINK, "Zu viele Verkn\xC3\xBCpfungen"},
    {EPIPE, "Die Verbindung wurde unterbrochen"},
    {ERANGE,
     "Das Ergebnis liegt au\xC3\x9F" "erhalb des Wertebereichs"},
    {EDEADLK, "Eine Verklemmung wurde vermieden"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ENOLCK, "Es sind keine Sperren verf\xC3\xBCgbar"},
    {ENOSYS, "Die Funktion ist nicht verf\xC3\xBCgbar"},
    {ENOTEMPTY, "Der Ordner ist nicht leer"},
    {ELOOP, "Zu viele Ebenen symbolischer Verkn\xC3\xBCpfungen"},
    {ENODATA, "Es sind keine Daten verf\xC3\xBCgbar"},
    {EPROTO, "Protokollfehler"},
    {EOVERFLOW, "Der Wert ist zu gro\xC3\x9F f\xC3\xBCr den Datentyp"},
    {EILSEQ, "Ung\xC3\xBCltiges oder unvollst\xC3\xA4ndiges Zeichen"},
    {EOPNOTSUPP, "Der Vorgang wird nicht unterst\xC3\xBCtzt"},
    {ENETDOWN, "Das Netzwerk ist nicht in Betrieb"},
    {ENETUNREACH, "Das Netzwerk ist nicht erreichbar"},
    {ECONNABORTED, "Die Verbindung wurde abgebrochen"},
    {ECONNRESET,
     "Die Verbindung wurde von der Gegenseite zur\xC3\xBC" "ckgesetzt"},
    {ENOBUFS, "Es ist kein Pufferspeicher verf\xC3\xBCgbar"},
    {ENOTCONN, "Es besteht keine Verbindung"},
    {ETIMEDOUT,
     "Zeit\xC3\xBC" "berschreitung der Verbindung"},
    {ECONNREFUSED, "Die Verbindung wurde abgelehnt"},
    {EHOSTDOWN, "Der Rechner ist nicht in Betrieb"},
    {EHOSTUNREACH, "Der Rechner ist nicht erreichbar"},
    {ESTALE, "Der Dateizugriff ist nicht mehr g\xC3\xBCltig"},
    {EDQUOT, "Das Speicherkontingent ist ersch\xC3\xB6pft"},
    {ENOMEDIUM, "Es ist kein Datentr\xC3\xA4ger eingelegt"},
    {ECANCELED, "Der Vorgang wurde abgebrochen"},
};

// Fixed texts of the sound libraries (PulseAudio's, ALSA's), espeak-ng's,
// Qt's own where its translation is missing, and the program's speech layer.
const Text kTexts[] = {
    {"this machine has no sound device and no sound server",
     "Dieser Rechner hat weder ein Tonger\xC3\xA4t noch einen Tonserver"},
    {"no sound system was found", "Es wurde kein Tonsystem gefunden"},
    {"no sound output is configured", "Es ist keine Tonausgabe eingerichtet"},
    {"Access denied", "Zugriff verweigert"},
    {"Unknown command", "Unbekannter Befehl"},
    {"Entity exists", "Das Objekt existiert bereits"},
    {"No such entity", "Das Objekt existiert nicht"},
    {"Timeout",
     "Zeit\xC3\xBC" "berschreitung"},
    {"No authentication key", "Es fehlt der Schl\xC3\xBCssel zur Anmeldung"},
    {"Internal error", "Interner Fehler"},
    {"Connection terminated", "Die Verbindung wurde beendet"},
    {"Entity killed", "Das Objekt wurde beendet"},
    {"Invalid server", "Ung\xC3\xBCltiger Server"},
    {"Module initialization failed", "Ein Modul konnte nicht gestartet werden"},
    {"Bad state", "Ung\xC3\xBCltiger Zustand"},
    {"No data", "Keine Daten"},
    {"Incompatible protocol version", "Die Protokollversion passt nicht"},
    {"Too large", "Zu gro\xC3\x9F"},
    {"Not supported", "Nicht unterst\xC3\xBCtzt"},
    {"Unknown error code", "Unbekannter Fehlercode"},
    {"No such extension", "Die Erweiterung existiert nicht"},
    {"Obsolete functionality", "Veraltete Funktion"},
    {"Missing implementation", "Nicht umgesetzt"},
    {"Client forked", "Der Prozess hat sich geteilt"},
    {"Input/Output error", "Fehler bei der Ein- oder Ausgabe"},
    {"Sound protocol is not compatible", "Das Tonprotokoll passt nicht"},
    {"Compile error",
     "\xC3\x9C" "bersetzungsfehler"},
    {"Wrong version of espeak-ng-data", "Die Sprachdaten espeak-ng-data haben die falsche Version"},
    {"The FIFO buffer is full", "Der Puffer ist voll"},
    {"The espeak-ng library has not been initialized", "Die Bibliothek espeak-ng wurde nicht gestartet"},
    {"Cannot initialize the audio device", "Das Tonger\xC3\xA4t kann nicht gestartet werden"},
    {"The specified espeak-ng voice does not exist", "Diese Stimme hat espeak-ng nicht"},
    {"Could not load the mbrola.dll file", "Die Datei mbrola.dll konnte nicht geladen werden"},
    {"Could not load the specified mbrola voice file", "Die mbrola-Stimme konnte nicht geladen werden"},
    {"The event buffer is full", "Der Ereignispuffer ist voll"},
    {"The requested functionality has not been built into espeak-ng",
     "Diese Funktion ist in espeak-ng nicht eingebaut"},
    {"The phoneme file is not in a supported format", "Die Lautdatei hat kein unterst\xC3\xBCtztes Format"},
    {"The spectral file does not contain any frame data", "Die Spektraldatei enth\xC3\xA4lt keine Daten"},
    {"The phoneme manifest file does not contain any phonemes", "Das Lautverzeichnis enth\xC3\xA4lt keine Laute"},
    {"The phoneme feature is not recognised", "Das Lautmerkmal ist unbekannt"},
    {"The text encoding is not supported", "Die Textkodierung wird nicht unterst\xC3\xBCtzt"},
    {"Filename refers to a directory", "Der Dateiname bezeichnet einen Ordner"},
    {"Writing canceled by application", "Das Schreiben wurde abgebrochen"},
    {"Partial write. Partition full?", "Die Datei wurde nur zum Teil geschrieben. Ist der Datentr\xC3\xA4ger voll?"},
    {"Unknown error", "Unbekannter Fehler"},
};

// Texts that begin a longer reason: the rest is a reason of its own.
const Text kPrefixes[] = {
    {"espeak-ng cannot start: ", "Die Sprachausgabe espeak-ng kann nicht starten: "},
    {"espeak-ng cannot synthesise: ", "Die Sprachausgabe espeak-ng kann nicht sprechen: "},
    {"espeak-ng failed: ", "Die Sprachausgabe espeak-ng ist gescheitert: "},
    {"Unknown error ", "Unbekannter Fehler "},
    {"Unspecified error ", "Nicht n\xC3\xA4her bestimmter Fehler "},
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Every English text known, with its German one.
const std::map<std::string, QString, std::less<>>& Known() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. std::less<> lets find take a string_view without first making a std::string.
    static const std::map<std::string, QString, std::less<>> known = [] {
        std::map<std::string, QString, std::less<>> texts;
        // These go in first, and emplace leaves an existing key alone, so a fixed text wins over a
        // C library message of the same wording.
        for (const Text& t : kTexts) texts.emplace(t.English, Utf8(t.German));
        // The C library's own English texts, whatever the program's locale.
        if (locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
            // The German texts by error number, because the loop below runs over numbers and has
            // to look each one up.
            std::map<int, QString> german;
            for (const auto& [number, text] : kErrnoTexts) german.emplace(number, Utf8(text));
            // Starts at 1 because 0 stands for success. The macros' numbers differ between
            // platforms, so the range is simply tried through.
            for (int number = 1; number < 256; ++number) {
                // Copied into a string at once, since a later strerror_l call may reuse its
                // buffer.
                const std::string english = strerror_l(number, c);
                // A number without a message of its own is left out of the table; InGerman handles
                // such a text through the "Unknown error " prefix and keeps the number.
                if (english.starts_with("Unknown error")) continue;
                const auto found = german.find(number);
                // A message lacking a German text still becomes German by its number: on Linux
                // ENOTSOCK, which kErrnoTexts does not list, gives "Fehler Nr. 88 des
                // Betriebssystems". It then counts as translated. Where two numbers share one
                // message, the lower one stays.
                texts.emplace(english,
                              found != german.end()
                                  ? found->second
                                  : QString::fromUtf8("Fehler Nr. %1 des Betriebssystems").arg(number));
            }
            // Reached only when newlocale succeeded; without that locale the table holds just the
            // fixed texts.
            freelocale(c);
        }
        return texts;
    }();
    return known;
}

}  // namespace

// Tries the whole text, then the prefixes, then the voice pattern, then gives up. Each recursive
// call gets a strictly shorter piece, so the recursion ends.
GermanReason InGerman(std::string_view reason) {
    const auto& known = Known();
    // The whole text has to be tried before the prefixes: "Unknown error code" also begins with
    // "Unknown error ", and would otherwise leave "code" over as an untranslated rest.
    if (const auto found = known.find(reason); found != known.end()) return {found->second, true};
    for (const Text& prefix : kPrefixes) {
        const std::string_view english(prefix.English);
        if (!reason.starts_with(english)) continue;
        GermanReason rest = InGerman(reason.substr(english.size()));
        // The prefix itself is known, so the rest alone decides the flag. With nothing after the
        // prefix the rest is empty and the result counts as untranslated.
        return {Utf8(prefix.German) + rest.Text, rest.Translated};
    }
    // espeak-ng names the voice it lacks: 'espeak-ng has no voice "xy": ...'.
    constexpr std::string_view kNoVoice = "espeak-ng has no voice \"";
    // Both the opening words and the closing quote with colon and space must be there; otherwise
    // the text falls through to the untranslated case.
    if (const std::size_t end = reason.find("\": "); reason.starts_with(kNoVoice) && end != std::string_view::npos) {
        const std::string_view voice = reason.substr(kNoVoice.size(), end - kNoVoice.size());
        // The 3 skips the quote, the colon and the space. For 'espeak-ng has no voice "xy": No
        // data' the name starts at 23, end is 25, and the rest from 28 becomes "Keine Daten".
        GermanReason rest = InGerman(reason.substr(end + 3));
        // The name is filled in before the rest is appended, so a percent sign in the rest is
        // never taken for a placeholder. The escapes are the German quotation marks.
        return {QString::fromUtf8("Die Sprachausgabe espeak-ng hat keine Stimme \xE2\x80\x9E%1\xE2\x80\x9C: ")
                        .arg(QString::fromUtf8(voice.data(), static_cast<qsizetype>(voice.size()))) +
                    rest.Text,
                rest.Translated};
    }
    const QString text = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
    // What is left of a longer reason may be a number alone ("Unknown error 4096").
    const bool number = !reason.empty() &&
                        reason.find_first_not_of("0123456789abcdefxABCDEF") == std::string_view::npos;
    // A number needs no translation, so it counts as known: "Unknown error 4096" becomes
    // "Unbekannter Fehler 4096" with the flag true. The x and the letters admit hexadecimal such
    // as 0x1F. The empty check above is needed because find_first_not_of returns npos for an empty
    // text too.
    return {text, number};
}

// The bytes stay in a named variable because the string_view only points at them and must not
// outlive them; the result holds its own text.
GermanReason InGerman(const QString& reason) {
    const QByteArray utf8 = reason.toUtf8();
    return InGerman(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
