// zifferlinge.exe: the window program for Windows. It takes no command line.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "display_fonts.h"
#include "form1.h"
#include "toolkit/font_platform.h"
#ifdef ZIFFERLINGE_TEST_HOOKS
#include "test_hooks.h"
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The manifest asks for version 6 of the common controls, which take the
    // system's visual style once they are loaded.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    win32::FontPlatform systemFonts;
#ifdef ZIFFERLINGE_TEST_HOOKS
    testhooks::RecordingFontPlatform fontPlatform(systemFonts);
#else
    win32::FontPlatform& fontPlatform = systemFonts;
#endif
    displayfonts::DisplayFonts fonts(fontPlatform);

    static TForm1 form;
    form.OnFontCheck = [&fonts] { fonts.CheckFonts(); };
    form.OnFontRelease = [&fonts] { fonts.ReleaseFonts(); };
#ifdef ZIFFERLINGE_TEST_HOOKS
    form.OnActivationEvent = [](const char* what) { testhooks::Log(what); };
#endif
    form.Create(instance);
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.Handle() != nullptr && IsWindow(form.Handle()) && form.TranslateDialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
