// What can be done with a listing besides looking at it: the context menu of
// both lists with "Kopieren", "Alles kopieren", "Speichern unter...",
// "Drucken..." and "Vorlesen", their shortcuts, and the work behind them;
// and the entry of the practice dialog (with Ctrl+U), which the form opens.
//
// The shortcuts of "Alles kopieren", "Speichern unter...", "Drucken..." and
// practice work anywhere in the window; Ctrl+C copies the list's row in a list and
// the edit's text in an edit. The save and print dialogs start where the last
// ones ended (folder, file type, printer and page), and the keyboard focus
// returns to where it was when a dialog closes.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPageLayout>
#include <QPrinter>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "listed_rows.h"
#include "row_formats.h"
#include "speaker.h"

class QAction;
class QMenu;
class QWidget;

class ListingActions : public QObject {
    Q_OBJECT
public:
    // `listedPosition` gives the language of the rows now in the lists.
    ListingActions(QWidget* window, toolkit::ListBox* numerals, toolkit::ListBox* words,
                   std::function<std::size_t()> listedPosition);
    ~ListingActions() override;

    QMenu* Menu() const { return menu_; }
    QAction* CopyAction;
    QAction* CopyAllAction;
    QAction* SaveAction;
    QAction* PrintAction;
    QAction* SpeakAction;
    // Practice of the checked language; its shortcut works in the whole window.
    QAction* PracticeAction;

    // Opens the menu for `list` at `pos` (the list's viewport coordinates),
    // with the items that fit its state enabled.
    void ShowMenu(toolkit::ListBox* list, const QPoint& pos);
    // Enables the items for the state of `list`; Vorlesen shows in its
    // tooltip why it is off.
    void UpdateItems(const toolkit::ListBox* list);

    void CopyAll();
    void SaveAs();
    // Writes the rows; on failure shows the error box and returns false.
    bool SaveTo(const QString& path, row_formats::Format format);
    void Print();
    // Prints on a thread of its own, so that the window stays responsive;
    // the error box reports a failure. The rows are taken at once: all of
    // them, or the selected row where the printer's range is the selection.
    void PrintInBackground(std::unique_ptr<QPrinter> printer);
    bool Printing() const { return printThread_.joinable(); }
    // Speaks the selected row in the background; a second call stops the first.
    void Speak();

    // Where "Speichern unter..." asks for the file: a file dialog unless replaced.
    struct SaveTarget {
        QString Path;
        row_formats::Format Format;
    };
    std::function<std::optional<SaveTarget>()> ChooseSaveTarget;
    // Where "Drucken..." asks for the printer and its settings, given a
    // printer set up as the last print ended: the print dialog unless
    // replaced; false when the user cancelled. `canPrintSelection` when a row
    // is selected.
    std::function<bool(QPrinter& printer, bool canPrintSelection)> ChoosePrintSettings;
    // The sound output that speech plays through (the system's unless replaced).
    void SetAudioOutput(speech::Speaker::OutputFactory factory);
    bool Speaking() const { return speaker_->Speaking(); }

private:
    ListedRows Rows() const;
    int SelectedRow() const;
    std::optional<SaveTarget> AskForSaveTarget();
    bool AskForPrintSettings(QPrinter& printer, bool canPrintSelection);
    void Report(QMessageBox::Icon icon, const QString& text, const QString& details = {});
    void PrintFinished(bool printed);

    QWidget* window_;
    toolkit::ListBox* numerals_;
    toolkit::ListBox* words_;
    std::function<std::size_t()> listedPosition_;
    toolkit::ListBox* menuList_;  // the list whose menu was opened last
    QMenu* menu_;
    std::unique_ptr<speech::Speaker> speaker_;
    std::thread printThread_;
    std::atomic<bool> cancelPrint_ = false;

    // Where the last save and print ended, for the next dialog.
    QString saveFolder_;
    std::size_t saveFormat_ = 0;  // of row_formats::kSaveFormats
    struct PrintSettings {
        QString PrinterName;
        QPrinter::OutputFormat OutputFormat = QPrinter::NativeFormat;
        QString Folder;  // of the last file printed to
        QPageLayout Layout;
        QPrinter::ColorMode ColorMode = QPrinter::Color;
        QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    };
    std::optional<PrintSettings> printSettings_;
};
