/*
 * Drives a system list box through window messages while keeping its own single-byte copy of the
 * rows. An added row joins one growing block, its end offset goes into a vector, and its widened
 * text is sent to the control, so both sides hold the rows in the same order. Create puts
 * ToolkitProc in front of the control's own procedure; Handle then deals with shortcuts, some
 * clicks and buffered painting and passes on the rest. Create must come before any call that
 * reaches the control, and the object must not move while its window lives.
 */
#include "list_box.h"

#include <algorithm>
#include <cstring>

#include "wide_text.h"

namespace win32 {

void ListBox::Create(HWND parent, int id, const formlayout::Rect& at, int tabStops) {
    id_ = id;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
    if (tabStops > 0) style |= LBS_USETABSTOPS;
    handle_ = CreateWindowExW(WS_EX_CLIENTEDGE,
                              L"LISTBOX",
                              L"",
                              style,
                              at.Left,
                              at.Top,
                              at.Width,
                              at.Height,
                              parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr),
                              nullptr);
    if (tabStops > 0) {
        INT stops[1] = {tabStops};
        SendMessageW(handle_, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops));
    }
    // The pointer is stored before the procedure is replaced, because ToolkitProc relies on it
    // from the first message it receives.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListBox::ToolkitProc)));
}

// ---- items ---------------------------------------------------------------

void ListBox::BeginUpdate() {
    // Calls nest: only the outermost one switches drawing off, and its matching EndUpdate switches
    // it on again.
    if (updateDepth_++ == 0) SendMessageW(handle_, WM_SETREDRAW, FALSE, 0);
}

void ListBox::EndUpdate() {
    // A call without a matching BeginUpdate is ignored; at depth 2 the count drops to 1 and
    // drawing stays off.
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    SendMessageW(handle_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void ListBox::Clear() {
    SendMessageW(handle_, LB_RESETCONTENT, 0, 0);
    size_ = 0;  // the block stays for the next listing
    ends_.clear();
}

// Replaces the block, so views returned by Item and other pointers into it become invalid.
void ListBox::Grow(std::size_t more) {
    // Doubling spares small additions a copy each time. With capacity 4096, size 4000 and 5000
    // more, the new block has max(8192, 9000, 4096) = 9000 bytes.
    const std::size_t capacity = std::max({capacity_ * 2, size_ + more, std::size_t{4096}});
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void ListBox::Reserve(std::size_t items, std::size_t bytesEach) {
    ends_.reserve(ends_.size() + items);
    const std::size_t wanted = items * bytesEach;
    if (wanted > capacity_ - size_) Grow(wanted);
}

// The caller has already put `size` bytes at bytes_ + size_, within the capacity; this call turns
// them into a row.
void ListBox::AddWritten(std::size_t size) {
    const std::string_view item(bytes_.get() + size_, size);
    size_ += size;
    ends_.push_back(size_);
    // Windows-1252 needs one wide character per byte, and one more is for the terminator. The
    // buffer never shrinks here, so later rows reuse it.
    if (wide_.size() < size + 1) wide_.resize(size + 1);
    const int n = WriteWindows1252(item, wide_.data());
    wide_[static_cast<std::size_t>(n)] = L'\0';
    // The style has no LBS_SORT, so the string lands at the end and its row number matches its
    // index in ends_.
    SendMessageW(handle_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide_.c_str()));
}

std::string_view ListBox::Item(int row) const {
    const auto i = static_cast<std::size_t>(row);
    // A row starts where the one before it ends: with ends 2 and 5, row 1 begins at 2 and is 3
    // bytes long. The row must exist.
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_.get() + begin, ends_[i] - begin);
}

// ---- selection, scrolling, geometry --------------------------------------

int ListBox::ItemIndex() const { return static_cast<int>(SendMessageW(handle_, LB_GETCURSEL, 0, 0)); }

// A row of -1 clears the selection. The control sends no LBN_SELCHANGE for this message, so
// HandleKey notifies the parent itself.
void ListBox::SetItemIndex(int row) { SendMessageW(handle_, LB_SETCURSEL, static_cast<WPARAM>(row), 0); }

int ListBox::TopIndex() const { return static_cast<int>(SendMessageW(handle_, LB_GETTOPINDEX, 0, 0)); }

void ListBox::SetTopIndex(int row) {
    if (row != TopIndex()) SendMessageW(handle_, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
}

void ListBox::SetListFont(HFONT font) { SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

int ListBox::ListHeight() const {
    RECT r{};
    GetWindowRect(handle_, &r);
    return r.bottom - r.top;
}

void ListBox::SetListHeight(int height) {
    RECT r{};
    GetWindowRect(handle_, &r);
    // The control may trim the height to whole rows, as its style lacks LBS_NOINTEGRALHEIGHT.
    SetWindowPos(handle_, nullptr, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ListBox::RowHeight() const { return static_cast<int>(SendMessageW(handle_, LB_GETITEMHEIGHT, 0, 0)); }

// ---- the toolkit's window procedure --------------------------------------

LRESULT CALLBACK ListBox::ToolkitProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* list = reinterpret_cast<ListBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return list->Handle(msg, wParam, lParam);
}

// The list tells its parent of a change of selection as when the user made it.
void ListBox::NotifySelectionChange() {
    SendMessageW(GetParent(handle_), WM_COMMAND, MAKEWPARAM(id_, LBN_SELCHANGE), reinterpret_cast<LPARAM>(handle_));
}

bool ListBox::HandleKey(WPARAM key) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    // AltGr arrives as Ctrl with Alt, so it must not count as a shortcut.
    if (ctrl && !alt) {
        const std::function<void()>* action = nullptr;
        if (key == 'C') action = shift ? &OnCopyAll : &OnCopy;
        if (key == 'S' && shift) action = &OnSave;
        if (action) {
            // A shortcut without a handler is still consumed.
            if (*action) (*action)();
            return true;
        }
    }
    // With nothing selected, the first step selects the row with the focus
    // frame (the first row after a listing) instead of passing it by.
    if ((key == VK_DOWN || key == VK_UP) && !ctrl && !shift && !alt && ItemIndex() < 0 && Count() > 0) {
        const int caret = static_cast<int>(System(LB_GETCARETINDEX, 0, 0));
        SetItemIndex(std::clamp(caret, 0, Count() - 1));
        NotifySelectionChange();
        return true;
    }
    return false;
}

void ListBox::PaintDoubleBuffered() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(handle_, &paint);
    RECT client{};
    GetClientRect(handle_, &client);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is matched to the screen because a new memory context starts out monochrome; the
    // minimum of 1 covers an empty client area.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    // The background the list would erase itself with, then the list itself.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(handle_), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(handle_)));
    FillRect(memory, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    // A context in wParam makes the list draw there instead of beginning a paint of its own.
    System(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    BitBlt(screen,
           paint.rcPaint.left,
           paint.rcPaint.top,
           paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top,
           memory,
           paint.rcPaint.left,
           paint.rcPaint.top,
           SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(handle_, &paint);
}

LRESULT ListBox::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_ERASEBKGND:
            if (doubleBuffered_) return 1;  // the paint fills the background
            break;
        case WM_PAINT:
            if (doubleBuffered_ && wParam == 0) {
                PaintDoubleBuffered();
                return 0;
            }
            break;
        case WM_KEYDOWN:
            if (HandleKey(wParam)) return 0;
            break;
        case WM_CHAR:
            if (GetKeyState(VK_CONTROL) < 0) return 0;  // Ctrl+letters are the shortcuts', not a search
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // A click below the last row changes nothing, and Ctrl with a
            // click selects the row instead of toggling it off.
            const LRESULT hit = System(LB_ITEMFROMPOINT, 0, lParam);
            if (HIWORD(hit) != 0 || static_cast<int>(LOWORD(hit)) >= Count()) {
                // The control does not see this click, so the focus it would have taken is set
                // here.
                SetFocus(handle_);
                return 0;
            }
            wParam &= ~static_cast<WPARAM>(MK_CONTROL | MK_SHIFT);
            break;
        }
        default: break;
    }
    return System(msg, wParam, lParam);
}

}  // namespace win32
