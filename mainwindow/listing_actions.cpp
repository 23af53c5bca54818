#include "listing_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <charconv>

#include "listing_print.h"
#include "listing_save.h"
#include "numberwords/language_table.h"
#include "save_formats.h"
#include "voices.h"

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Text, UTF-8 (*.txt)"
QString SaveFilter(const row_formats::SaveFormat& format) {
    return Utf8(format.Label) + " (*." + Utf8(format.Suffix) + ")";
}

QAction* MakeAction(QObject* parent, const char* text, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(text), parent);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);  // only while a list has the focus
    return action;
}

// A proposed file name: "Zifferlinge-en-1-25000".
QString BaseName(const ListedRows& rows) {
    const QString code = QString::fromLatin1(numberwords::LanguageCode(rows.Position).data(),
                                             static_cast<qsizetype>(numberwords::LanguageCode(rows.Position).size()));
    if (rows.Count() == 0) return "Zifferlinge-" + code;
    const auto numeral = [&](int row) { return QString::fromLatin1(rows.Numeral(row).data(), rows.Numeral(row).size()); };
    return QString("Zifferlinge-%1-%2-%3").arg(code, numeral(0), numeral(rows.Count() - 1));
}

}  // namespace

ListingActions::ListingActions(QWidget* window, toolkit::ListBox* numerals, toolkit::ListBox* words,
                               std::function<std::size_t()> listedPosition)
    : QObject(window),
      window_(window),
      numerals_(numerals),
      words_(words),
      listedPosition_(std::move(listedPosition)),
      menuList_(words),
      menu_(new QMenu(window)) {
    SetAudioOutput(speech::MakeSystemAudioOutput);
    CopyAction = MakeAction(this, "&Kopieren", QKeySequence::Copy);
    CopyAllAction = MakeAction(this, "&Alles kopieren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    SaveAction = MakeAction(this, "&Speichern unter...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    PrintAction = MakeAction(this, "&Drucken...", QKeySequence::Print);
    SpeakAction = MakeAction(this, "&Vorlesen", QKeySequence());
    menu_->addAction(CopyAction);
    menu_->addAction(CopyAllAction);
    menu_->addSeparator();
    menu_->addAction(SaveAction);
    menu_->addAction(PrintAction);
    menu_->addSeparator();
    menu_->addAction(SpeakAction);
    menu_->setToolTipsVisible(true);

    connect(CopyAction, &QAction::triggered, this, [this] {
        if (menuList_->OnCopy) menuList_->OnCopy();  // as Ctrl+C in the list does
    });
    connect(CopyAllAction, &QAction::triggered, this, &ListingActions::CopyAll);
    connect(SaveAction, &QAction::triggered, this, &ListingActions::SaveAs);
    connect(PrintAction, &QAction::triggered, this, &ListingActions::Print);
    connect(SpeakAction, &QAction::triggered, this, &ListingActions::Speak);

    for (toolkit::ListBox* list : {numerals_, words_}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& pos) { ShowMenu(list, pos); });
        // The list handles Ctrl+C itself; the other shortcuts work from either list.
        for (QAction* action : {CopyAllAction, SaveAction, PrintAction}) list->addAction(action);
    }
    // A shortcut acts on the list that has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == numerals_ || now == words_) menuList_ = static_cast<toolkit::ListBox*>(now);
    });
}

ListingActions::~ListingActions() {
    cancelPrint_ = true;
    if (printThread_.joinable()) printThread_.join();
}

ListedRows ListingActions::Rows() const { return ListedRows{numerals_, words_, listedPosition_()}; }

int ListingActions::SelectedRow() const {
    const int row = menuList_->ItemIndex();
    return row < Rows().Count() ? row : -1;
}

void ListingActions::ShowMenu(toolkit::ListBox* list, const QPoint& pos) {
    menuList_ = list;
    UpdateItems(list);
    menu_->popup(list->viewport()->mapToGlobal(pos));
}

void ListingActions::UpdateItems(const toolkit::ListBox* list) {
    const bool hasRows = Rows().Count() > 0;
    const bool hasSelection = list->ItemIndex() >= 0 && hasRows;
    CopyAction->setEnabled(hasSelection);
    CopyAllAction->setEnabled(hasRows);
    SaveAction->setEnabled(hasRows);
    PrintAction->setEnabled(hasRows && !Printing());
    const speech::Voice& voice = speech::VoiceFor(Rows().Position);
    SpeakAction->setEnabled(hasSelection && !voice.Name.empty());
    if (voice.Name.empty()) {
        SpeakAction->setToolTip(QString::fromUtf8(voice.Note.data(), static_cast<qsizetype>(voice.Note.size())));
    } else {
        SpeakAction->setToolTip(hasSelection ? QString() : QString::fromUtf8("Erst eine Zeile ausw\xC3\xA4hlen"));
    }
}

void ListingActions::CopyAll() {
    if (Rows().Count() == 0) return;
    QApplication::clipboard()->setText(ListingText(Rows()));
}

std::optional<ListingActions::SaveTarget> ListingActions::AskForSaveTarget() {
    QFileDialog dialog(window_, "Speichern unter");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const row_formats::SaveFormat& f : row_formats::kSaveFormats) filters << SaveFilter(f);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(Utf8(row_formats::kSaveFormats[0].Suffix));
    // The name's ending follows the chosen filter.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        const QString suffix = Utf8(
            row_formats::kSaveFormats[static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(filter)))].Suffix);
        dialog.setDefaultSuffix(suffix);
        const QStringList typed = dialog.selectedFiles();
        if (!typed.isEmpty()) dialog.selectFile(QFileInfo(typed.front()).completeBaseName() + '.' + suffix);
    });
    dialog.setDirectory(QDir::home());
    dialog.selectFile(BaseName(Rows()) + ".txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const auto index = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return SaveTarget{dialog.selectedFiles().front(), row_formats::kSaveFormats[index].RowFormat};
}

void ListingActions::SaveAs() {
    if (Rows().Count() == 0) return;
    const std::optional<SaveTarget> target = ChooseSaveTarget ? ChooseSaveTarget() : AskForSaveTarget();
    if (target) SaveTo(target->Path, target->Format);
}

bool ListingActions::SaveTo(const QString& path, row_formats::Format format) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> problem = SaveListing(Rows(), path, format);
    QApplication::restoreOverrideCursor();
    if (!problem) return true;
    Report(QMessageBox::Critical,
           QString("Die Datei \"%1\" konnte nicht gespeichert werden:\n%2").arg(QDir::toNativeSeparators(path), *problem));
    return false;
}

void ListingActions::Print() {
    if (Rows().Count() == 0 || Printing()) return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(BaseName(Rows()));
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Without a printer the dialog offers printing to a PDF file, proposed here.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir::home().filePath(BaseName(Rows()) + ".pdf"));
    }
    QPrintDialog dialog(printer.get(), window_);
    dialog.setWindowTitle("Drucken");
    if (dialog.exec() == QDialog::Accepted) PrintInBackground(std::move(printer));
}

void ListingActions::PrintInBackground(std::unique_ptr<QPrinter> printer) {
    if (Printing()) return;
    cancelPrint_ = false;
    // Painting onto a printer needs no widget: only taking the rows from
    // the lists happens here.
    printThread_ = std::thread([this, listing = ListingForPrint(Rows()), printer = std::move(printer)] {
        const bool printed = PrintListing(listing, *printer, &cancelPrint_);
        QMetaObject::invokeMethod(this, [this, printed] { PrintFinished(printed); }, Qt::QueuedConnection);
    });
}

void ListingActions::PrintFinished(bool printed) {
    printThread_.join();
    if (!printed && !cancelPrint_) Report(QMessageBox::Critical, "Die Liste konnte nicht gedruckt werden.");
}

void ListingActions::SetAudioOutput(speech::Speaker::OutputFactory factory) {
    speaker_ = std::make_unique<speech::Speaker>(std::move(factory));
    // Set once, before anything is spoken: the speaking thread reads it.
    speaker_->OnFinished = [this](const std::string& error) {
        if (error.empty()) return;
        // From the speaking thread into the window's.
        QMetaObject::invokeMethod(this, [this, error] {
            Report(QMessageBox::Warning, "Vorlesen fehlgeschlagen: " + QString::fromStdString(error));
        }, Qt::QueuedConnection);
    };
}

void ListingActions::Speak() {
    const int row = SelectedRow();
    if (row < 0) return;
    const ListedRows rows = Rows();
    const speech::Voice& voice = speech::VoiceFor(rows.Position);
    if (voice.Name.empty()) return;
    const std::string_view numeral = rows.Numeral(row);
    std::int32_t n = 0;
    std::from_chars(numeral.data(), numeral.data() + numeral.size(), n);

    if (const auto problem = speaker_->Speak(std::string(voice.Name), speech::SpeechText(rows.Position, n))) {
        Report(QMessageBox::Warning,
               QString::fromUtf8("Keine Tonausgabe verf\xC3\xBCgbar, die Zeile kann nicht vorgelesen werden.\n") +
                   QString::fromStdString(*problem));
    }
}

void ListingActions::Report(QMessageBox::Icon icon, const QString& text) {
    auto* box = new QMessageBox(icon, QApplication::applicationName(), text, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();  // window-modal, without a nested event loop
}
