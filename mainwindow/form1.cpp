#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include "form_layout.h"
#include "form_steps.h"
#include "listing/listing.h"
#include "listing_actions.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "practice_dialog.h"
#include "toolkit/error_box.h"
#include "toolkit/fonts.h"
#include "toolkit/group_box.h"
#include "toolkit/push_button.h"
#include "toolkit/ticks.h"
#include "window_frame.h"
#include "word_code.h"

namespace {

QString FromWindows1252(std::string_view text) {
    return QString::fromStdString(numberwords::WordsToUtf8(text, numberwords::DisplayFont::Verdana));
}

QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* MakeLabel(QWidget* parent, std::string_view text, const formlayout::Rect& at) {
    auto* label = new QLabel(Text(text), parent);
    label->move(at.Left, at.Top);
    label->adjustSize();  // labels size themselves to their captions
    return label;
}

void MakeRed(QLabel* label) {
    label->setFont(toolkit::DesignFont(Text(formlayout::kFontFace), formlayout::kRedLabelPoints));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->adjustSize();
}

// The form as the shared listing step sees it.
struct QtListingForm {
    TForm1& Form;
    toolkit::ListBox& Words() { return *Form.ListBox1; }
    toolkit::ListBox& Numerals() { return *Form.ListBox2; }
    std::uint32_t Ticks() { return Form.TickSource(); }
    int Position() const { return Form.RadioItemIndex(); }
    void SetWordsFont(const numberwords::LanguageEntry& language) {
        const std::string_view face = numberwords::FontFaceName(language.Font);
        Form.ListBox1->SetListFont(
            toolkit::DesignFont(QString::fromLatin1(face.data(), static_cast<int>(face.size())), language.FontSize),
            WordCode(language.Font));
    }
    std::string Edit1Text() const { return Form.Edit1->text().toStdString(); }
    std::string Edit2Text() const { return Form.Edit2->text().toStdString(); }
    void SetEdit1Text(std::string_view text) {
        Form.Edit1->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void SetEdit2Text(std::string_view text) {
        Form.Edit2->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void SetTimeCaption(std::string_view text) {
        Form.Label4->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        Form.Label4->adjustSize();
    }
};

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      TickSource(toolkit::GetTickCount) {
    setObjectName("Form1");
    setWindowTitle(Text(formlayout::kTitle));
    setFont(toolkit::DesignFont(Text(formlayout::kFontFace), formlayout::kFontPoints));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    client_ = new QWidget;
    client_->setObjectName("Form1Client");
    client_->setFixedSize(formlayout::kClientWidth, formlayout::kClientHeight);
    client_->setAutoFillBackground(true);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // not a stop of the tab chain
    scroller_->setGeometry(0, 0, formlayout::kClientWidth, formlayout::kClientHeight);
    scroller_->setWidget(client_);  // before the controls, which take the form's font from it
    move(formlayout::kLeft, formlayout::kTop);
    setFixedSize(formlayout::kClientWidth, formlayout::kClientHeight);
    CreateControls();
    // Where the controls are scrolled, the one with the focus is in view,
    // however it got the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && client_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now, 8, 8);
    });
    Actions = new ListingActions(this, ListBox2, ListBox1, [this] { return listedPosition_; });
    // Practice of the checked language over the bounds as they are typed.
    connect(Actions->PracticeAction, &QAction::triggered, this, [this] {
        PracticeDialog::Options options;
        options.Position = static_cast<std::size_t>(RadioItemIndex());
        options.FromText = Edit1->text();
        options.ToText = Edit2->text();
        auto* dialog = new PracticeDialog(std::move(options), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    FormCreate();
}

void TForm1::CreateControls() {
    using namespace formlayout;
    const auto place = [](QWidget* control, const Rect& at) {
        control->setGeometry(at.Left, at.Top, at.Width, at.Height);
    };
    Label1 = MakeLabel(client_, kLabel1Text, kLabel1);
    Label2 = MakeLabel(client_, kLabel2Text, kLabel2);
    Label3 = MakeLabel(client_, kLabel3Text, kLabel3);
    MakeRed(Label3);
    Label4 = MakeLabel(client_, kLabel4Text, kLabel4);
    MakeRed(Label4);

    Edit1 = new QLineEdit(Text(kEdit1Text), client_);
    place(Edit1, kEdit1);
    Edit2 = new QLineEdit(Text(kEdit2Text), client_);
    place(Edit2, kEdit2);

    Button1 = new toolkit::PushButton(Text(kButton1Text), client_);
    place(Button1, kButton1);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    RadioGroup1 = new toolkit::GroupBox(Text(kRadioGroup1Text), client_);
    place(RadioGroup1, kRadioGroup1);
    radioButtons_ = new QButtonGroup(this);
    const auto& languages = numberwords::LanguageTable;
    for (std::size_t p = 0; p < languages.size(); ++p) {
        auto* item = new QRadioButton(FromWindows1252(languages[p].Caption), RadioGroup1);
        place(item, RadioItem(static_cast<int>(p), static_cast<int>(languages.size())));
        radioButtons_->addButton(item, static_cast<int>(p));
    }
    SetRadioItemIndex(0);

    ListBox1 = new toolkit::ListBox(client_);
    ListBox1->setObjectName("ListBox1");
    place(ListBox1, kListBox1);
    ListBox1->SetListFont(toolkit::DesignFont(Text(kFontFace), kFontPoints),
                          WordCode(numberwords::DisplayFont::Verdana));
    ListBox1->SetListHeight(kListBox1.Height);
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnCopy = [this] { CopySelectedRow(ListBox1); };

    ListBox2 = new toolkit::ListBox(client_);
    ListBox2->setObjectName("ListBox2");
    place(ListBox2, kListBox2);
    ListBox2->SetListFont(font(), WordCode(numberwords::DisplayFont::Verdana));
    ListBox2->SetListHeight(kListBox2.Height);
    ListBox2->OnClick = [this] { ListBox2Click(); };
    ListBox2->OnCopy = [this] { CopySelectedRow(ListBox2); };

    // The first edit has the focus at start-up, its text selected as after
    // a Tab, so that typing replaces it.
    Edit1->setFocus();
    Edit1->selectAll();
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    // All items stand in the chain, one after the other: Tab stops at the
    // checked one only, whichever it is, and the arrows move inside the group.
    QWidget* previous = Button1;
    for (QAbstractButton* item : radioButtons_->buttons()) {
        setTabOrder(previous, item);
        previous = item;
    }
    setTabOrder(previous, ListBox1);
    setTabOrder(ListBox1, ListBox2);
}

int TForm1::RadioItemIndex() const { return radioButtons_->checkedId(); }

void TForm1::SetRadioItemIndex(int position) {
    if (QAbstractButton* item = radioButtons_->button(position)) item->setChecked(true);
}

void TForm1::FormCreate() {
    MyOldWndProc = ListBox1->GetWindowProc();
    ListBox1->SetWindowProc([this](toolkit::TMessage& m) { MyNewWndProc(m); });
    MyOldWndProc2 = ListBox2->GetWindowProc();
    ListBox2->SetWindowProc([this](toolkit::TMessage& m) { MyNewWndProc2(m); });
}

// The lists outlive this class's part of the form (QWidget destroys its
// children later) and still see events then, so they get their own window
// procedures back first.
TForm1::~TForm1() {
    if (MyOldWndProc) ListBox1->SetWindowProc(MyOldWndProc);
    if (MyOldWndProc2) ListBox2->SetWindowProc(MyOldWndProc2);
}

// The list handles the message completely first; then the other list
// follows to the same top row.
void TForm1::MyNewWndProc(toolkit::TMessage& message) {
    MyOldWndProc(message);
    formsteps::FollowScrolling(message.Msg, *ListBox1, *ListBox2);
}

void TForm1::MyNewWndProc2(toolkit::TMessage& message) {
    MyOldWndProc2(message);
    formsteps::FollowScrolling(message.Msg, *ListBox2, *ListBox1);
}

void TForm1::ListBox1Click() { formsteps::FollowSelection(*ListBox1, *ListBox2); }

void TForm1::ListBox2Click() { formsteps::FollowSelection(*ListBox2, *ListBox1); }

void TForm1::Button1Click() {
    QtListingForm form{*this};
    listedPosition_ = formsteps::Button1Click(form);
}

void TForm1::FormActivate() { formsteps::FormActivate(*ListBox1, *ListBox2, OnFontCheck); }

void TForm1::FormClose() { formsteps::FormClose(OnFontRelease); }

// An exception that leaves the activation handler is shown in the default
// error box. Closing that box activates the window again; that one
// activation is not taken as a new one, or a failing font check would show
// its box over and over.
bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // The frame may have become known without a move of the window.
        if (KnownFrame() != fittedFrame_) FitToScreen();
        if (skipNextActivation_) {
            skipNextActivation_ = false;
        } else {
            try {
                FormActivate();
            } catch (const std::exception& error) {
                skipNextActivation_ = true;
                toolkit::ShowException(error, this);
            }
        }
    }
    return QWidget::event(e);
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    e->accept();
}

// Enter anywhere in the window presses the default button.
void TForm1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FitToScreen();
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &TForm1::FitToScreen, Qt::UniqueConnection);
    }
    if (QScreen* s = screen())
        connect(s, &QScreen::availableGeometryChanged, this, &TForm1::FitToScreen, Qt::UniqueConnection);
}

// The window manager tells the frame's size only once the window is up: the
// fit is made again whenever the frame has changed (here, and when the
// window is activated).
void TForm1::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible() && KnownFrame() != fittedFrame_) FitToScreen();
}

// The frame as the window system has it now: the widget's own frame
// geometry is only brought up to date on some events, and may still hold
// the frame the window manager had before it placed the window.
QMargins TForm1::KnownFrame() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? WindowFrame(window->frameGeometry(), window->geometry()) : QMargins();
}

void TForm1::FitToScreen() {
    const QScreen* s = screen();
    if (s == nullptr) return;
    const QRect available = s->availableGeometry();
    const QRect inner = geometry();
    fittedFrame_ = KnownFrame();
    // Until the window manager has framed the window (and Qt has heard of
    // it, which it may miss), a frame is assumed, so that the title bar is
    // kept on the screen; a window that asks for the whole screen could also
    // be taken for a full-screen one and lose its title bar.
    const QMargins frame = fittedFrame_.isNull() ? QMargins(8, 32, 8, 8) : fittedFrame_;
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - margins;
    QSize client(formlayout::kClientWidth, formlayout::kClientHeight);
    const bool cutWidth = client.width() > room.width(), cutHeight = client.height() > room.height();
    if (cutWidth || cutHeight) {
        // The scroll bar of a direction that is cut takes room of the other,
        // which may then be cut too.
        const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
        if (cutWidth) client.rheight() += bar;
        if (cutHeight) client.rwidth() += bar;
        if (!cutHeight && client.height() > room.height()) client.rwidth() += bar;
        if (!cutWidth && client.width() > room.width()) client.rheight() += bar;
        client = client.boundedTo(room);
    }
    if (client != size()) {
        setFixedSize(client);
        scroller_->setGeometry(QRect(QPoint(0, 0), client));
    }
    // The frame at the design place the first time, then where the user put
    // it; moved only as far as needed to lie within the available area.
    const QRect whole(
        placed_ ? inner.topLeft() - QPoint(frame.left(), frame.top()) : QPoint(formlayout::kLeft, formlayout::kTop),
        client + margins);
    const bool firstTime = !placed_;
    placed_ = true;
    if (available.contains(whole)) {
        if (firstTime) move(QPoint(formlayout::kLeft, formlayout::kTop));  // the frame's place, as designed
        return;
    }
    const QPoint at(
        std::clamp(whole.left(), available.left(), std::max(available.left(), available.right() + 1 - whole.width())),
        std::clamp(whole.top(), available.top(), std::max(available.top(), available.bottom() + 1 - whole.height())));
    // Placed by its client area, which needs no knowledge of the frame.
    setGeometry(QRect(at + QPoint(frame.left(), frame.top()), client));
}

void TForm1::CopySelectedRow(const toolkit::ListBox* list) {
    const int row = list->ItemIndex();
    if (row < 0 || row >= ListBox1->Count() || row >= ListBox2->Count()) return;
    QApplication::clipboard()->setText(ListBox2->DisplayText(row) + '\t' + ListBox1->DisplayText(row));
}
