// The window as a user meets it: clicks and keys in the lists, the tab
// order, the visible focus, cut rows, Qt's own texts and the radio group.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include "display_fonts.h"
#include "form1.h"
#include "numberwords/language_table.h"
#include "toolkit/qt_font_platform.h"

namespace {

// Rows of the list that are wholly in view.
int VisibleRows(const toolkit::ListBox* list) { return list->viewport()->height() / list->RowHeight(); }

bool ShowsRow(const toolkit::ListBox* list, int row) {
    return list->TopIndex() <= row && row < list->TopIndex() + VisibleRows(list);
}

QPoint RowCenter(toolkit::ListBox* list, int row) { return list->visualRect(list->model()->index(row, 0)).center(); }

int PositionOf(std::string_view language) { return static_cast<int>(numberwords::FindLanguage(language).value()); }

}  // namespace

class WindowUserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // The display fonts, registered as the window's first activation does.
    toolkit::QtFontPlatform fontPlatform;
    displayfonts::DisplayFonts fonts{fontPlatform};

    void List(const QString& from, const QString& to, std::string_view code = "de") {
        form->Edit1->setText(from);
        form->Edit2->setText(to);
        form->SetRadioItemIndex(PositionOf(code));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Lets the timers of the lists and their scroll bars run, as between a user's steps.
    static void Settle() { QTest::qWait(60); }

private slots:
    void initTestCase() { fonts.CheckFonts(); }
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // With words rows lower than numeral rows (Japanese signs), a click or a key
    // in one list scrolls the other just far enough to show the row, and the
    // list under the pointer stays where it is.
    void clicksAndKeysDoNotScrollTheListInUse_data() {
        QTest::addColumn<bool>("inWords");
        QTest::newRow("words list") << true;
        QTest::newRow("numerals list") << false;
    }
    void clicksAndKeysDoNotScrollTheListInUse() {
        QFETCH(bool, inWords);
        List("1", "200", "ja");
        toolkit::ListBox* source = inWords ? form->ListBox1 : form->ListBox2;
        toolkit::ListBox* other = inWords ? form->ListBox2 : form->ListBox1;
        QVERIFY(form->ListBox1->RowHeight() < form->ListBox2->RowHeight());
        const int row = VisibleRows(source) - 2;  // near the bottom of the list in use
        const int top = source->TopIndex();
        source->setFocus();
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, RowCenter(source, row));
            Settle();
            QCOMPARE(source->ItemIndex(), row);
            QCOMPARE(other->ItemIndex(), row);
            QCOMPARE(source->TopIndex(), top);
            QVERIFY(ShowsRow(other, row));
        }
        // The other list moved no further than needed to show the row.
        QCOMPARE(other->TopIndex(), std::max(0, row - VisibleRows(other) + 1));

        QTest::keyClick(source, Qt::Key_Down);
        Settle();
        QCOMPARE(source->ItemIndex(), row + 1);
        QCOMPARE(other->ItemIndex(), row + 1);
        QCOMPARE(source->TopIndex(), top);
        QCOMPARE(other->TopIndex(), std::max(0, row + 1 - VisibleRows(other) + 1));
        QTest::keyClick(source, Qt::Key_Up);
        QTest::keyClick(source, Qt::Key_Up);
        Settle();
        QCOMPARE(source->ItemIndex(), row - 1);
        QCOMPARE(other->ItemIndex(), row - 1);
        QCOMPARE(source->TopIndex(), top);
    }

    // Holding a scroll bar arrow repeats its step, and the other list keeps up.
    void aHeldArrowScrollsBothLists() {
        List("1", "3000", "ja");
        QScrollBar* bar = form->ListBox2->verticalScrollBar();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        const QPoint arrow =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        QTest::qWait(800);
        QVERIFY(form->ListBox2->TopIndex() > 1);
        QCOMPARE(form->ListBox1->TopIndex(), form->ListBox2->TopIndex());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        QCOMPARE(form->ListBox1->TopIndex(), form->ListBox2->TopIndex());
    }

    // Tab runs Edit1, Edit2, Button1, the radio group at its checked item,
    // the words list, the numerals list; arrows move inside the group.
    void tabOrderRunsThroughTheCheckedRadioItem_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0;
        QTest::newRow("Englisch") << PositionOf("en");
        QTest::newRow("last") << static_cast<int>(numberwords::LanguageTable.size()) - 1;
    }
    void tabOrderRunsThroughTheCheckedRadioItem() {
        QFETCH(int, position);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const auto radios = form->RadioGroup1->findChildren<QRadioButton*>();
        QTest::mouseClick(radios[position], Qt::LeftButton);
        QCOMPARE(form->RadioItemIndex(), position);
        form->Edit1->setFocus(Qt::MouseFocusReason);
        const QList<QWidget*> order = {
            form->Edit2, form->Button1, radios[position], form->ListBox1, form->ListBox2, form->Edit1};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        for (int i = static_cast<int>(order.size()) - 2; i >= -1; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), i >= 0 ? order[i] : form->Edit1);
        }
        // Inside the group the arrows move the check.
        radios[position]->setFocus(Qt::TabFocusReason);
        const bool last = position + 1 == radios.size();
        const int next = last ? position - 1 : position + 1;
        QTest::keyClick(radios[position], last ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(form->RadioItemIndex(), next);
        QCOMPARE(QApplication::focusWidget(), radios[next]);
    }

    // A single-selection list cannot be emptied by the user: Ctrl+click and
    // Ctrl+Space on the selected row, or a click below the last row, keep
    // it, in both lists alike.
    void theUserCannotEmptyASelection_data() {
        QTest::addColumn<bool>("inWords");
        QTest::addColumn<QString>("how");
        for (bool inWords : {true, false}) {
            for (const char* how : {"Ctrl+click", "Ctrl+Space", "click below the rows"}) {
                QTest::addRow("%s, %s", inWords ? "words" : "numerals", how) << inWords << QString(how);
            }
        }
    }
    void theUserCannotEmptyASelection() {
        QFETCH(bool, inWords);
        QFETCH(QString, how);
        List("1", "5");
        toolkit::ListBox* source = inWords ? form->ListBox1 : form->ListBox2;
        source->setFocus();
        QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, RowCenter(source, 2));
        QCOMPARE(source->ItemIndex(), 2);
        if (how == "Ctrl+Space") {
            QTest::keyClick(source, Qt::Key_Space, Qt::ControlModifier);
        } else if (how == "Ctrl+click") {
            QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(source, 2));
        } else {
            QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, RowCenter(source, 4) + QPoint(0, 40));
        }
        QCOMPARE(form->ListBox1->ItemIndex(), 2);
        QCOMPARE(form->ListBox2->ItemIndex(), 2);
        QApplication::clipboard()->clear();
        QTest::keyClick(source, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("3\tdrei"));
    }

    // Tab onto the button or onto an empty list shows a focus frame: the
    // control looks different with the focus than without it.
    void theFocusIsSeenOnTheButtonAndOnAnEmptyList_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Anzeigen") << "Button1";
        QTest::newRow("empty words list") << "ListBox1";
        QTest::newRow("empty numerals list") << "ListBox2";
    }
    void theFocusIsSeenOnTheButtonAndOnAnEmptyList() {
        QFETCH(QString, control);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* target = control == "Button1"    ? static_cast<QWidget*>(form->Button1)
                          : control == "ListBox1" ? form->ListBox1
                                                  : form->ListBox2;
        const QImage without = target->grab().toImage();
        form->Edit2->setFocus(Qt::MouseFocusReason);
        while (QApplication::focusWidget() != target) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage with = target->grab().toImage();
        QVERIFY(with != without);
    }

    // A freshly listed list has nothing selected; the first Down selects
    // its first row (and the other list follows), the next one row 1.
    void theFirstDownSelectsTheFirstRow_data() {
        QTest::addColumn<bool>("inWords");
        QTest::newRow("words list") << true;
        QTest::newRow("numerals list") << false;
    }
    void theFirstDownSelectsTheFirstRow() {
        QFETCH(bool, inWords);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        List("1", "50");
        toolkit::ListBox* source = inWords ? form->ListBox1 : form->ListBox2;
        form->Button1->setFocus(Qt::MouseFocusReason);
        while (QApplication::focusWidget() != source) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(source->ItemIndex(), -1);
        for (int row : {0, 1}) {
            QTest::keyClick(source, Qt::Key_Down);
            QCOMPARE(form->ListBox1->ItemIndex(), row);
            QCOMPARE(form->ListBox2->ItemIndex(), row);
        }
    }

    // The edit with the focus at start-up has its text selected, so that
    // typing replaces it, as in an edit reached by Tab.
    void typingAtStartUpReplacesTheLowerBound() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QTest::keyClicks(form->Edit1, "5");
        QCOMPARE(form->Edit1->text(), QString("5"));
        QTest::keyClick(form->Edit1, Qt::Key_Tab);
        QTest::keyClicks(form->Edit2, "7");
        QCOMPARE(form->Edit2->text(), QString("7"));
    }

    // Hovering a row wider than the words list shows its whole words in a
    // tooltip in the list's font; a row that fits shows none. Ctrl+C still
    // copies the whole row.
    void aCutRowShowsItsWordsInATooltip_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("from");
        QTest::newRow("German") << "Deutsch" << 777777770;
        QTest::newRow("Latin") << "Latein" << 777777770;
        QTest::newRow("Russian") << "Russisch" << 888888870;
        QTest::newRow("Greek") << "Griechisch" << 777777770;
    }
    void aCutRowShowsItsWordsInATooltip() {
        QFETCH(QString, language);
        QFETCH(int, from);
        const auto radios = form->RadioGroup1->findChildren<QRadioButton*>();
        const auto item = std::find_if(radios.begin(), radios.end(), [&](auto* r) { return r->text() == language; });
        QVERIFY(item != radios.end());
        List(QString::number(from), QString::number(from + 20), language.toStdString());
        toolkit::ListBox* words = form->ListBox1;
        const QFontMetrics metrics(words->font());
        auto shown = [&](int row) { return words->model()->index(row, 0).data(Qt::DisplayRole).toString(); };
        // The widest and the narrowest row in view.
        int widest = 0, narrowest = 0;
        for (int row = 1; row < VisibleRows(words); ++row) {
            const int width = metrics.horizontalAdvance(shown(row));
            if (width > metrics.horizontalAdvance(shown(widest))) widest = row;
            if (width < metrics.horizontalAdvance(shown(narrowest))) narrowest = row;
        }
        const int room = words->viewport()->width();
        QVERIFY(metrics.horizontalAdvance(shown(widest)) > room);
        QVERIFY(metrics.horizontalAdvance(shown(narrowest)) < room - 24);
        auto hover = [&](int row) {
            const QPoint at = RowCenter(words, row);
            QHelpEvent help(QEvent::ToolTip, at, words->viewport()->mapToGlobal(at));
            QApplication::sendEvent(words->viewport(), &help);
        };

        QTRY_VERIFY(!QToolTip::isVisible());
        hover(narrowest);
        QVERIFY(!QToolTip::isVisible());
        hover(widest);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown(widest));
        QCOMPARE(QToolTip::font().family(), words->font().family());
        QCOMPARE(QToolTip::font().pixelSize(), words->font().pixelSize());
        QToolTip::hideText();

        words->SetItemIndex(widest);
        words->setFocus();
        QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString::number(from + widest) + '\t' + words->DisplayText(widest));
    }

    // The radio circles lie inside the group's frame, clear of its top and
    // bottom lines, at the scale factors a screen may use.
    void theRadioCirclesClearTheGroupFrame_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void theRadioCirclesClearTheGroupFrame() {
        QFETCH(qreal, scale);
        QGroupBox* group = form->RadioGroup1;
        QImage image(group->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(group->palette().color(QPalette::Window));
        group->render(&image);
        // The frame's lines, found in a column right of the caption and of the items' texts.
        const int x = static_cast<int>((group->width() - 8) * scale);
        auto line = [&](int y) { return qGray(image.pixel(x, y)) < 240; };
        int top = 0;
        while (top < image.height() && !line(top)) ++top;
        while (top < image.height() && line(top)) ++top;  // the top line's last row + 1
        int bottom = image.height() - 1;
        while (bottom > 0 && !line(bottom)) --bottom;
        while (bottom > 0 && line(bottom)) --bottom;  // the bottom line's first row - 1
        QVERIFY(top < bottom);

        const auto radios = group->findChildren<QRadioButton*>();
        for (QRadioButton* radio : {radios.front(), radios.back()}) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect circle = radio->style()
                                     ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio)
                                     .translated(radio->pos());
            QVERIFY2(circle.top() * scale >= top, qPrintable(radio->text()));
            QVERIFY2((circle.bottom() + 1) * scale <= bottom + 1, qPrintable(radio->text()));
        }
    }
};

QTEST_MAIN(WindowUserTest)
#include "window_user_test.moc"
