// The window on Qt's offscreen platform: listing, corrections, fonts, and the
// linked scrolling and selection of the two lists.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "form1.h"
#include "numberwords/language_rows.h"
#include "numberwords/spell.h"
#include "toolkit/fonts.h"
#include "window_frame.h"

// Drives a whole TForm1 with synthetic clicks, keys and wheel events and checks what its edits,
// label and two lists show afterwards. Each test starts from a fresh form made by init and dropped
// by cleanup, so nothing carries over between tests. Most tests first fill the lists through List,
// which goes through the edits, the radio choice and the button; ListBox2 then holds the numerals
// and ListBox1 the words, row for row. The linking tests act on one list and compare its TopIndex
// or ItemIndex with the other's.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // The code must be one that FindLanguage knows, since its result is unwrapped without a check.
    static const numberwords::LanguageEntry& Row(std::string_view code) {
        return numberwords::Language(numberwords::FindLanguage(code).value());
    }

    // A language's position in the table doubles as its radio index. It is set on every call, so a
    // call without a code goes back to German whatever was listed before.
    void List(const QString& from, const QString& to, std::string_view code = "de") {
        form->Edit1->setText(from);
        form->Edit2->setText(to);
        form->SetRadioItemIndex(static_cast<int>(numberwords::FindLanguage(code).value()));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();  // the lists lay out their rows, as before a user's next step
    }

    // Positive notches scroll down: Qt counts 120 per wheel step and positive away from the user,
    // so 4 notches give -480 and -2 give +240, which is upwards.
    static void Wheel(toolkit::ListBox* list, int notches) {
        QWidget* viewport = list->viewport();
        const QPointF at(10, 10);
        QWheelEvent wheel(at,
                          viewport->mapToGlobal(at),
                          QPoint(),
                          QPoint(0, -120 * notches),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // Sent to the viewport, where a scroll area gets its wheel input, and handled before
        // sendEvent returns, so callers can check TopIndex at once.
        QApplication::sendEvent(viewport, &wheel);
    }

    // A point of the scroll bar's part (arrow, page area, thumb).
    static QPoint ScrollBarPoint(QScrollBar* bar, QStyle::SubControl part) {
        // QScrollBar's own initStyleOption is protected, so the option is filled by hand. The
        // style places the parts from range, page step and slider position, so a point holds only
        // until the bar next moves and has to be asked for again after a scroll.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }

private slots:
    // Qt Test runs this before each test function and each data row. Waiting for exposure matters
    // because the tests read geometry and click at positions.
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Runs after a failed test too, so a form left in an odd state never reaches the next one.
    void cleanup() { form.reset(); }

    void startsAsDesigned() {
        QCOMPARE(form->windowTitle(), QString("Zifferlinge in verschiedenen Sprachen"));
        QCOMPARE(form->size(), QSize(984, 472));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form->Edit1->text(), QString("1"));
        QCOMPARE(form->Edit2->text(), QString("200"));
        QCOMPARE(form->Label4->text(), QString("-"));
        QCOMPARE(form->RadioItemIndex(), 0);
        QCOMPARE(form->Edit1->geometry(), QRect(208, 16, 121, 24));
        QCOMPARE(form->Button1->geometry(), QRect(24, 432, 115, 25));
        QCOMPARE(form->RadioGroup1->geometry(), QRect(16, 8, 130, 415));
        QCOMPARE(form->ListBox1->geometry().topLeft(), QPoint(248, 48));
        QCOMPARE(form->ListBox2->geometry().topLeft(), QPoint(152, 48));
        QCOMPARE(form->Label4->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(form->Label3->font().pixelSize(), 11);
        QCOMPARE(form->font().pixelSize(), 13);
        QVERIFY(form->Button1->isDefault());
        const auto radios = form->RadioGroup1->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), static_cast<qsizetype>(numberwords::kLanguageCount));
        QStringList captions;
        for (auto* r : radios) captions << r->text();
        QVERIFY(captions.contains(QString::fromUtf8("D\u00E4nisch")));
        QVERIFY(captions.contains(QString::fromUtf8("T\u00FCrkisch")));
        QVERIFY(captions.contains(QString("\"Zwanzig-Eins\"")));
        // Tab order: Edit1, Edit2, Button1, then the radio group.
        QCOMPARE(form->Edit1->nextInFocusChain(), static_cast<QWidget*>(form->Edit2));
        QCOMPARE(form->Edit2->nextInFocusChain(), static_cast<QWidget*>(form->Button1));
    }

    // Row r shows the first number plus r: with 1 to 200, row 29 is 30 and row 199 is 200.
    void listsByClickAndByEnter() {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->ListBox2->Count(), 200);
        QCOMPARE(form->ListBox1->Count(), 200);
        QCOMPARE(form->ListBox2->DisplayText(0), QString("1"));
        QCOMPARE(form->ListBox1->DisplayText(0), QString("eins"));
        QCOMPARE(form->ListBox1->DisplayText(29), QString::fromUtf8("drei\u00DFig"));
        QCOMPARE(std::string(form->ListBox1->Item(199)), numberwords::SpellGerman(200));
        // The real clock is used here, so only the form of the caption can be checked, not its
        // value.
        QVERIFY(QRegularExpression("^\\d+ ms$").match(form->Label4->text()).hasMatch());

        for (QLineEdit* edit : {form->Edit1, form->Edit2}) {
            form->Edit1->setText("5");
            form->Edit2->setText("7");
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(form->ListBox2->Count(), 3);
            QCOMPARE(form->ListBox2->DisplayText(2), QString("7"));
        }
    }

    void correctsTheEdits() {
        // Text that is no number becomes 1, and the end is cut so that 25,000 rows remain: 1 +
        // 25,000 - 1 = 25,000.
        List("abc", "999999999");
        QCOMPARE(form->Edit1->text(), QString("1"));
        QCOMPARE(form->Edit2->text(), QString("25000"));
        QCOMPARE(form->ListBox1->Count(), 25000);
        // A leading blank and a "$" hexadecimal number are valid and stay as typed: $0E is 14, so
        // 12 to 14 gives three rows.
        List(" 12", "$0E");
        QCOMPARE(form->Edit1->text(), QString(" 12"));
        QCOMPARE(form->Edit2->text(), QString("$0E"));
        QCOMPARE(form->ListBox2->Count(), 3);
        // An end below the start still lists one row, and the end edit is left alone.
        List("500", "200");
        QCOMPARE(form->ListBox2->Count(), 1);
        QCOMPARE(form->Edit2->text(), QString("200"));
    }

    // The rows are written straight into the lists' storage, which must
    // grow in the middle of a listing of long words without losing a row.
    void aLongListingOfLongWordsKeepsEveryRow() {
        // 999,999,999 - 999,975,000 + 1 is exactly 25,000 rows, so the limit is reached without
        // the end being cut.
        List("999975000", "999999999", "hsb");
        QCOMPARE(form->ListBox1->Count(), 25000);
        // Steps of 997 sample 26 rows, the last being 24,925; the final row, 24,999, is therefore
        // checked on its own below.
        for (int row = 0; row < 25000; row += 997) {
            const std::int32_t n = 999'975'000 + row;
            QCOMPARE(std::string(form->ListBox2->Item(row)), std::to_string(n));
            QCOMPARE(std::string(form->ListBox1->Item(row)), numberwords::SpellSorbian(n));
        }
        QCOMPARE(std::string(form->ListBox1->Item(24999)), numberwords::SpellSorbian(999'999'999));
    }

    void afterAListingRowZeroIsOnTopAndNothingSelected() {
        List("1", "2000");
        // Scroll and select first, so that the next listing has something to reset.
        Wheel(form->ListBox1, 10);
        form->ListBox1->SetItemIndex(40);
        QVERIFY(form->ListBox1->TopIndex() > 0);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        for (auto* list : {form->ListBox1, form->ListBox2}) {
            QCOMPARE(list->TopIndex(), 0);
            QCOMPARE(list->ItemIndex(), -1);
        }
    }

    void switchesTheWordsFontAndRefitsTheHeight() {
        const int numeralsHeight = form->ListBox2->height();
        // The order makes the words font change from one listing to the next, so each height has
        // to be refitted from the one before.
        for (const std::string_view code : {"ja", "de", "cs"}) {
            List("1", "50", code);
            const QFont f = form->ListBox1->font();
            const std::string_view face = numberwords::FontFaceName(Row(code).Font);
            QCOMPARE(f.family(), QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())));
            QCOMPARE(f.pixelSize(), toolkit::PointsToPixels(Row(code).FontSize));
            const int frame = 2 * form->ListBox1->frameWidth();
            const int h = form->ListBox1->height();
            // The height is the largest that holds whole rows within the numerals list's height
            // plus 12. For example, with a limit of 384, a frame of 2 and rows of 20, it is 2 + 19
            // * 20 = 382; one more row would pass the limit.
            QVERIFY(h <= numeralsHeight + 12);
            QVERIFY(h > numeralsHeight + 12 - form->ListBox1->RowHeight());
            QCOMPARE((h - frame) % form->ListBox1->RowHeight(), 0);
        }
        // The words of a display-font language are shown as the letters its font carries.
        List("20000", "20000", "ja");
        QCOMPARE(form->ListBox1->DisplayText(0), QString::fromUtf8("\u4E8C\u4E07"));
    }

    // The frame the window is fitted by: a frame Qt reports that does not
    // enclose the window is taken as not yet known, not as room to grow.
    void windowFrame_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("inner");
        QTest::addColumn<QMargins>("frame");
        // Each margin is the distance between matching edges: left 0 - (-1) = 1, top 0 - (-13) =
        // 13, right 838 - 837 = 1, bottom 487 - 486 = 1.
        QTest::newRow("framed") << QRect(-1, -13, 839, 500) << QRect(0, 0, 837, 486) << QMargins(1, 13, 1, 1);
        QTest::newRow("unframed") << QRect(8, 145, 837, 486) << QRect(8, 145, 837, 486) << QMargins();
        QTest::newRow("not enclosing") << QRect(0, 0, 0, 1) << QRect(0, 0, 837, 486) << QMargins();
        // Outer is the larger rectangle but starts right of and below inner, so left would be 0 -
        // 7 = -7 and top -132; the result is no margins at all.
        QTest::newRow("shifted") << QRect(7, 132, 839, 499) << QRect(0, 0, 837, 486) << QMargins();
    }
    void windowFrame() {
        QFETCH(QRect, outer);
        QFETCH(QRect, inner);
        QFETCH(QMargins, frame);
        QCOMPARE(WindowFrame(outer, inner), frame);
    }

    void wheelScrollsBothListsToTheSameTopRow() {
        // With unequal row heights, equal pixel offsets would show different rows, so the lists
        // can only agree if they are linked by row number.
        List("1", "3000", "ja");  // rows of the two lists differ in height
        QVERIFY(form->ListBox1->RowHeight() != form->ListBox2->RowHeight());
        Wheel(form->ListBox1, 4);
        QVERIFY(form->ListBox1->TopIndex() > 0);
        QCOMPARE(form->ListBox2->TopIndex(), form->ListBox1->TopIndex());
        Wheel(form->ListBox2, 7);
        QVERIFY(form->ListBox2->TopIndex() > 12);
        QCOMPARE(form->ListBox1->TopIndex(), form->ListBox2->TopIndex());
        Wheel(form->ListBox1, -2);
        QCOMPARE(form->ListBox2->TopIndex(), form->ListBox1->TopIndex());
    }

    void scrollBarActionsScrollBothLists() {
        List("1", "3000", "ja");
        for (auto [source, other] :
             {std::pair{form->ListBox2, form->ListBox1}, std::pair{form->ListBox1, form->ListBox2}}) {
            QScrollBar* bar = source->verticalScrollBar();
            // The second pass starts where the first left both lists, so movement is measured from
            // here and not from row 0.
            const int before = source->TopIndex();
            QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPoint(bar, QStyle::SC_ScrollBarAddPage));
            QVERIFY(source->TopIndex() > before);
            QCOMPARE(other->TopIndex(), source->TopIndex());
            QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPoint(bar, QStyle::SC_ScrollBarAddLine));
            QCOMPARE(other->TopIndex(), source->TopIndex());

            // Dragging the thumb moves the other list along while it moves.
            const QPoint thumb = ScrollBarPoint(bar, QStyle::SC_ScrollBarSlider);
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            // Read after the press, so that only the drag itself counts as movement.
            const int atPress = source->TopIndex();
            // A move is caused by no button but must report the left one as held, or the scroll
            // bar would not treat it as a drag.
            QMouseEvent move(QEvent::MouseMove,
                             thumb + QPoint(0, 60),
                             bar->mapToGlobal(thumb + QPoint(0, 60)),
                             Qt::NoButton,
                             Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            // Checked before the release, which shows that the other list follows during the drag
            // and not just at its end.
            QVERIFY(source->TopIndex() > atPress);
            QCOMPARE(other->TopIndex(), source->TopIndex());
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 60));
        }
    }

    void keyboardScrollsWithoutTheLinkButSelectionFollows() {
        List("1", "500");
        form->ListBox1->setFocus();
        form->ListBox1->SetItemIndex(0);
        for (int i = 0; i < 40; ++i) QTest::keyClick(form->ListBox1, Qt::Key_Down);
        QCOMPARE(form->ListBox1->ItemIndex(), 40);
        QCOMPARE(form->ListBox2->ItemIndex(), 40);
        QVERIFY(form->ListBox1->TopIndex() > 0);
        // The other list was brought to its row by the selection, so it shows it.
        const int top2 = form->ListBox2->TopIndex();
        // The division rounds down, so a row cut off at the bottom doesn't count as shown. With a
        // viewport of 380 and rows of 16, 23 rows fit, and a top row of 18 shows 18 to 40.
        QVERIFY(top2 <= 40 && 40 < top2 + form->ListBox2->viewport()->height() / form->ListBox2->RowHeight());
    }

    void selectingARowSelectsTheSameRowInTheOther() {
        List("1", "500");
        for (auto [source, other] :
             {std::pair{form->ListBox1, form->ListBox2}, std::pair{form->ListBox2, form->ListBox1}}) {
            // visualRect is in viewport coordinates, so the click goes to the viewport and not to
            // the list itself. Row 9 is in view because a listing leaves row 0 on top.
            const QRect row = source->visualRect(source->model()->index(9, 0));
            QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(source->ItemIndex(), 9);
            QCOMPARE(other->ItemIndex(), 9);
        }
        // A row out of view is brought into view in the other list.
        Wheel(form->ListBox2, 30);
        form->ListBox2->SetItemIndex(-1);
        form->ListBox1->SetItemIndex(3);
        // Row 3 is scrolled out of view, so it is selected in code and the click handler is called
        // directly.
        form->ListBox1Click();
        QCOMPARE(form->ListBox2->ItemIndex(), 3);
        QVERIFY(form->ListBox2->TopIndex() <= 3);
    }

    void elapsedTimeIsRightAcrossAWrapOfTheCounter() {
        // Unsigned subtraction wraps modulo 2^32: from 4294967290 it is 6 steps to 0 and 5 more to
        // 5, which makes 11.
        std::uint32_t readings[] = {4294967290u, 5u};
        int next = 0;
        // A listing takes two readings, one for each entry. The lambda refers to locals of this
        // test, so the form must not list again once the test has returned.
        form->TickSource = [&] { return readings[next++]; };
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Label4->text(), QString("11 ms"));
    }

    void timeLabelFitsEachCaption() {
        // Elapsed 11, 11 again, 2 and 1,234 ms: the label takes the size of
        // each caption, longer or shorter than the one before.
        const std::uint32_t readings[] = {100u, 111u, 200u, 211u, 300u, 302u, 400u, 1634u};
        // Every click uses up the next pair of readings, so the eight values serve exactly four
        // listings.
        int next = 0;
        form->TickSource = [&] { return readings[next++]; };
        for (const char* caption : {"11 ms", "11 ms", "2 ms", "1234 ms"}) {
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            QCOMPARE(form->Label4->text(), QString(caption));
            QCOMPARE(form->Label4->size(), form->Label4->sizeHint());
        }
    }

    void ctrlCCopiesTheSelectedRow() {
        List("1", "50");
        // Row 29 of a listing from 1 is 30. The numerals list has the focus, yet the copied text
        // holds numeral, tab and word, so it draws on both lists.
        form->ListBox2->SetItemIndex(29);
        form->ListBox2->setFocus();
        QTest::keyClick(form->ListBox2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("30\tdrei\u00DFig"));
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc output has to be
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
