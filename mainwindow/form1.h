// The program's one window: two bound edits, the language radio group,
// "Anzeigen", the linked numerals and words lists and the red time label.
#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "toolkit/list_box.h"

class ListingActions;
class QButtonGroup;
class QScrollArea;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, owned by the form.
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QGroupBox* RadioGroup1;
    toolkit::ListBox* ListBox1;  // words
    QLabel* Label1;
    QLabel* Label2;
    toolkit::ListBox* ListBox2;  // numerals
    QLabel* Label3;
    QLabel* Label4;
    // The lists' context menu and what it does with the listing.
    ListingActions* Actions;
    // The lists' window procedures before FormCreate replaced them.
    toolkit::WindowProc MyOldWndProc;
    toolkit::WindowProc MyOldWndProc2;

    void Button1Click();
    void FormActivate();
    void FormClose();
    void ListBox2Click();
    void ListBox1Click();
    void MyNewWndProc(toolkit::TMessage& message);
    void MyNewWndProc2(toolkit::TMessage& message);
    void FormCreate();

    // The selected radio position, a position of numberwords::LanguageTable.
    int RadioItemIndex() const;
    void SetRadioItemIndex(int position);

    // The millisecond counter the listing is timed with (replaceable in tests).
    std::function<std::uint32_t()> TickSource;
    // Runs at the end of FormActivate: the display-font check.
    std::function<void()> OnFontCheck;
    // Runs in FormClose: the release of the display fonts.
    std::function<void()> OnFontRelease;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void CreateControls();
    // The window within the screen's available area: at its design place
    // and size where they fit; else moved as far as needed, and where it is
    // larger than the area, as large as the area, its controls scrolled.
    void FitToScreen();
    QMargins KnownFrame() const;
    QScrollArea* scroller_;  // scrolls the controls, only where the screen is too small
    QWidget* client_;        // the client area of the design, holding the controls
    bool placed_ = false;    // at its design place once, afterwards only kept on the screen
    QMargins fittedFrame_;   // the window frame the last fit knew of
    void CopySelectedRow(const toolkit::ListBox* list);
    QButtonGroup* radioButtons_;
    std::size_t listedPosition_ = 0;  // the language of the rows in the lists
    bool closed_ = false;
    bool skipNextActivation_ = false;
};
