// The control identifiers of the window, which its probe finds them by
// (GetDlgItem). Button1 is IDOK, so that Enter anywhere in the window, which
// the dialog manager turns into IDOK, presses it: it is the default button.
#pragma once

namespace controlids {

inline constexpr int kButton1 = 1;  // IDOK
inline constexpr int kEdit1 = 101;
inline constexpr int kEdit2 = 102;
inline constexpr int kRadioGroup1 = 103;
inline constexpr int kListBox1 = 104;
inline constexpr int kListBox2 = 105;
inline constexpr int kLabel1 = 106;
inline constexpr int kLabel2 = 107;
inline constexpr int kLabel3 = 108;
inline constexpr int kLabel4 = 109;
inline constexpr int kFirstRadioItem = 200;  // the item of position p is 200 + p

inline constexpr const wchar_t* kFormClass = L"TForm1";

}  // namespace controlids
