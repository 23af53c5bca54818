// zifferlinge-probe.exe: reads the running window from outside, as a test
// driver needs it, and presses its controls. Every command prints plain
// lines on standard output (binary: no CR).
//   wait SECONDS            until the window is there and visible
//   state                   edits, time label, radio position, and for each
//                           list (1: words, 2: numerals): count, top row,
//                           selection, row height, screen rectangle
//   rows LIST FIRST COUNT STEP
//                           every STEP-th of COUNT rows from FIRST, as raw
//                           single-byte text, one a line
//   list FROM TO POSITION   types the bounds, checks the radio item and
//                           presses "Anzeigen" (the listing is over on return)
//   rowrect LIST ROW        a row's rectangle in screen coordinates
//   scrollbar LIST          the vertical scroll bar: its screen rectangle
//                           and the arrows' height
//   focus                   the control identifier that has the focus
//   clipboard               the clipboard's Unicode text, as UTF-8
//   box                     a message box of the program: its title and text
//   boxok                   presses the message box's OK button
//   activation active|inactive
//                           sends the window the WM_ACTIVATE that a window
//                           manager's focus change brings
//   render FONT.ttf FACE PX TEXT W H OUT.pgm
//                           TEXT drawn in FACE (registered privately from
//                           FONT.ttf, or a system face when FONT.ttf is "-")
//                           PX pixels high, as a list draws a row: black on
//                           white, from the left edge plus 2 pixels
//   close                   closes the window as its close button does
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control_ids.h"
#include "toolkit/wide_text.h"

namespace {

HWND Form() { return FindWindowW(controlids::kFormClass, nullptr); }

HWND Control(int id) { return GetDlgItem(Form(), id); }

HWND List(const char* which) {
    return Control(std::strcmp(which, "1") == 0 ? controlids::kListBox1 : controlids::kListBox2);
}

std::string Text(HWND control) {
    wchar_t text[4096] = {};
    SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return win32::ToUtf8(text);
}

void PrintRect(const char* name, RECT r) {
    std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

int Wait(double seconds) {
    const DWORD start = GetTickCount();
    do {
        if (HWND form = Form(); form != nullptr && IsWindowVisible(form)) {
            std::puts("ok");
            return 0;
        }
        Sleep(50);
    } while (GetTickCount() - start < seconds * 1000);
    std::puts("no window");
    return 1;
}

int State() {
    std::printf("edit1 %s\n", Text(Control(controlids::kEdit1)).c_str());
    std::printf("edit2 %s\n", Text(Control(controlids::kEdit2)).c_str());
    std::printf("label4 %s\n", Text(Control(controlids::kLabel4)).c_str());
    RECT label{};
    GetWindowRect(Control(controlids::kLabel4), &label);
    PrintRect("label4rect", label);
    int position = -1;
    for (int p = 0; p < 64; ++p) {
        HWND item = Control(controlids::kFirstRadioItem + p);
        if (item == nullptr) break;
        if (SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED) position = p;
    }
    std::printf("position %d\n", position);
    for (const char* which : {"1", "2"}) {
        HWND list = List(which);
        std::printf("count%s %d\n", which, static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)));
        std::printf("top%s %d\n", which, static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)));
        std::printf("sel%s %d\n", which, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
        std::printf("rowheight%s %d\n", which, static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)));
        RECT r{};
        GetWindowRect(list, &r);
        PrintRect((std::string("rect") + which).c_str(), r);
        RECT client{};
        GetClientRect(list, &client);
        std::printf("clientheight%s %ld\n", which, client.bottom);
    }
    return 0;
}

int Rows(const char* which, int first, int count, int step) {
    HWND list = List(which);
    std::string out;
    for (int row = first; row < first + count; row += std::max(step, 1)) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
        if (length == LB_ERR) break;
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        out += win32::ToWindows1252(text);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int ListRange(const char* from, const char* to, int position) {
    SendMessageW(Control(controlids::kEdit1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(win32::FromUtf8(from).c_str()));
    SendMessageW(Control(controlids::kEdit2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(win32::FromUtf8(to).c_str()));
    SendMessageW(Control(controlids::kFirstRadioItem + position), BM_CLICK, 0, 0);
    SendMessageW(Control(controlids::kButton1), BM_CLICK, 0, 0);
    std::puts("ok");
    return 0;
}

int RowRect(const char* which, int row) {
    HWND list = List(which);
    RECT r{};
    if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)) == LB_ERR) return 1;
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
    PrintRect("row", r);
    return 0;
}

// The bar lies right of the list's client area, as wide as the system's
// scroll bars; its arrows are as high as they are wide.
int ScrollBar(const char* which) {
    HWND list = List(which);
    RECT client{};
    GetClientRect(list, &client);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
    PrintRect("bar", RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom});
    std::printf("arrow %d\n", GetSystemMetrics(SM_CYVSCROLL));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (GetScrollInfo(list, SB_VERT, &info)) {
        std::printf("range %d %d page %u pos %d\n", info.nMin, info.nMax, info.nPage, info.nPos);
    }
    return 0;
}

int Focus() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(Form(), nullptr);
    if (!GetGUIThreadInfo(thread, &info)) return 1;
    std::printf("focus %d\n", info.hwndFocus ? GetDlgCtrlID(info.hwndFocus) : -1);
    return 0;
}

int Clipboard() {
    if (!OpenClipboard(nullptr)) return 1;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = win32::ToUtf8(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

struct Box {
    HWND Handle = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    DWORD formProcess = 0;
    GetWindowThreadProcessId(Form(), &formProcess);
    if (std::wstring(kind) == L"#32770" && process == formProcess && IsWindowVisible(window)) {
        reinterpret_cast<Box*>(found)->Handle = window;
        return FALSE;
    }
    return TRUE;
}

HWND MessageBoxWindow() {
    Box box;
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
    return box.Handle;
}

int ShowBox() {
    HWND box = MessageBoxWindow();
    if (box == nullptr) {
        std::puts("none");
        return 1;
    }
    std::printf("title %s\n", Text(box).c_str());
    std::printf("text %s\n", Text(GetDlgItem(box, 0xFFFF)).c_str());
    const bool hasOk = GetDlgItem(box, IDOK) != nullptr || GetDlgItem(box, IDCANCEL) != nullptr;
    std::printf("ok %d\n", hasOk ? 1 : 0);
    std::printf("icon %d\n", GetDlgItem(box, 0x0014) != nullptr ? 1 : 0);
    return 0;
}

int BoxOk() {
    HWND box = MessageBoxWindow();
    if (box == nullptr) return 1;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    return 0;
}

int Activation(const std::string& state) {
    if (state != "active" && state != "inactive") return 2;
    SendMessageW(Form(), WM_ACTIVATE, MAKEWPARAM(state == "active" ? WA_ACTIVE : WA_INACTIVE, 0), 0);
    return 0;
}

int Render(const char* fontFile, const char* face, int pixels, const char* text, int width, int height,
           const char* out) {
    std::vector<char> data;
    if (std::strcmp(fontFile, "-") != 0) {
        std::ifstream file(fontFile, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(file), {});
        DWORD fonts = 0;
        if (AddFontMemResourceEx(data.data(), static_cast<DWORD>(data.size()), nullptr, &fonts) == nullptr) return 1;
    }
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const std::wstring faceName = win32::FromUtf8(face);
    HFONT font = CreateFontW(-pixels,
                             0,
                             0,
                             0,
                             FW_NORMAL,
                             0,
                             0,
                             0,
                             ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE,
                             faceName.c_str());
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring characters = win32::FromWindows1252(text);
    TextOutW(dc, 2, 0, characters.c_str(), static_cast<int>(characters.size()));
    GdiFlush();
    std::FILE* file = std::fopen(out, "wb");
    if (file == nullptr) return 1;
    std::fprintf(file, "P5\n%d %d\n255\n", width, height);
    const auto* pixel = static_cast<const unsigned char*>(bits);
    for (int i = 0; i < width * height; ++i) {
        std::fputc((pixel[4 * i] + pixel[4 * i + 1] + pixel[4 * i + 2]) / 3, file);
    }
    std::fclose(file);
    return 0;
}

int Close() {
    HWND form = Form();
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    const bool ended = handle != nullptr && WaitForSingleObject(handle, 10000) == WAIT_OBJECT_0;
    if (handle != nullptr) CloseHandle(handle);
    std::puts(ended ? "closed" : "still running");
    return ended ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "wait" && argc == 3) return Wait(std::atof(argv[2]));
    if (Form() == nullptr) {
        std::fputs("no window\n", stderr);
        return 2;
    }
    if (command == "state") return State();
    if (command == "rows" && argc == 6)
        return Rows(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (command == "list" && argc == 5) return ListRange(argv[2], argv[3], std::atoi(argv[4]));
    if (command == "rowrect" && argc == 4) return RowRect(argv[2], std::atoi(argv[3]));
    if (command == "scrollbar" && argc == 3) return ScrollBar(argv[2]);
    if (command == "focus") return Focus();
    if (command == "clipboard") return Clipboard();
    if (command == "box") return ShowBox();
    if (command == "boxok") return BoxOk();
    if (command == "activation" && argc == 3) return Activation(argv[2]);
    if (command == "render" && argc == 9) {
        return Render(argv[2], argv[3], std::atoi(argv[4]), argv[5], std::atoi(argv[6]), std::atoi(argv[7]), argv[8]);
    }
    if (command == "close") return Close();
    std::fputs(
        "usage: zifferlinge-probe "
        "wait|state|rows|list|rowrect|scrollbar|focus|clipboard|box|boxok|activation|render|close\n",
        stderr);
    return 2;
}
