#include "form1.h"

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

#include "listing/listing.h"
#include "listing_actions.h"
#include "numberwords/language_table.h"
#include "toolkit/error_box.h"
#include "toolkit/fonts.h"
#include "toolkit/group_box.h"
#include "toolkit/push_button.h"
#include "toolkit/ticks.h"
#include "word_code.h"

namespace {

constexpr int kClientWidth = 984;
constexpr int kClientHeight = 472;
const char* const kTitle = "Zifferlinge in verschiedenen Sprachen";
const char* const kLimitsNote =
    "Bitte beachten: obere Grenze ist 1 Milliarde, maximal 25000 Zifferlinge je Anzeige.";

QString FromWindows1252(std::string_view text) {
    return QString::fromStdString(numberwords::WordsToUtf8(text, numberwords::DisplayFont::Verdana));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();  // labels size themselves to their captions
    return label;
}

void MakeRed(QLabel* label) {
    label->setFont(toolkit::DesignFont("Verdana", 8));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->adjustSize();
}

// A listing's rows written straight into the two lists' storage: the
// numerals into the left list, the words into the right one.
struct ListWriter {
    toolkit::ListBox& Numerals;
    toolkit::ListBox& Words;

    char* NumeralRoom() { return Numerals.RoomForItem(listing::kNumeralRoom); }
    void KeepNumeral(std::size_t size) { Numerals.AddWritten(size); }
    char* WordsRoom() { return Words.RoomForItem(numberwords::kSpellBufferSize); }
    void KeepWords(std::size_t size) { Words.AddWritten(size); }
};

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      TickSource(toolkit::GetTickCount) {
    setObjectName("Form1");
    setWindowTitle(kTitle);
    setFont(toolkit::DesignFont("Verdana", 10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    move(172, 113);
    setFixedSize(kClientWidth, kClientHeight);
    CreateControls();
    Actions = new ListingActions(this, ListBox2, ListBox1, [this] { return listedPosition_; });
    FormCreate();
}

void TForm1::CreateControls() {
    Label1 = MakeLabel(this, "von", 160, 20);
    Label2 = MakeLabel(this, "bis", 344, 20);
    Label3 = MakeLabel(this, kLimitsNote, 496, 446);
    MakeRed(Label3);
    Label4 = MakeLabel(this, "-", 160, 446);
    MakeRed(Label4);

    Edit1 = new QLineEdit("1", this);
    Edit1->setGeometry(208, 16, 121, 24);
    Edit2 = new QLineEdit("200", this);
    Edit2->setGeometry(392, 16, 121, 24);

    Button1 = new toolkit::PushButton("Anzeigen", this);
    Button1->setGeometry(24, 432, 115, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    RadioGroup1 = new toolkit::GroupBox("Sprachauswahl", this);
    RadioGroup1->setGeometry(16, 8, 130, 415);
    radioButtons_ = new QButtonGroup(this);
    // One column, the items spread evenly below the caption.
    constexpr int kCaptionHeight = 18;
    const auto& languages = numberwords::LanguageTable;
    const int itemHeight = (415 - kCaptionHeight - 4) / static_cast<int>(languages.size());
    for (std::size_t p = 0; p < languages.size(); ++p) {
        auto* item = new QRadioButton(FromWindows1252(languages[p].Caption), RadioGroup1);
        item->setGeometry(8, kCaptionHeight + static_cast<int>(p) * itemHeight, 118, itemHeight);
        radioButtons_->addButton(item, static_cast<int>(p));
    }
    SetRadioItemIndex(0);

    ListBox1 = new toolkit::ListBox(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(248, 48, 728, 388);
    ListBox1->SetListFont(toolkit::DesignFont("Verdana", 10), WordCode(numberwords::DisplayFont::Verdana));
    ListBox1->SetListHeight(388);
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnCopy = [this] { CopySelectedRow(ListBox1); };

    ListBox2 = new toolkit::ListBox(this);
    ListBox2->setObjectName("ListBox2");
    ListBox2->setGeometry(152, 48, 92, 388);
    ListBox2->SetListFont(font(), WordCode(numberwords::DisplayFont::Verdana));
    ListBox2->SetListHeight(388);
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
// follows to the same top row. Setting the top row sends the other list no
// scroll message, so nothing echoes back.
void TForm1::MyNewWndProc(toolkit::TMessage& message) {
    MyOldWndProc(message);
    if (message.Msg == toolkit::WM_VSCROLL || message.Msg == toolkit::WM_MOUSEWHEEL) {
        ListBox2->SetTopIndex(ListBox1->TopIndex());
    }
}

void TForm1::MyNewWndProc2(toolkit::TMessage& message) {
    MyOldWndProc2(message);
    if (message.Msg == toolkit::WM_VSCROLL || message.Msg == toolkit::WM_MOUSEWHEEL) {
        ListBox1->SetTopIndex(ListBox2->TopIndex());
    }
}

void TForm1::ListBox1Click() {
    const int row = ListBox1->ItemIndex();
    if (row >= 0) ListBox2->SetItemIndex(row);
}

void TForm1::ListBox2Click() {
    const int row = ListBox2->ItemIndex();
    if (row >= 0) ListBox1->SetItemIndex(row);
}

void TForm1::Button1Click() {
    const std::uint32_t start = TickSource();
    ListBox1->BeginUpdate();
    ListBox2->BeginUpdate();

    const std::size_t position = static_cast<std::size_t>(std::max(0, RadioItemIndex()));
    const numberwords::LanguageEntry& language = numberwords::LanguageTable[position];
    listedPosition_ = position;
    ListBox1->SetListFont(toolkit::DesignFont(QString::fromLatin1(language.FontName.data(),
                                                                  static_cast<int>(language.FontName.size())),
                                              language.FontSize),
                          WordCode(numberwords::LanguageFont(position)));
    ListBox1->SetListHeight(ListBox2->height() + 12);

    ListBox1->Clear();
    ListBox2->Clear();

    // The bounds as the listing corrects them; the rows then go straight
    // into the lists, so that no row is held twice.
    const listing::Bounds bounds = listing::CorrectBounds(Edit1->text().toStdString(), Edit2->text().toStdString());
    if (bounds.FromChanged) Edit1->setText(QString::fromStdString(bounds.FromText));
    if (bounds.ToChanged) Edit2->setText(QString::fromStdString(bounds.ToText));

    const auto rows = static_cast<std::size_t>(std::max(bounds.To - bounds.From, 0)) + 1;
    ListBox2->Reserve(rows, 10);  // a numeral has at most 9 digits
    ListBox1->Reserve(rows, 64);  // words: a generous average; the block grows if need be
    ListWriter writer{*ListBox2, *ListBox1};
    listing::WriteEachRow(bounds, position, writer);

    ListBox1->EndUpdate();
    ListBox2->EndUpdate();
    const std::uint32_t elapsed = listing::ElapsedMilliseconds(start, TickSource());
    Label4->setText(QString::fromStdString(listing::ElapsedCaption(elapsed)));
    Label4->adjustSize();
}

void TForm1::FormActivate() {
    ListBox1->SetDoubleBuffered(true);
    ListBox2->SetDoubleBuffered(true);
    if (OnFontCheck) OnFontCheck();
}

void TForm1::FormClose() {
    if (OnFontRelease) OnFontRelease();
}

// An exception that leaves the activation handler is shown in the default
// error box. Closing that box activates the window again; that one
// activation is not taken as a new one, or a failing font check would show
// its box over and over.
bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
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

void TForm1::CopySelectedRow(const toolkit::ListBox* list) {
    const int row = list->ItemIndex();
    if (row < 0 || row >= ListBox1->Count() || row >= ListBox2->Count()) return;
    QApplication::clipboard()->setText(ListBox2->DisplayText(row) + '\t' + ListBox1->DisplayText(row));
}
