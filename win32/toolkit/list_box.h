// A standard single-selection Win32 list box with a vertical scroll bar and
// integral height, as the form's steps use it (formsteps::ListBox).
//
// Items are single-byte strings, kept in the list's own storage as the
// listing wrote them and handed to the control as their Windows-1252
// characters, which the display fonts map to their letters. The toolkit puts
// its own window procedure in front of the system's at creation: that is the
// procedure a form finds and replaces. It paints double-buffered when asked
// to, keeps one row selected once the user has selected one, lets the first
// Down or Up select the row with the focus frame, and passes the copy and
// save keys on.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form_layout.h"

namespace win32 {

class ListBox {
public:
    ListBox() = default;
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    // Creates the control; `tabStops` in dialog units, 0 for none.
    void Create(HWND parent, int id, const formlayout::Rect& at, int tabStops);
    HWND Handle() const { return handle_; }
    int Id() const { return id_; }

    // Items.
    void BeginUpdate();
    void EndUpdate();
    void Clear();
    void Reserve(std::size_t items, std::size_t bytesEach);
    // Room for up to `most` bytes of an item, valid until the next change of
    // the items; AddWritten(size) adds what was written there.
    char* RoomForItem(std::size_t most) {
        if (most > capacity_ - size_) Grow(most);
        return bytes_.get() + size_;
    }
    void AddWritten(std::size_t size);
    int Count() const { return static_cast<int>(ends_.size()); }
    std::string_view Item(int row) const;

    // Selection and scrolling by row index.
    int ItemIndex() const;
    void SetItemIndex(int row);  // from code: scrolls the row into view, no notification
    int TopIndex() const;
    void SetTopIndex(int row);

    // Font and geometry.
    void SetListFont(HFONT font);
    int ListHeight() const;
    void SetListHeight(int height);  // the control trims it to whole rows
    int RowHeight() const;
    void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }
    bool DoubleBuffered() const { return doubleBuffered_; }

    // The keys the list hands on: Ctrl+C, Ctrl+Shift+C, Ctrl+Shift+S.
    std::function<void()> OnCopy;
    std::function<void()> OnCopyAll;
    std::function<void()> OnSave;

private:
    static LRESULT CALLBACK ToolkitProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT System(UINT msg, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(systemProc_, handle_, msg, wParam, lParam);
    }
    void PaintDoubleBuffered();
    bool HandleKey(WPARAM key);
    void NotifySelectionChange();
    void Grow(std::size_t more);

    HWND handle_ = nullptr;
    int id_ = 0;
    WNDPROC systemProc_ = nullptr;
    // All items' bytes in one block, item i ending at ends_[i].
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::vector<std::size_t> ends_;
    std::wstring wide_;  // an item's characters on their way to the control
    int updateDepth_ = 0;
    bool doubleBuffered_ = false;
};

}  // namespace win32
