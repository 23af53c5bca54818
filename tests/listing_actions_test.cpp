// The lists' context menu on Qt's offscreen platform: its items and
// shortcuts, copying all rows, saving in every format and language (read back
// with Python's csv module), the error box of an unwritable file, printing
// to PDF (read back with pdftotext) and speaking through an injected output.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <locale.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "form1.h"
#include "listing_actions.h"
#include "numberwords/language_table.h"
#include "save_formats.h"
#include "synthesizer.h"
#include "voices.h"

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// value() throws when the table has no such code, so a mistyped code fails the test instead of
// choosing another language.
std::size_t PositionOf(std::string_view code) { return numberwords::FindLanguage(code).value(); }

// What a listing of from..to in `position` must hold, straight from the converter.
Rows Expected(std::size_t position, int from, int to) {
    Rows rows;
    // Both bounds are included: 1 to 130 gives 130 rows, and row i holds the number from + i.
    for (int n = from; n <= to; ++n) {
        rows.emplace_back(QString::number(n),
                          QString::fromStdString(numberwords::WordsToUtf8(numberwords::Language(position).Spell(n),
                                                                          numberwords::LanguageFont(position))));
    }
    return rows;
}

QString ReadText(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as empty text, which then fails the comparison with the
    // expected rows.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Turns saved text back into rows. Malformed text gives no rows at all instead of the good part,
// so comparing with a listing that has rows fails.
Rows FromTabLines(const QString& text, bool header) {
    // "1\tone\n" splits into the row and an empty last piece. That empty piece proves the final
    // line feed and is then dropped.
    QStringList lines = text.split('\n');
    if (lines.isEmpty() || !lines.last().isEmpty()) return {};  // every line ends with a line feed
    lines.removeLast();
    if (header) {
        if (lines.isEmpty() || lines.front() != "number\twords") return {};
        lines.removeFirst();
    }
    Rows rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        // A raw tab inside the words would make a third field, so such a line is refused.
        if (fields.size() != 2) return {};
        QString words = fields[1];
        words.replace("\\t", "\t").replace("\\n", "\n").replace("\\r", "\r").replace("\\\\", "\\");
        rows.emplace_back(fields[0], words);
    }
    return rows;
}

// Python's csv module reads each file; its records come back as JSON.
std::vector<Rows> FromCsvFiles(const QStringList& paths) {
    // One Python process reads the whole batch. With -c, sys.argv[0] is "-c" itself, so the paths
    // start at index 1. newline='' hands the carriage returns to the csv module untouched, and
    // strict=True makes bad quoting raise an error, which ends Python with a non-zero exit code.
    QProcess python;
    const QString script =
        "import csv, json, sys\n"
        "print(json.dumps([list(csv.reader(open(p, newline='', encoding='utf-8'), strict=True))"
        " for p in sys.argv[1:]]))";
    python.start("/usr/bin/python3", QStringList{"-c", script} + paths);
    // Also covers a Python that can't be started, as waitForFinished then returns false. The
    // caller sees an empty result and fails on its size.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) return {};
    std::vector<Rows> files;
    for (const QJsonValue file : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        Rows rows;
        const QJsonArray records = file.toArray();
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QJsonArray record = records[i].toArray();
            if (record.size() != 2) return {};
            // The first record has to be the header. It is checked here and left out of the rows,
            // so they compare directly with what Expected gives.
            if (i == 0) {
                if (record[0].toString() != "number" || record[1].toString() != "words") return {};
                continue;
            }
            rows.emplace_back(record[0].toString(), record[1].toString());
        }
        files.push_back(rows);
    }
    return files;
}

// The C library's error texts in English.
QStringList EnglishErrorTexts() {
    QStringList texts;
    // A locale object of its own gives the English texts whatever language the process runs in,
    // and leaves the process's locale alone. It has to be freed after the loop.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // Covers 1 to 133, the last being Linux's highest error number.
    for (int number = 1; number < 134; ++number) texts << QString::fromUtf8(strerror_l(number, c));
    freelocale(c);
    return texts;
}

// A right click on the list, as the window system reports it.
void RightClick(toolkit::ListBox* list) {
    const QPoint at(10, 10);
    // The event carries the point twice, in the viewport's coordinates and in the screen's. It
    // goes to the viewport because that is the widget under the mouse in a scrolling list.
    // sendEvent delivers it before returning, so the event may live on the stack.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &click);
}

// Finds only boxes that have the window among their ancestors. A closed box can still be a child
// for a while, so visibility decides; with none open the result is null.
QMessageBox* OpenBox(QWidget* window) {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
        if (box->isVisible()) return box;
    }
    return nullptr;
}

}  // namespace

// Each test drives a real form: List fills it through its own controls, the actions are triggered
// directly or by keys, and the outcome is read from the clipboard, files, message boxes or a fake
// sound output. The hooks ChooseSaveTarget, ChoosePrintSettings and SetAudioOutput replace dialogs
// and sound where a test needs that. init builds a new form for each test and data row, so hooks
// and rows don't carry over.
class ListingActionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Borrowed from the form and set anew in init; it must not be used once cleanup has destroyed
    // the form.
    ListingActions* actions = nullptr;

    void List(int from, int to, std::string_view code) { ListAt(from, to, PositionOf(code)); }
    // Goes through the edits, the radio group and the button, so the form's own code makes the
    // listing. Pending events are then run, so that work queued by the click is done before a test
    // looks at the lists.
    void ListAt(int from, int to, std::size_t position) {
        form->Edit1->setText(QString::number(from));
        form->Edit2->setText(QString::number(to));
        form->SetRadioItemIndex(static_cast<int>(position));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Closes the error box that is open and gives its text (and the text
    // behind its "Details" button).
    QString TakeBox(QString* details = nullptr) {
        // With no box open the text is empty, and the callers' checks for certain words fail on
        // that. Text and details are copied out before close(), after which the box is not touched
        // again.
        QMessageBox* box = OpenBox(form.get());
        if (box == nullptr) return {};
        const QString text = box->text();
        if (details != nullptr) *details = box->detailedText();
        box->close();
        QCoreApplication::processEvents();
        return text;
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        // Popups and focus need a window that is on screen, so no test starts before that.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        actions = form->Actions;
    }
    // Qt Test calls this after each test and data row, failed ones too.
    void cleanup() { form.reset(); }

    void menuOpensOnEitherListByMouseAndMenuKey() {
        struct Item {
            QAction* action;
            const char* text;
            QKeySequence keys;
        };
        const Item items[] = {
            {actions->CopyAction, "&Kopieren", QKeySequence("Ctrl+C")},
            {actions->CopyAllAction, "&Alles kopieren", QKeySequence("Ctrl+Shift+C")},
            {actions->SaveAction, "&Speichern unter...", QKeySequence("Ctrl+Shift+S")},
            {actions->PrintAction, "&Drucken...", QKeySequence("Ctrl+P")},
            {actions->SpeakAction, "&Vorlesen", QKeySequence()},
        };
        // Separators are left out, so the order of the items is fixed by this test but their
        // grouping is not. Five listing items and practice make six.
        QList<QAction*> shown;
        for (QAction* a : actions->Menu()->actions()) {
            if (!a->isSeparator()) shown << a;
        }
        // The listing's items, then practice.
        QCOMPARE(shown.size(), qsizetype(std::size(items)) + 1);
        for (std::size_t i = 0; i < std::size(items); ++i) {
            QCOMPARE(shown[qsizetype(i)], items[i].action);
            QCOMPARE(items[i].action->text(), QString(items[i].text));
            QCOMPARE(items[i].action->shortcut(), items[i].keys);
        }
        QCOMPARE(shown.back(), actions->PracticeAction);
        // The literal is split after \x9C because a hex escape takes in all hex digits that
        // follow, and the b and e of "ben" would be read as part of it.
        QCOMPARE(actions->PracticeAction->text(), QString::fromUtf8("&\xC3\x9C" "ben..."));
        QCOMPARE(actions->PracticeAction->shortcut(), QKeySequence("Ctrl+U"));

        // Nothing listed yet: nothing to copy, save, print or speak, but practice.
        RightClick(form->ListBox1);
        QTRY_COMPARE(QApplication::activePopupWidget(), actions->Menu());
        for (const Item& item : items) QVERIFY(!item.action->isEnabled());
        QVERIFY(actions->PracticeAction->isEnabled());
        actions->Menu()->close();

        List(1, 50, "de");
        // Index 4 is the fifth row, the number 5. Both lists get the same row, as the loop runs
        // over either of them and the Shift+F10 check looks for the menu at this row.
        form->ListBox2->SetItemIndex(4);
        form->ListBox1->SetItemIndex(4);
        for (toolkit::ListBox* list : {form->ListBox1, form->ListBox2}) {
            RightClick(list);
            QTRY_COMPARE(QApplication::activePopupWidget(), actions->Menu());
            for (const Item& item : items) QVERIFY2(item.action->isEnabled(), item.text);
            actions->Menu()->close();
            // The menu has to be gone before the next way of opening it is tried, or the old popup
            // would satisfy the next check.
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

            // The menu key: the window system sends the focused list a context menu event.
            list->setFocus();
            // A keyboard event goes to the list itself, which has the focus, while the mouse event
            // above went to its viewport.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(list, &key);
            QTRY_COMPARE(QApplication::activePopupWidget(), actions->Menu());
            actions->Menu()->close();
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

            // Shift+F10, the standard key, does the same, at the selected row.
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), actions->Menu());
            // visualRect counts from the viewport's corner and the menu's position from the
            // screen's. Adding the global place of the viewport's origin brings both into screen
            // coordinates.
            const QRect row =
                list->visualRect(list->model()->index(4, 0)).translated(list->viewport()->mapToGlobal(QPoint()));
            QVERIFY(row.contains(actions->Menu()->pos()));
            actions->Menu()->close();
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
        // Neither a filled list nor the menus may have resized the window.
        QCOMPARE(form->size(), QSize(984, 472));
    }

    // The menu's shortcuts but Ctrl+C are the window's: they work from every
    // control, as after typing the bounds and Enter; Ctrl+C in an edit still
    // copies the edit's text.
    void shortcutsWorkAnywhereInTheWindow_data() {
        // Qt Test pairs this with the test of the same name without _data and runs that once per
        // row, here six times, with init and cleanup around each.
        QTest::addColumn<QString>("control");
        for (const char* control : {"Edit1", "Edit2", "Button1", "radio item", "ListBox1", "ListBox2"}) {
            QTest::newRow(control) << QString(control);
        }
    }
    void shortcutsWorkAnywhereInTheWindow() {
        QFETCH(QString, control);
        // Window shortcuts only fire in the active window, so this has to hold before any key is
        // sent.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setText("7");
        form->Edit2->setText("9");
        form->Edit1->setFocus();
        // Return in the edit lists without the button: 7 to 9 makes three rows.
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(form->ListBox1->Count(), 3);
        // The casts to QWidget* give the branches of the conditional a common type. ListBox2 is
        // the last branch, so a misspelt control name would end up there.
        QWidget* target = control == "Edit1"     ? static_cast<QWidget*>(form->Edit1)
                          : control == "Edit2"   ? form->Edit2
                          : control == "Button1" ? form->Button1
                          : control == "radio item"
                              ? static_cast<QWidget*>(form->RadioGroup1->findChildren<QRadioButton*>().front())
                          : control == "ListBox1" ? form->ListBox1
                                                  : form->ListBox2;
        target->setFocus();
        // Makes sure the control accepted the focus; otherwise the row would be testing the
        // shortcuts from some other control.
        QCOMPARE(QApplication::focusWidget(), target);

        // The clipboard outlives the form, so the same text from the previous data row could
        // otherwise pass for this one's.
        QApplication::clipboard()->clear();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("7\tsieben\n8\tacht\n9\tneun\n"));
        int saves = 0, prints = 0;
        // Counts the call and returns no target, which is what a cancelled dialog gives, so
        // nothing is written. The print hook below cancels in the same way by returning false.
        actions->ChooseSaveTarget = [&]() -> std::optional<ListingActions::SaveTarget> {
            ++saves;
            return std::nullopt;
        };
        actions->ChoosePrintSettings = [&](QPrinter&, bool) {
            ++prints;
            return false;
        };
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        // Exactly one: 0 would mean that the shortcut didn't reach the action from this control, 2
        // that it was handled twice.
        QCOMPARE(saves, 1);
        QCOMPARE(prints, 1);
        // Null for the button, the radio item and the lists, so this part runs for Edit1 and Edit2
        // only. The edit's text, "7" or "9", must replace the rows copied above.
        if (auto* edit = qobject_cast<QLineEdit*>(target)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), edit->text());
        }
    }

    void copyTakesTheSelectedRowAndCopyAllEveryRow() {
        List(1, 25000, "en");
        QCOMPARE(form->ListBox1->Count(), 25000);
        // The listing starts at 1, so index 11 is the number 12.
        form->ListBox1->SetItemIndex(11);
        form->ListBox2->SetItemIndex(11);
        RightClick(form->ListBox2);
        actions->CopyAction->trigger();
        // A single copied row has no line feed at its end, whereas copying all rows ends each one
        // with a line feed.
        QCOMPARE(QApplication::clipboard()->text(), QString("12\ttwelve"));
        actions->Menu()->close();

        form->ListBox1->setFocus();
        QTest::keyClick(form->ListBox1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Built from the converter and not from the lists, so a row missing from a list shows up
        // as well.
        QString expected;
        for (const auto& [numeral, words] : Expected(PositionOf("en"), 1, 25000))
            expected += numeral + '\t' + words + '\n';
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void savedFilesReadBackInEveryLanguage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The CSV files are only gathered in the loop and read together at the end, which saves
        // starting Python once for each file. Both vectors grow in the same order, so index i
        // means the same listing in each.
        QStringList csvFiles;
        std::vector<Rows> csvExpected;
        for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
            // Teens, tens, hundreds and thousands, and the longest words at the top of the range.
            const std::pair<int, int> ranges[] = {{1, 130}, {999999950, 999999999}};
            for (const auto& [from, to] : ranges) {
                ListAt(from, to, p);
                const Rows expected = Expected(p, from, to);
                // Position and first number make the name unique: position 0 gives 0-1 and
                // 0-999999950, and no file overwrites another before Python reads it.
                const QString base = dir.filePath(QString("%1-%2").arg(p).arg(from));
                QVERIFY(actions->SaveTo(base + ".txt", row_formats::Format::Text));
                QVERIFY(actions->SaveTo(base + ".tsv", row_formats::Format::Tsv));
                QVERIFY(actions->SaveTo(base + ".csv", row_formats::Format::Csv));
                QCOMPARE(FromTabLines(ReadText(base + ".txt"), false), expected);
                QCOMPARE(FromTabLines(ReadText(base + ".tsv"), true), expected);
                csvFiles << base + ".csv";
                csvExpected.push_back(expected);
            }
        }
        const std::vector<Rows> csvRead = FromCsvFiles(csvFiles);
        // A failed Python run gives an empty result; it has to be caught here, as the loop below
        // would then compare nothing and pass.
        QCOMPARE(csvRead.size(), csvExpected.size());
        for (std::size_t i = 0; i < csvRead.size(); ++i) QCOMPARE(csvRead[i], csvExpected[i]);
    }

    void saveAsUsesTheChosenFileAndFormat() {
        QTemporaryDir dir;
        List(1, 3, "fr");
        actions->ChooseSaveTarget = [&] {
            return ListingActions::SaveTarget{dir.filePath("chart.csv"), row_formats::Format::Csv};
        };
        actions->SaveAction->trigger();
        QCOMPARE(ReadText(dir.filePath("chart.csv")), QString("number,words\r\n1,un\r\n2,deux\r\n3,trois\r\n"));
        actions->ChooseSaveTarget = [] { return std::nullopt; };  // the dialog cancelled
        actions->SaveAction->trigger();
        // The cancelled dialog must add no file, so the first save's is still the only one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.csv"});
    }

    // A typed ending that names a file type chooses it, whatever filter is
    // selected; an ending of no type keeps the filter's.
    void theTypedEndingChoosesTheFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");  // as the dialog lists them
        QTest::addColumn<int>("format");
        const int text = int(row_formats::Format::Text), tsv = int(row_formats::Format::Tsv);
        const int csv = int(row_formats::Format::Csv), excel = int(row_formats::Format::CsvExcel);
        // The ending wins over the filter: filter 0 is Text, yet "kbd.csv" gives plain CSV.
        QTest::newRow("csv typed, Text chosen") << "kbd.csv" << 0 << csv;
        QTest::newRow("CSV typed, TSV chosen") << "KBD.CSV" << 1 << csv;
        // Both CSV formats share the ending csv, so it doesn't contradict filter 3, and the Excel
        // kind stays chosen.
        QTest::newRow("csv typed, CSV (Excel) chosen") << "kbd.csv" << 3 << excel;
        QTest::newRow("txt typed, CSV (Excel) chosen") << "kbd.txt" << 3 << text;
        QTest::newRow("tsv typed, CSV chosen") << "kbd.tsv" << 2 << tsv;
        QTest::newRow("no type's ending") << "kbd.dat" << 1 << tsv;
        // The dot belongs to the folder "v1.2". The name itself has no ending, so filter 2
        // decides.
        QTest::newRow("a dot in the folder only") << "v1.2/kbd" << 2 << csv;
    }
    void theTypedEndingChoosesTheFormat() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(int, format);
        const QByteArray typed = name.toUtf8();
        // The result is an index into kSaveFormats, not a format, so it is looked up there before
        // comparing.
        const std::size_t chosen = row_formats::SaveFormatForName(typed.toStdString(), std::size_t(filter));
        QCOMPARE(int(row_formats::kSaveFormats[chosen].RowFormat), format);
    }

    // Through the real file dialog: the name typed with the "Text" filter
    // ends in .csv and gives CSV; the next dialog opens in that folder with
    // that type, and after CSV (Excel) with that one.
    void theSaveDialogTakesTheTypedEndingAndRemembersFolderAndType() {
        QTemporaryDir dir;
        List(1, 3, "de");
        // Rebuilds the filters' full texts, label and pattern such as " (*.csv)", because the
        // dialog reports and selects a filter by that text. Sizes are passed along since a string
        // view need not end in a null.
        const QStringList filters = [] {
            QStringList list;
            for (const row_formats::SaveFormat& format : row_formats::kSaveFormats) {
                list << QString::fromUtf8(format.Label.data(), qsizetype(format.Label.size())) + " (*." +
                            QString::fromLatin1(format.Suffix.data(), qsizetype(format.Suffix.size())) + ")";
            }
            return list;
        }();
        struct Step {
            QString expectedFolder;  // as the dialog opens
            int expectedFilter;
            int chosenFilter;
            QString typed;
            QByteArray written;
        };
        const QByteArray csv = "number,words\r\n1,eins\r\n2,zwei\r\n3,drei\r\n";
        // The Excel kind differs from plain CSV by the UTF-8 byte order mark in front and by
        // semicolons between the fields.
        const QByteArray excel = "\xEF\xBB\xBFnumber;words\r\n1;eins\r\n2;zwei\r\n3;drei\r\n";
        // The steps build on each other and can't be reordered. Typing kbd.csv under filter 0
        // saves as CSV, so the second dialog is expected in that folder with filter 2. It switches
        // to filter 3, which the third expects; there a name without an ending is typed.
        const Step steps[] = {
            {QDir::homePath(), 0, 0, dir.filePath("kbd.csv"), csv},
            {dir.path(), 2, 3, dir.filePath("excel.csv"), excel},
            {dir.path(), 3, 3, dir.filePath("again"), excel},
        };
        for (const Step& step : steps) {
            QString folder, filter, proposed;
            // trigger() doesn't return while the modal dialog is open, so the code that works the
            // dialog is queued first and runs inside the dialog's own event loop. The locals it
            // refers to live on, as trigger() is still on the stack.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                // What the dialog opened with is noted first, since choosing a filter and a file
                // changes it.
                folder = dialog->directory().absolutePath();
                filter = dialog->selectedNameFilter();
                proposed = dialog->selectedFiles().value(0);
                dialog->selectNameFilter(filters[step.chosenFilter]);
                dialog->selectFile(step.typed);
                // accept() is protected in QFileDialog but public in QDialog. The call is virtual,
                // so through the base class the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            });
            actions->SaveAction->trigger();
            QCOMPARE(folder, step.expectedFolder);
            QCOMPARE(filter, filters[step.expectedFilter]);
            const std::string_view suffix = row_formats::kSaveFormats[std::size_t(step.expectedFilter)].Suffix;
            QVERIFY2(proposed.endsWith("." + QString::fromLatin1(suffix.data(), qsizetype(suffix.size()))),
                     qPrintable(proposed));
            // "again" is typed without an ending, and the file is expected under the name with
            // .csv added.
            const QString written = step.typed.contains('.') ? step.typed : step.typed + ".csv";
            QFile file(written);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
            QCOMPARE(file.readAll(), step.written);
        }
    }

    // The print dialog starts as the last print ended: its folder, page and printer.
    void thePrintDialogRemembersTheLastPrint() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        List(1, 3, "de");
        QString proposed;
        QPageLayout layout;
        // Notes the printer's settings before changing them. Each call overwrites the notes, so
        // after the second print they hold what the first one left behind.
        actions->ChoosePrintSettings = [&](QPrinter& printer, bool) {
            proposed = printer.outputFileName();
            layout = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("sub/first.pdf"));
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        actions->PrintAction->trigger();
        // Printing goes on in the background, so the first print has to end before the next starts
        // and before its file is looked at.
        QTRY_VERIFY_WITH_TIMEOUT(!actions->Printing(), 60000);
        QVERIFY(QFileInfo(dir.filePath("sub/first.pdf")).size() > 0);
        List(5, 9, "en");
        actions->PrintAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!actions->Printing(), 60000);
        // The folder comes from the last print, but the name comes from the new listing: English,
        // 5 to 9.
        QCOMPARE(proposed, dir.filePath("sub/Zifferlinge-en-5-9.pdf"));
        QCOMPARE(layout.pageSize().id(), QPageSize::A5);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    }

    void unwritableFileGivesAnErrorBoxAndLeavesNothing() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("a-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        List(1, 200, "de");
        const QString pipe = dir.filePath("a-pipe");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString targets[] = {
            dir.filePath("missing/folder/chart.tsv"),  // a folder that is not there
            dir.filePath("a-file/chart.csv"),          // a file where a folder should be
            dir.path(),                                // a folder where the file should be
            pipe,                                      // no file: it stays as it is
        };
        // Taken before any attempt and compared after each one. Hidden entries are included, so a
        // leftover temporary file with a leading dot would be noticed.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& target : targets) {
            QVERIFY(!actions->SaveTo(target, row_formats::Format::Tsv));
            // Closes the box too, so the next target can't be checked against the message of this
            // one.
            const QString text = TakeBox();
            QVERIFY2(text.contains("konnte nicht gespeichert werden") && text.contains(target), qPrintable(text));
            // The reason in German, not in the C library's English.
            for (const QString& english : EnglishErrorTexts()) QVERIFY2(!text.contains(english), qPrintable(text));
            QVERIFY(!QFileInfo(target).isFile());
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        }
        QCOMPARE(QFileInfo(blocker.fileName()).size(), 0);
    }

    void printerThatCannotStartGivesAnErrorBox() {
        QTemporaryDir dir;
        List(1, 20, "de");
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("missing/folder/chart.pdf"));
        // The printer is handed over for good, and the call gives no result here; the failure
        // shows up later as a box, hence the two waits.
        actions->PrintInBackground(std::move(printer));
        QTRY_VERIFY(!actions->Printing());
        QTRY_VERIFY(OpenBox(form.get()) != nullptr);
        QVERIFY(TakeBox().contains("nicht gedruckt"));
    }

    void printingToPdfHoldsEveryPageWithHeaderAndNumbers() {
        // English, whose words the PDF's text shows letter for letter.
        QTemporaryDir dir;
        List(1, 2500, "en");
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("chart.pdf"));
        actions->PrintInBackground(std::move(printer));
        // Checked right after the call, with 2500 rows to print, to show that it returned before
        // the work was done.
        QVERIFY(actions->Printing());  // the window goes on meanwhile
        List(1, 3, "de");              // and may list anew: the rows were taken at once
        QTRY_VERIFY_WITH_TIMEOUT(!actions->Printing(), 60000);
        QVERIFY(OpenBox(form.get()) == nullptr);

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-raw", dir.filePath("chart.pdf"), "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so counting them counts the pages. The header
        // and page number checks below rest on this count.
        const qsizetype pages = text.count('\f');
        QVERIFY(pages > 2);
        QCOMPARE(text.count("Englisch: 1 bis 2500"), pages);  // the header on every page
        QVERIFY(text.contains(QString("Seite 1 von %1").arg(pages)));
        QVERIFY(text.contains(QString("Seite %1 von %1").arg(pages)));
        // The first and the last row, and all between them in order: none is lost between pages.
        qsizetype at = 0;
        // Takes the position in the language table, here 2 for the English listed above.
        for (const auto& [numeral, words] : Expected(2, 1, 2500)) {
            // The numeral must start a line and the words must end one, so 1 can't match within
            // 2501 nor "one" within a longer row. The words are escaped to be matched letter for
            // letter.
            const QRegularExpression row("^\\s*" + numeral + "\\s+" + QRegularExpression::escape(words) + "\\s*$",
                                         QRegularExpression::MultilineOption);
            // Each search starts where the last match ended. A row that is missing or out of order
            // therefore isn't found, even if the same text stands earlier.
            const QRegularExpressionMatch match = row.match(text, at);
            QVERIFY2(match.hasMatch(), qPrintable(numeral));
            at = match.capturedEnd();
        }
    }

    // The reason comes in German, for the sound output's and espeak-ng's
    // own English texts too; a reason with no German text known is said to
    // be unknown, and the box shows it behind its "Details" button.
    void speakingWithoutSoundOutputIsReportedInGerman_data() {
        // The first column is the reason the output gives, the second the German sentence for it,
        // the third what the details must end with; an empty third column means that there must be
        // no details.
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("details");
        QTest::newRow("no sound at all") << "this machine has no sound device and no sound server"
                                         << QString::fromUtf8(
                                                "Dieser Rechner hat weder ein Tonger\xC3\xA4t noch einen Tonserver.")
                                         << "";
        QTest::newRow("PulseAudio") << "Connection refused" << "Die Verbindung wurde abgelehnt." << "";
        QTest::newRow("espeak-ng") << "espeak-ng has no voice \"xx\": The specified espeak-ng voice does not exist"
                                   << QString::
                                          fromUtf8(
                                              "Die Sprachausgabe espeak-ng hat keine Stimme "
                                              "\xE2\x80\x9Exx\xE2\x80\x9C: " "Diese Stimme hat espeak-ng nicht.")
                                   << "";
        QTest::newRow("unknown") << "kein Ger\xC3\xA4t"
                                 << QString::fromUtf8("Die Ursache ist nicht n\xC3\xA4her bekannt.")
                                 << QString::fromUtf8("kein Ger\xC3\xA4t");
    }
    void speakingWithoutSoundOutputIsReportedInGerman() {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QFETCH(QString, details);
        // The log is shared with the output, so it can still be read when the output is gone.
        auto log = std::make_shared<FakeOutput::Log>();
        actions->SetAudioOutput([&] { return std::make_unique<FakeOutput>(log, reason.toStdString()); });
        List(1, 20, "de");
        form->ListBox1->SetItemIndex(2);
        // A disabled action ignores trigger(). No menu is opened in this test, so the items are
        // updated by hand for the list with the new selection.
        actions->UpdateItems(form->ListBox1);
        actions->SpeakAction->trigger();
        QString shownDetails;
        const QString text = TakeBox(&shownDetails);
        // The box begins with the general message, and the reason stands alone on its last line.
        QVERIFY2(text.startsWith(QString::fromUtf8("Keine Tonausgabe verf\xC3\xBCgbar")) && text.endsWith("\n" + shown),
                 qPrintable(text));
        QVERIFY2(details.isEmpty() ? shownDetails.isEmpty() : shownDetails.endsWith(details), qPrintable(shownDetails));
        QVERIFY(!actions->Speaking());
        // No sample may reach an output that failed to open.
        QCOMPARE(log->Samples(), 0u);
    }

    void speaksTheSelectedRowInTheBackground() {
        // Japanese signs: spoken from the kana of the transcription by the Japanese voice.
        auto held = std::make_shared<FakeOutput::Log>();
        auto played = std::make_shared<FakeOutput::Log>();
        // Tells the two outputs apart: the first call of the factory gives the one that logs to
        // held, any later call one that logs to played.
        int made = 0;
        actions->SetAudioOutput([&]() -> std::unique_ptr<speech::AudioOutput> {
            return ++made == 1 ? std::make_unique<FakeOutput>(held, std::nullopt, true)
                               : std::make_unique<FakeOutput>(played);
        });
        List(12340, 12350, "ja");
        // The listing starts at 12340, so index 5 is 12345, the number the comparison below
        // synthesizes.
        form->ListBox1->SetItemIndex(5);
        form->ListBox2->SetItemIndex(5);
        actions->SpeakAction->trigger();
        QTRY_VERIFY(held->Samples() > 0);  // the window goes on while it speaks
        QVERIFY(actions->Speaking());

        actions->SpeakAction->trigger();  // the second one stops the first
        QTRY_VERIFY(played->Drained());
        // Exactly one stop on the first output, which was cut off by the second request.
        QCOMPARE(held->Stops(), 1);
        // The selected row's words in that voice: espeak-ng's length varies by a
        // few samples from run to run, a neighbouring row's by thousands.
        auto& engine = speech::Synthesizer::Instance();
        const auto selected = double(engine.Synthesize("ja", speech::SpeechText(7, 12345)).Samples.size());
        const auto neighbour = double(engine.Synthesize("ja", speech::SpeechText(7, 12340)).Samples.size());
        // The two limits belong together. If the selected row takes 100000 samples, the played
        // sound must lie between 99000 and 101000, while row 12340 must be more than 3000 away.
        // Speaking that row instead would therefore fail.
        QVERIFY(std::abs(double(played->Samples()) - selected) < 0.01 * selected);
        QVERIFY(std::abs(neighbour - selected) > 0.03 * selected);
        QVERIFY(OpenBox(form.get()) == nullptr);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ListingActionsTest)
#include "listing_actions_test.moc"
