// The program's one window as a native Win32 window: two bound edits, the
// language radio group, "Anzeigen", the linked numerals and words lists and
// the red time label. Its steps are the shared ones (form_steps.h).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "listing_menu.h"
#include "toolkit/list_box.h"

class TForm1 {
public:
    TForm1() = default;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Creates the window and its controls; the creation runs FormCreate.
    void Create(HINSTANCE instance);
    HWND Handle() const { return handle_; }

    // The controls, owned by the form.
    HWND Edit1 = nullptr;
    HWND Edit2 = nullptr;
    HWND Button1 = nullptr;
    HWND RadioGroup1 = nullptr;
    win32::ListBox ListBox1;  // words
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    win32::ListBox ListBox2;  // numerals
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    // The lists' window procedures before FormCreate replaced them.
    WNDPROC MyOldWndProc = nullptr;
    WNDPROC MyOldWndProc2 = nullptr;

    void Button1Click();
    void FormActivate();
    void FormClose();
    void ListBox2Click();
    void ListBox1Click();
    static LRESULT CALLBACK MyNewWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MyNewWndProc2(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void FormCreate();

    // The selected radio position, a position of numberwords::LanguageTable.
    int RadioItemIndex() const;
    std::size_t ListedPosition() const { return listedPosition_; }

    // The millisecond counter the listing is timed with.
    std::function<std::uint32_t()> TickSource;
    // Runs at the end of FormActivate: the display-font check.
    std::function<void()> OnFontCheck;
    // Runs in FormClose: the release of the display fonts.
    std::function<void()> OnFontRelease;
    // Told of each activation, deactivation and closed error box ("activated",
    // "deactivated", "box closed"), for a test build's record.
    std::function<void(const char*)> OnActivationEvent;

    // Whether a message belongs to the window's keyboard navigation (Tab,
    // arrows in the radio group, Enter for the default button).
    bool TranslateDialogMessage(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND MakeControl(const wchar_t* kind, const std::wstring& text, DWORD style, DWORD exStyle, int id, int left,
                     int top, int width, int height, HFONT font);
    void SetTimeCaption(const std::wstring& caption);
    void RadioItemChosen(int position);
    void Activated();
    void ActivationEvent(const char* what);

    friend struct Win32ListingForm;
    HWND handle_ = nullptr;
    HWND radioItems_[32] = {};
    int radioCount_ = 0;
    std::size_t listedPosition_ = 0;  // the language of the rows in the lists
    ListingMenu menu_{*this};
    bool closed_ = false;
    // From a failed activation until the window is left after its error box
    // closed: activations then are the box's coming and going, or a window
    // manager's, not new ones.
    bool errorBoxPending_ = false;  // until the box has closed
    bool awaitingDeactivation_ = false;
    HWND lastFocus_ = nullptr;  // the control that had the focus when the window was last left
    std::string pendingError_;
};

// The one window, for the replaced window procedures, which get no object.
extern TForm1* Form1;
