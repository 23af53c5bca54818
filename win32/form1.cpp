/*
 * Builds the program's window out of native controls, routes its messages and keeps two list boxes
 * in step. Create registers the class, makes the window and its controls, and last replaces the
 * lists' window procedures by two that forward a message first and then align the other list. The
 * window's own messages enter at WindowProc, which finds the object through the global Form1 and
 * passes them to Handle; from there they go to the click, activation and close methods. Those lean
 * on the formsteps functions, and the listing step reaches the controls through Win32ListingForm.
 * Form1 must be set before a window exists, because the static procedures have no other way to the
 * object.
 */
#include "form1.h"

#include <algorithm>
#include <exception>

#include "control_ids.h"
#include "form_layout.h"
#include "form_steps.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "toolkit/error_box.h"
#include "toolkit/fonts.h"
#include "toolkit/ticks.h"
#include "toolkit/wide_text.h"

// WindowProc tests this for null, the two list procedures do not: they are installed by
// FormCreate, and Create has set the pointer by then.
TForm1* Form1 = nullptr;

namespace {

using formlayout::Rect;

// Numbers from WM_APP up are left to the application, so this posted message cannot be mistaken
// for one of the system's.
constexpr UINT kShowPendingError = WM_APP + 1;
constexpr COLORREF kRed = RGB(255, 0, 0);

// Captions are Windows-1252 bytes, while the edits' text is exchanged as UTF-8. The two
// conversions must not be swapped: a German sharp s is one byte here and two there.
std::wstring Text(std::string_view windows1252) { return win32::FromWindows1252(windows1252); }

HFONT WindowFont() { return win32::DesignFont(formlayout::kFontFace, formlayout::kFontPoints); }
HFONT RedLabelFont() { return win32::DesignFont(formlayout::kFontFace, formlayout::kRedLabelPoints); }

// A label takes the size of its caption.
void FitLabel(HWND label, HFONT font) {
    // The length leaves out the terminating null that GetWindowTextW writes, hence the extra place
    // and the resize that cuts it off: "abc" gives 3, a buffer of 4, and a string of 3 again.
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    const SIZE size = win32::TextExtent(font, text);
    // SWP_NOMOVE makes the two zeros count for nothing, so the label keeps its corner. An empty
    // caption still gets a width of 1.
    SetWindowPos(label, nullptr, 0, 0, std::max<LONG>(size.cx, 1), size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// An empty control gives length 0, a buffer holding just the null, and so an empty string.
std::string WindowText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return win32::ToUtf8(text);
}

}  // namespace

// The form as the shared listing step sees it.
struct Win32ListingForm {
    // Button1Click makes this adapter on its stack for one call; it owns nothing and must not
    // outlive the form.
    TForm1& Form;
    win32::ListBox& Words() { return Form.ListBox1; }
    win32::ListBox& Numerals() { return Form.ListBox2; }
    // Calling an empty std::function throws, so this relies on Create having filled in a default
    // source.
    std::uint32_t Ticks() { return Form.TickSource(); }
    int Position() const { return Form.RadioItemIndex(); }
    void SetWordsFont(const numberwords::LanguageEntry& language) {
        // Only the words change their font with the language; the numerals keep the window font
        // given in CreateControls.
        Form.ListBox1.SetListFont(win32::DesignFont(numberwords::FontFaceName(language.Font), language.FontSize));
    }
    std::string Edit1Text() const { return WindowText(Form.Edit1); }
    std::string Edit2Text() const { return WindowText(Form.Edit2); }
    // Setting the text makes the edit notify the window, but Handle has no branch for the edits'
    // identifiers, so no listing is started by it.
    void SetEdit1Text(std::string_view text) { SetWindowTextW(Form.Edit1, win32::FromUtf8(text).c_str()); }
    void SetEdit2Text(std::string_view text) { SetWindowTextW(Form.Edit2, win32::FromUtf8(text).c_str()); }
    void SetTimeCaption(std::string_view text) { Form.SetTimeCaption(win32::FromUtf8(text)); }
};

void TForm1::Create(HINSTANCE instance) {
    // CreateWindowExW already sends messages before it returns, and WindowProc looks for the form
    // here, so this comes first.
    Form1 = this;
    // A source assigned before Create is kept.
    if (!TickSource) TickSource = win32::Ticks;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TForm1::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = controlids::kFormClass;
    RegisterClassExW(&windowClass);

    // A single, fixed border; the system menu and minimize, no maximize.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The layout gives the client area, CreateWindowExW wants the outer size. The adjusted left
    // and top turn negative, so the size is a difference: a client width of 600 with borders of 3
    // runs from -3 to 603 and gives 606.
    RECT frame{0, 0, formlayout::kClientWidth, formlayout::kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    handle_ = CreateWindowExW(0,
                              controlids::kFormClass,
                              Text(formlayout::kTitle).c_str(),
                              style,
                              formlayout::kLeft,
                              formlayout::kTop,
                              frame.right - frame.left,
                              frame.bottom - frame.top,
                              nullptr,
                              nullptr,
                              instance,
                              this);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont()), FALSE);
    CreateControls();
    // Must follow CreateControls, since it replaces the procedures of list windows that have to
    // exist.
    FormCreate();
}

// For a child window the menu parameter carries the control's identifier, which comes back in the
// low word of WM_COMMAND and is what Handle tells the controls apart by. The font is sent
// separately because a new control starts with the system font.
HWND TForm1::MakeControl(const wchar_t* kind, const std::wstring& text, DWORD style, DWORD exStyle, int id, int left,
                         int top, int width, int height, HFONT font) {
    HWND control = CreateWindowExW(exStyle,
                                   kind,
                                   text.c_str(),
                                   WS_CHILD | WS_VISIBLE | style,
                                   left,
                                   top,
                                   width,
                                   height,
                                   handle_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr),
                                   nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// In the order of their creation, which is also the order Tab goes through them.
void TForm1::CreateControls() {
    using namespace formlayout;
    namespace id = controlids;
    // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter. FitLabel
    // then replaces the width and height, so of the layout's rectangle only the corner lasts.
    const auto label = [this](std::string_view text, int controlId, const Rect& at, HFONT font) {
        HWND control = MakeControl(
            L"STATIC", Text(text), SS_LEFT | SS_NOPREFIX, 0, controlId, at.Left, at.Top, at.Width, at.Height, font);
        FitLabel(control, font);
        return control;
    };
    Label1 = label(kLabel1Text, id::kLabel1, kLabel1, WindowFont());
    Label2 = label(kLabel2Text, id::kLabel2, kLabel2, WindowFont());
    Label3 = label(kLabel3Text, id::kLabel3, kLabel3, RedLabelFont());
    Label4 = label(kLabel4Text, id::kLabel4, kLabel4, RedLabelFont());

    const auto edit = [this](std::string_view text, int controlId, const Rect& at) {
        return MakeControl(L"EDIT",
                           Text(text),
                           WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                           WS_EX_CLIENTEDGE,
                           controlId,
                           at.Left,
                           at.Top,
                           at.Width,
                           at.Height,
                           WindowFont());
    };
    Edit1 = edit(kEdit1Text, id::kEdit1, kEdit1);
    Edit2 = edit(kEdit2Text, id::kEdit2, kEdit2);
    Button1 = MakeControl(L"BUTTON",
                          Text(kButton1Text),
                          WS_TABSTOP | BS_DEFPUSHBUTTON,
                          0,
                          id::kButton1,
                          kButton1.Left,
                          kButton1.Top,
                          kButton1.Width,
                          kButton1.Height,
                          WindowFont());

    RadioGroup1 = MakeControl(L"BUTTON",
                              Text(kRadioGroup1Text),
                              BS_GROUPBOX,
                              0,
                              id::kRadioGroup1,
                              kRadioGroup1.Left,
                              kRadioGroup1.Top,
                              kRadioGroup1.Width,
                              kRadioGroup1.Height,
                              WindowFont());
    const auto& languages = numberwords::LanguageTable;
    // The array's 32 places cap the number of items; table entries beyond them would get no radio
    // item.
    radioCount_ = static_cast<int>(std::min<std::size_t>(languages.size(), std::size(radioItems_)));
    for (int p = 0; p < radioCount_; ++p) {
        // The place is relative to the group box, but the items are children of the window, so the
        // box's corner is added below. Being the window's children also brings their clicks
        // straight to Handle.
        const Rect at = RadioItem(p, radioCount_);
        // The first item opens the group that the arrows move in.
        radioItems_[p] = MakeControl(L"BUTTON",
                                     Text(languages[static_cast<std::size_t>(p)].Caption),
                                     BS_AUTORADIOBUTTON | (p == 0 ? WS_GROUP : 0),
                                     0,
                                     id::kFirstRadioItem + p,
                                     kRadioGroup1.Left + at.Left,
                                     kRadioGroup1.Top + at.Top,
                                     at.Width,
                                     at.Height,
                                     WindowFont());
    }
    // BM_SETCHECK sends no BN_CLICKED, so the tab stop is set by a call of its own.
    SendMessageW(radioItems_[0], BM_SETCHECK, BST_CHECKED, 0);
    RadioItemChosen(0);

    ListBox1.Create(handle_, id::kListBox1, kListBox1, kWordsTabStop);
    ListBox1.SetListFont(WindowFont());
    // A group reaches up to the next control with WS_GROUP. Without it here, the arrows could
    // leave the last radio item for the list.
    SetWindowLongPtrW(ListBox1.Handle(), GWL_STYLE, GetWindowLongPtrW(ListBox1.Handle(), GWL_STYLE) | WS_GROUP);
    ListBox2.Create(handle_, id::kListBox2, kListBox2, 0);
    ListBox2.SetListFont(WindowFont());
    // The callbacks keep a pointer to the form, which stays right because the class cannot be
    // copied.
    ListBox1.OnCopy = [this] { menu_.CopySelected(ListBox1); };
    ListBox2.OnCopy = [this] { menu_.CopySelected(ListBox2); };
    for (win32::ListBox* list : {&ListBox1, &ListBox2}) {
        list->OnCopyAll = [this] { menu_.CopyAll(); };
        list->OnSave = [this] { menu_.SaveAs(); };
    }

    // The first edit has the focus at start-up, its text selected as after
    // a Tab, so that typing replaces it.
    lastFocus_ = Edit1;
    // The range 0 to -1 means the whole text. It is selected by hand because SetFocus, unlike the
    // dialog manager's Tab, selects nothing.
    SendMessageW(Edit1, EM_SETSEL, 0, -1);
}

// Tab stops at the checked item only, whichever it is; the arrows move
// inside the group.
void TForm1::RadioItemChosen(int position) {
    for (int p = 0; p < radioCount_; ++p) {
        // The whole style is read and written back with one bit changed, so that WS_GROUP on the
        // first item survives.
        const LONG_PTR style = GetWindowLongPtrW(radioItems_[p], GWL_STYLE);
        SetWindowLongPtrW(radioItems_[p], GWL_STYLE, p == position ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

// Asks the buttons themselves instead of a stored copy; -1 when none is checked.
int TForm1::RadioItemIndex() const {
    for (int p = 0; p < radioCount_; ++p) {
        if (SendMessageW(radioItems_[p], BM_GETCHECK, 0, 0) == BST_CHECKED) return p;
    }
    return -1;
}

// SetWindowLongPtrW returns the procedure it replaces, and the new one needs that to pass messages
// on. This must run once only: a second run would store the new procedure as the old one, which
// would then call itself without end.
void TForm1::FormCreate() {
    MyOldWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(ListBox1.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::MyNewWndProc)));
    MyOldWndProc2 = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(ListBox2.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::MyNewWndProc2)));
}

// The list handles the message completely first; then the other list
// follows to the same top row.
LRESULT CALLBACK TForm1::MyNewWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The result is taken before the other list is touched and returned unchanged. Messages sent
    // to ListBox2 while it follows pass through MyNewWndProc2, so FollowScrolling can be entered
    // again with the lists swapped.
    const LRESULT result = CallWindowProcW(Form1->MyOldWndProc, hwnd, msg, wParam, lParam);
    formsteps::FollowScrolling(msg, Form1->ListBox1, Form1->ListBox2);
    return result;
}

LRESULT CALLBACK TForm1::MyNewWndProc2(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(Form1->MyOldWndProc2, hwnd, msg, wParam, lParam);
    formsteps::FollowScrolling(msg, Form1->ListBox2, Form1->ListBox1);
    return result;
}

// A list reports LBN_SELCHANGE for the user's choice, not for a selection set by LB_SETCURSEL, so
// setting the other list's row that way does not come back as a click.
void TForm1::ListBox1Click() { formsteps::FollowSelection(ListBox1, ListBox2); }

void TForm1::ListBox2Click() { formsteps::FollowSelection(ListBox2, ListBox1); }

void TForm1::Button1Click() {
    Win32ListingForm form{*this};
    // Kept apart from the radio group, which may be changed after the listing: the menu takes the
    // font and the language code of the listed rows from here. If the step throws, the old
    // position stays.
    listedPosition_ = formsteps::Button1Click(form);
}

void TForm1::SetTimeCaption(const std::wstring& caption) {
    // The text goes first, because FitLabel measures what it reads back from the label.
    SetWindowTextW(Label4, caption.c_str());
    FitLabel(Label4, RedLabelFont());
    InvalidateRect(handle_, nullptr, TRUE);  // the shorter caption's old pixels
}

void TForm1::FormActivate() { formsteps::FormActivate(ListBox1, ListBox2, OnFontCheck); }

void TForm1::FormClose() { formsteps::FormClose(OnFontRelease); }

// An error that leaves the activation handler is shown in the default error
// box, after the activation is over. Closing that box activates the window
// again, and a window manager may send activations of its own; none of them
// is taken as a new activation until the window has been left after the box
// closed, or a failing font check would show its box over and over.
void TForm1::Activated() {
    // After a failure both flags are set. The box opening deactivates the window, but
    // errorBoxPending_ keeps this flag up, so the activation on closing ends here. The next time
    // the window is left the flag falls, and the activation after that checks again.
    if (awaitingDeactivation_) return;
    try {
        FormActivate();
    } catch (const std::exception& error) {
        // The text is copied because the exception is gone by the time the posted message is
        // handled. Posting, unlike sending, lets WM_ACTIVATE finish first.
        pendingError_ = error.what();
        errorBoxPending_ = true;
        awaitingDeactivation_ = true;
        PostMessageW(handle_, kShowPendingError, 0, 0);
    }
}

void TForm1::ActivationEvent(const char* what) {
    if (OnActivationEvent) OnActivationEvent(what);
}

// True means the message has been dealt with, so the message loop must not dispatch it again.
bool TForm1::TranslateDialogMessage(MSG& message) { return IsDialogMessageW(handle_, &message) != FALSE; }

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The handle is stored here, before CreateWindowExW returns, so that WM_CREATE and what
    // follows already reach Handle. Messages that come even earlier, such as WM_GETMINMAXINFO,
    // find no matching handle and get the default treatment.
    if (msg == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = hwnd;
    }
    if (Form1 == nullptr || Form1->handle_ != hwnd) return DefWindowProcW(hwnd, msg, wParam, lParam);
    return Form1->Handle(msg, wParam, lParam);
}

LRESULT TForm1::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            // An lParam of 0 means that no control sent the command. Escape arrives as IDCANCEL,
            // which is 2, and matches no branch.
            if (id == controlids::kButton1 && (code == BN_CLICKED || lParam == 0)) {
                Button1Click();
            } else if (id == controlids::kListBox1 && code == LBN_SELCHANGE) {
                ListBox1Click();
            } else if (id == controlids::kListBox2 && code == LBN_SELCHANGE) {
                ListBox2Click();
            } else if (id >= controlids::kFirstRadioItem && id < controlids::kFirstRadioItem + radioCount_ &&
                       code == BN_CLICKED) {
                // The automatic radio button has moved its check mark by now; only the tab stop is
                // left to move. With 5 items, 200 to 204 are accepted, and 203 is position 3.
                RadioItemChosen(id - controlids::kFirstRadioItem);
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC: {
            // Labels, radio items and the group on the window's white; the two notes red.
            auto dc = reinterpret_cast<HDC>(wParam);
            const auto control = reinterpret_cast<HWND>(lParam);
            // This colours the ground behind the letters; the brush returned below fills the rest
            // of the control. It is a stock object and needs no deletion.
            SetBkColor(dc, RGB(255, 255, 255));
            SetTextColor(dc, control == Label3 || control == Label4 ? kRed : GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        case WM_CONTEXTMENU: {
            const auto control = reinterpret_cast<HWND>(wParam);
            // A list passes this message up to its parent with its own handle still in wParam. For
            // other controls the default handling takes over.
            win32::ListBox* list = control == ListBox1.Handle()   ? &ListBox1
                                   : control == ListBox2.Handle() ? &ListBox2
                                                                  : nullptr;
            if (list == nullptr) break;
            // The casts keep the sign, for monitors left of or above the main one and for the
            // keyboard: 0xFFFF would be 65535, but as a short it is the -1 that Show tests for.
            menu_.Show(*list, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        }
        case WM_ACTIVATE:
            // The control that had the focus gets it back, as in a dialog.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Only a child of this window is remembered; otherwise the earlier control stays
                // the one to return to.
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(handle_, focus)) lastFocus_ = focus;
                if (!errorBoxPending_) awaitingDeactivation_ = false;
                ActivationEvent("deactivated");
                return 0;
            }
            if (HIWORD(wParam) != 0) return 0;  // minimized
            // The message ends here without DefWindowProcW, which would put the focus on the
            // window itself.
            SetFocus(lastFocus_ != nullptr ? lastFocus_ : Edit1);
            ActivationEvent("activated");
            Activated();
            return 0;
        case kShowPendingError: {
            const std::string message = std::move(pendingError_);
            win32::ShowErrorBox(handle_, message);
            // Cleared only after the box has returned, so that the deactivation caused by its
            // opening does not count as leaving the window.
            errorBoxPending_ = false;
            ActivationEvent("box closed");
            return 0;
        }
        case WM_CLOSE:
            // Keeps FormClose to one run if WM_CLOSE comes again. It runs before DestroyWindow,
            // while the controls still exist.
            if (!closed_) {
                closed_ = true;
                FormClose();
            }
            DestroyWindow(handle_);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcW(handle_, msg, wParam, lParam);
}
