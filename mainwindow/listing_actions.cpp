/*
 * Connects the menu and shortcuts of the two lists to copying, saving, printing and speaking rows.
 * Handlers read the rows through Rows() when they run, and SelectedRow() takes the row from
 * menuList_, the list last focused or last opened for its menu. Saving runs in the window's
 * thread, while printing copies the rows first and then works in printThread_. The print and
 * speech threads hand their outcome back through queued calls, so that message boxes open in the
 * window's thread. What the user accepted in a save or print dialog stays in members for the next
 * one.
 */
#include "listing_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>

#include <charconv>

#include "german_reasons.h"
#include "listing_print.h"
#include "listing_save.h"
#include "numberwords/language_table.h"
#include "save_formats.h"
#include "voices.h"

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Text, UTF-8 (*.txt)"
QString SaveFilter(const row_formats::SaveFormat& format) {
    // AskForSaveTarget finds the format again by comparing this whole string, so the text given to
    // the dialog and the text searched for must both come from here.
    return Utf8(format.Label) + " (*." + Utf8(format.Suffix) + ")";
}

QAction* MakeAction(QObject* parent, const char* text, const QKeySequence& keys, Qt::ShortcutContext context) {
    auto* action = new QAction(QString::fromUtf8(text), parent);
    action->setShortcut(keys);
    action->setShortcutContext(context);
    return action;
}

// Gives the keyboard focus back to the widget that had it once a dialog has
// closed. Under a window manager, a dialog closed from inside another one
// (the file dialog's question whether to overwrite) can leave no window with
// the focus, and the keys typed next would go nowhere; the window manager
// may also still be busy with the closed dialog, so the window asks for the
// focus once more a moment later.
class FocusReturn {
public:
    // The focused widget is noted here, so the object has to be made before the dialog opens. The
    // QPointers turn null if the window or widget is deleted meanwhile.
    explicit FocusReturn(QWidget* window) : window_(window), widget_(QApplication::focusWidget()) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn() {
        Restore(window_, widget_);
        // The lambda copies both pointers because this object is gone when the timer fires. With
        // the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(100, window_, [window = window_, widget = widget_] { Restore(window, widget); });
    }

private:
    static void Restore(QWidget* window, const QPointer<QWidget>& widget) {
        // Another dialog or menu may be open by now. After a failed save, for example, the error
        // box opens within the 100 ms, and the late call must not pull the focus out of it.
        if (window == nullptr || !window->isVisible() || QApplication::activeModalWidget() != nullptr ||
            QApplication::activePopupWidget() != nullptr) {
            return;
        }
        if (QApplication::activeWindow() != window) window->activateWindow();
        // A widget that has moved to another window, or has the focus already, is left alone.
        if (widget != nullptr && widget->window() == window && QApplication::focusWidget() != widget) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }
    QPointer<QWidget> window_;
    QPointer<QWidget> widget_;
};

// A proposed file name: "Zifferlinge-en-1-25000".
QString BaseName(const ListedRows& rows) {
    const QString code = QString::fromLatin1(numberwords::LanguageCode(rows.Position).data(),
                                             static_cast<qsizetype>(numberwords::LanguageCode(rows.Position).size()));
    // Without rows there is no first or last numeral to read, so the name ends with the code.
    if (rows.Count() == 0) return "Zifferlinge-" + code;
    const auto numeral = [&](int row) {
        return QString::fromLatin1(rows.Numeral(row).data(), rows.Numeral(row).size());
    };
    // A single row gives its numeral twice: row 7 in "en" becomes "Zifferlinge-en-7-7".
    return QString("Zifferlinge-%1-%2-%3").arg(code, numeral(0), numeral(rows.Count() - 1));
}

}  // namespace

// menuList_ starts as the words list, so that SelectedRow() and the copy item have a list to ask
// before either list was focused.
ListingActions::ListingActions(QWidget* window, toolkit::ListBox* numerals, toolkit::ListBox* words,
                               std::function<std::size_t()> listedPosition)
    : QObject(window),
      window_(window),
      numerals_(numerals),
      words_(words),
      listedPosition_(std::move(listedPosition)),
      menuList_(words),
      menu_(new QMenu(window)) {
    // Speak() and Speaking() use speaker_ without a null check, so it has to exist from the start.
    SetAudioOutput(speech::MakeSystemAudioOutput);
    // Ctrl+C is the list's own key (an edit copies its text with it); the
    // others are the window's.
    CopyAction = MakeAction(this, "&Kopieren", QKeySequence::Copy, Qt::WidgetShortcut);
    CopyAllAction = MakeAction(
        this, "&Alles kopieren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Qt::WindowShortcut);
    SaveAction = MakeAction(
        this, "&Speichern unter...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Qt::WindowShortcut);
    PrintAction = MakeAction(this, "&Drucken...", QKeySequence::Print, Qt::WindowShortcut);
    SpeakAction = MakeAction(this, "&Vorlesen", QKeySequence(), Qt::WidgetShortcut);
    // The literal is split after \x9C because a hex escape takes in all hex digits that follow,
    // and the "be" of "ben" would count as two more.
    PracticeAction = MakeAction(this, "&\xC3\x9C" "ben...", QKeySequence(Qt::CTRL | Qt::Key_U), Qt::WindowShortcut);
    menu_->addAction(CopyAction);
    menu_->addAction(CopyAllAction);
    menu_->addSeparator();
    menu_->addAction(SaveAction);
    menu_->addAction(PrintAction);
    menu_->addSeparator();
    menu_->addAction(SpeakAction);
    menu_->addSeparator();
    menu_->addAction(PracticeAction);
    // A QMenu hides its items' tooltips by default, and UpdateItems() explains there why speaking
    // is off.
    menu_->setToolTipsVisible(true);

    connect(CopyAction, &QAction::triggered, this, [this] {
        if (menuList_->OnCopy) menuList_->OnCopy();  // as Ctrl+C in the list does
    });
    connect(CopyAllAction, &QAction::triggered, this, &ListingActions::CopyAll);
    connect(SaveAction, &QAction::triggered, this, &ListingActions::SaveAs);
    connect(PrintAction, &QAction::triggered, this, &ListingActions::Print);
    connect(SpeakAction, &QAction::triggered, this, &ListingActions::Speak);

    for (toolkit::ListBox* list : {numerals_, words_}) {
        // With this policy the list emits customContextMenuRequested instead of handling the menu
        // itself.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& pos) { ShowMenu(list, pos); });
    }
    // Being in a popup menu does not make a window shortcut work; the action must also belong to a
    // widget of the window. CopyAction stays out, so that Ctrl+C remains with the focused list or
    // edit.
    for (QAction* action : {CopyAllAction, SaveAction, PrintAction, PracticeAction}) window_->addAction(action);
    // A shortcut acts on the list that has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus moving anywhere else leaves menuList_ as it was, so a row can still be printed as
        // the selection after the focus went to a button or an edit.
        if (now == numerals_ || now == words_) menuList_ = static_cast<toolkit::ListBox*>(now);
    });
}

ListingActions::~ListingActions() {
    // The print thread uses this object and its flag, and destroying a joinable std::thread ends
    // the program, so it must be joined here. PrintListing looks at the flag before each page, so
    // the wait can last through the layout or the page in progress.
    cancelPrint_ = true;
    if (printThread_.joinable()) printThread_.join();
}

// The result points at the live lists and copies no rows. Work that outlasts the current call has
// to copy what it needs, as ListingForPrint does.
ListedRows ListingActions::Rows() const { return ListedRows{numerals_, words_, listedPosition_()}; }

int ListingActions::SelectedRow() const {
    // The lists can differ in length and a row counts only where both have it: index 9 with 10
    // words but 8 numerals gives -1. A negative index from the list passes through as "nothing
    // selected".
    const int row = menuList_->ItemIndex();
    return row < Rows().Count() ? row : -1;
}

void ListingActions::ShowMenu(toolkit::ListBox* list, const QPoint& pos) {
    // Set before the menu opens, because the copy and speak items later act on menuList_ and not
    // on an argument.
    menuList_ = list;
    UpdateItems(list);
    menu_->popup(list->viewport()->mapToGlobal(pos));
}

// A disabled action ignores its shortcut too, so the state set here also holds for the keys until
// the next call.
void ListingActions::UpdateItems(const toolkit::ListBox* list) {
    const bool hasRows = Rows().Count() > 0;
    const bool hasSelection = list->ItemIndex() >= 0 && hasRows;
    CopyAction->setEnabled(hasSelection);
    CopyAllAction->setEnabled(hasRows);
    SaveAction->setEnabled(hasRows);
    PrintAction->setEnabled(hasRows && !Printing());
    // An empty voice name means that the language cannot be spoken; the note then says why.
    const speech::Voice& voice = speech::VoiceFor(Rows().Position);
    SpeakAction->setEnabled(hasSelection && !voice.Name.empty());
    if (voice.Name.empty()) {
        SpeakAction->setToolTip(QString::fromUtf8(voice.Note.data(), static_cast<qsizetype>(voice.Note.size())));
    } else {
        SpeakAction->setToolTip(hasSelection ? QString() : QString::fromUtf8("Erst eine Zeile ausw\xC3\xA4hlen"));
    }
}

void ListingActions::CopyAll() {
    // Leaves the clipboard's old content in place when there is nothing to copy.
    if (Rows().Count() == 0) return;
    QApplication::clipboard()->setText(ListingText(Rows()));
}

// Blocks until the dialog closes. On cancel it returns nothing and leaves saveFolder_ and
// saveFormat_ as they were.
std::optional<ListingActions::SaveTarget> ListingActions::AskForSaveTarget() {
    const auto& formats = row_formats::kSaveFormats;
    QFileDialog dialog(window_, "Speichern unter");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const row_formats::SaveFormat& format : formats) filters << SaveFilter(format);
    dialog.setNameFilters(filters);
    // An unknown filter gives index -1, which is raised to 0, so the result stays a valid index
    // and means the first format.
    const auto formatOf = [filters](const QString& filter) {
        return static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(filter)));
    };
    // The name's ending follows the chosen filter.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, formatOf](const QString& filter) {
        const QString suffix = Utf8(row_formats::kSaveFormats[formatOf(filter)].Suffix);
        dialog.setDefaultSuffix(suffix);
        const QStringList typed = dialog.selectedFiles();
        // completeBaseName() drops just the last ending: "a.b.txt" becomes "a.b" and then gets the
        // new suffix.
        if (!typed.isEmpty()) dialog.selectFile(QFileInfo(typed.front()).completeBaseName() + '.' + suffix);
    });
    // Where the last save went, in the format it had.
    dialog.setDirectory(saveFolder_.isEmpty() || !QFileInfo(saveFolder_).isDir() ? QDir::homePath() : saveFolder_);
    // The filter, the default suffix and the proposed name are set together from saveFormat_,
    // because the handler above answers a choice made by the user.
    dialog.selectNameFilter(filters[static_cast<qsizetype>(saveFormat_)]);
    dialog.setDefaultSuffix(Utf8(formats[saveFormat_].Suffix));
    dialog.selectFile(BaseName(Rows()) + '.' + Utf8(formats[saveFormat_].Suffix));
    // Has to stand before exec(), while the window's widget still has the focus.
    const FocusReturn focus(window_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    // A typed ending that names a format chooses it.
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    saveFormat_ = row_formats::SaveFormatForName(
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
        formatOf(dialog.selectedNameFilter()));
    // Remembered before anything is written, so after a failed save the next dialog still starts
    // in the chosen folder.
    saveFolder_ = QFileInfo(path).absolutePath();
    return SaveTarget{path, formats[saveFormat_].RowFormat};
}

void ListingActions::SaveAs() {
    if (Rows().Count() == 0) return;
    // A replaced chooser bypasses the remembered folder and format. An empty result means
    // cancelled and ends the save silently.
    const std::optional<SaveTarget> target = ChooseSaveTarget ? ChooseSaveTarget() : AskForSaveTarget();
    if (target) SaveTo(target->Path, target->Format);
}

bool ListingActions::SaveTo(const QString& path, row_formats::Format format) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty optional means success; otherwise it holds the reason. The wait cursor is taken off
    // before the box opens, since override cursors stack and each needs its own restore.
    const std::optional<QString> problem = SaveListing(Rows(), path, format);
    QApplication::restoreOverrideCursor();
    if (!problem) return true;
    // Both arguments go into one arg() call, so a path that itself contains "%2" is not mistaken
    // for the second placeholder.
    Report(QMessageBox::Critical,
           QString::fromUtf8("Die Datei \xE2\x80\x9E%1\xE2\x80\x9C konnte nicht gespeichert werden:\n%2.")
               .arg(QDir::toNativeSeparators(path), InGerman(*problem).Text));
    return false;
}

void ListingActions::Print() {
    // One print runs at a time. Printing() stays true until PrintFinished() has joined the thread.
    if (Rows().Count() == 0 || Printing()) return;
    // Held by pointer because it outlives this call: ownership moves on to the print thread.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(BaseName(Rows()));
    const QString fileName = BaseName(Rows()) + ".pdf";
    if (printSettings_) {
        // As the last print ended.
        const PrintSettings& last = *printSettings_;
        printer->setOutputFormat(last.OutputFormat);
        // A valid printer name switches a QPrinter to native output, so it is set only where that
        // is the format wanted.
        if (last.OutputFormat == QPrinter::NativeFormat) printer->setPrinterName(last.PrinterName);
        printer->setPageLayout(last.Layout);
        printer->setColorMode(last.ColorMode);
        printer->setDuplex(last.Duplex);
        // The folder may have been removed since, and then the home directory takes its place. The
        // file name is made anew from the rows now listed.
        const QString folder = QFileInfo(last.Folder).isDir() ? last.Folder : QDir::homePath();
        printer->setOutputFileName(last.OutputFormat == QPrinter::PdfFormat ? QDir(folder).filePath(fileName)
                                                                            : QString());
    } else {
        printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Without a printer the dialog offers printing to a PDF file, proposed here.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir::home().filePath(fileName));
        }
    }
    const bool canPrintSelection = SelectedRow() >= 0;
    const bool accepted = ChoosePrintSettings ? ChoosePrintSettings(*printer, canPrintSelection)
                                              : AskForPrintSettings(*printer, canPrintSelection);
    if (!accepted) return;
    // Kept as soon as the dialog is accepted, whether or not the printing then succeeds. The print
    // range is not among the settings.
    PrintSettings settings;
    settings.OutputFormat = printer->outputFormat();
    settings.PrinterName = printer->printerName();
    // The file name is empty when the output goes to a printer, and so is the folder then.
    settings.Folder = printer->outputFileName().isEmpty() ? QString()
                                                          : QFileInfo(printer->outputFileName()).absolutePath();
    settings.Layout = printer->pageLayout();
    settings.ColorMode = printer->colorMode();
    settings.Duplex = printer->duplex();
    printSettings_ = settings;
    PrintInBackground(std::move(printer));
}

bool ListingActions::AskForPrintSettings(QPrinter& printer, bool canPrintSelection) {
    // The dialog writes the user's choices into `printer`, including the range that
    // PrintInBackground() reads.
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle("Drucken");
    dialog.setOption(QAbstractPrintDialog::PrintSelection, canPrintSelection);
    const FocusReturn focus(window_);
    return dialog.exec() == QDialog::Accepted;
}

void ListingActions::PrintInBackground(std::unique_ptr<QPrinter> printer) {
    // Assigning to a std::thread that is still joinable would end the program.
    if (Printing()) return;
    // Reset before the thread starts, since the thread reads it.
    cancelPrint_ = false;
    // The end row is exclusive: selected row 4 is passed as 4 and 5. If the range is the selection
    // but no row is selected, the whole listing is printed.
    const int selected = SelectedRow();
    PrintedListing listing = printer->printRange() == QPrinter::Selection && selected >= 0
                                 ? ListingForPrint(Rows(), selected, selected + 1)
                                 : ListingForPrint(Rows());
    // Painting onto a printer needs no widget: only taking the rows from
    // the lists happens here.
    printThread_ = std::thread([this, listing = std::move(listing), printer = std::move(printer)] {
        // The thread owns the listing and the printer through the captures; of this object it
        // reads just the atomic flag.
        const bool printed = PrintListing(listing, *printer, &cancelPrint_);
        // Queued to this object's thread, where the join and the message box belong. The call is
        // discarded if the object is destroyed before it runs.
        QMetaObject::invokeMethod(this, [this, printed] { PrintFinished(printed); }, Qt::QueuedConnection);
    });
}

void ListingActions::PrintFinished(bool printed) {
    // Posting this call was the thread's last step, so the join is brief. It also makes Printing()
    // false and so allows the next print.
    printThread_.join();
    // A cancelled print also comes back as false, but it is no failure to report.
    if (!printed && !cancelPrint_) Report(QMessageBox::Critical, "Die Liste konnte nicht gedruckt werden.");
}

namespace {

// The reason of a speech failure as the box says it: the German text, or,
// for a reason no German text is known for, that it is not known (the
// original goes behind the box's "Details" button).
QString SpeechReason(const GermanReason& reason) {
    return (reason.Translated ? reason.Text : Utf8("Die Ursache ist nicht n\xC3\xA4her bekannt")) + '.';
}

}  // namespace

void ListingActions::SetAudioOutput(speech::Speaker::OutputFactory factory) {
    // Replaces the whole speaker, so the callback below has to be set again on the new one.
    speaker_ = std::make_unique<speech::Speaker>(std::move(factory));
    // Set once, before anything is spoken: the speaking thread reads it.
    speaker_->OnFinished = [this](const std::string& error) {
        // An empty text means that no error occurred.
        if (error.empty()) return;
        // From the speaking thread into the window's.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                // Works on a copy of the text, because the reference given to the callback need
                // not last until the queued call runs.
                const GermanReason reason = InGerman(error);
                Report(QMessageBox::Warning,
                       "Das Vorlesen ist gescheitert.\n" + SpeechReason(reason),
                       reason.Translated ? QString() : QString::fromStdString(error));
            },
            Qt::QueuedConnection);
    };
}

void ListingActions::Speak() {
    const int row = SelectedRow();
    if (row < 0) return;
    const ListedRows rows = Rows();
    const speech::Voice& voice = speech::VoiceFor(rows.Position);
    // Checked here as well, because the item's enabled state may date from an earlier listing.
    if (voice.Name.empty()) return;
    const std::string_view numeral = rows.Numeral(row);
    std::int32_t n = 0;
    // Takes the length from the view, so no terminating null is needed. If the digits do not parse
    // or do not fit, n stays 0. The spoken text is built from this number, not from the words in
    // the row.
    std::from_chars(numeral.data(), numeral.data() + numeral.size(), n);

    // A problem known at once is returned here; one that arises while speaking arrives through
    // OnFinished.
    if (const auto problem = speaker_->Speak(std::string(voice.Name), speech::SpeechText(rows.Position, n))) {
        const GermanReason reason = InGerman(*problem);
        Report(
            QMessageBox::Warning,
            Utf8("Keine Tonausgabe verf\xC3\xBCgbar, die Zeile kann nicht vorgelesen werden.\n") + SpeechReason(reason),
            reason.Translated ? QString() : QString::fromStdString(*problem));
    }
}

// `details`, where given, is shown behind the box's "Details" button.
void ListingActions::Report(QMessageBox::Icon icon, const QString& text, const QString& details) {
    // On the heap because open() returns at once; the box deletes itself when closed.
    auto* box = new QMessageBox(icon, QApplication::applicationName(), text, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The prefix names the sound output because the speech reports are the callers that pass
    // details.
    if (!details.isEmpty()) box->setDetailedText(Utf8("Meldung der Tonausgabe: ") + details);
    // Shared because FocusReturn cannot be copied into the lambda. The local pointer goes when
    // Report() returns, so the reset on closing destroys the last owner and gives the focus back.
    auto focus = std::make_shared<FocusReturn>(window_);
    connect(box, &QMessageBox::finished, box, [focus]() mutable { focus.reset(); });
    box->open();  // window-modal, without a nested event loop
}
