// The form as designed, for every toolkit: its title, size and place, the
// controls' client rectangles and texts, and the design's font sizes. The
// design was made at 96 dots per inch, where a point is 4/3 of a pixel.
#pragma once

#include <string_view>

namespace formlayout {

struct Rect {
    int Left, Top, Width, Height;
};

inline constexpr std::string_view kTitle = "Zifferlinge in verschiedenen Sprachen";
inline constexpr std::string_view kApplicationTitle = "Zifferlinge";  // the taskbar's and the message boxes'
inline constexpr int kLeft = 172;                                     // screen pixels
inline constexpr int kTop = 113;
inline constexpr int kClientWidth = 984;
inline constexpr int kClientHeight = 472;

inline constexpr std::string_view kFontFace = "Verdana";
inline constexpr int kFontPoints = 10;     // the window's and the lists' font
inline constexpr int kRedLabelPoints = 8;  // Label3 and Label4

inline constexpr Rect kLabel1 = {160, 20, 24, 16};
inline constexpr Rect kLabel2 = {344, 20, 18, 16};
inline constexpr Rect kLabel3 = {496, 446, 478, 13};
inline constexpr Rect kLabel4 = {160, 446, 5, 13};
inline constexpr Rect kEdit1 = {208, 16, 121, 24};
inline constexpr Rect kEdit2 = {392, 16, 121, 24};
inline constexpr Rect kButton1 = {24, 432, 115, 25};
inline constexpr Rect kRadioGroup1 = {16, 8, 130, 415};
inline constexpr Rect kListBox1 = {248, 48, 728, 388};
inline constexpr Rect kListBox2 = {152, 48, 92, 388};

inline constexpr std::string_view kLabel1Text = "von";
inline constexpr std::string_view kLabel2Text = "bis";
inline constexpr std::string_view kLabel3Text =
    "Bitte beachten: obere Grenze ist 1 Milliarde, maximal 25000 Zifferlinge je Anzeige.";
inline constexpr std::string_view kLabel4Text = "-";
inline constexpr std::string_view kEdit1Text = "1";
inline constexpr std::string_view kEdit2Text = "200";
inline constexpr std::string_view kButton1Text = "Anzeigen";
inline constexpr std::string_view kRadioGroup1Text = "Sprachauswahl";
inline constexpr int kWordsTabStop = 44;  // ListBox1's tab stops, in dialog units

// The radio group's items in one column, spread evenly below its caption;
// relative to the group.
inline constexpr int kRadioCaptionHeight = 18;
constexpr Rect RadioItem(int position, int count) {
    const int height = (kRadioGroup1.Height - kRadioCaptionHeight - 4) / count;
    return {8, kRadioCaptionHeight + position * height, kRadioGroup1.Width - 12, height};
}  // ListBox1's tab stops, in dialog units

// Font sizes as the designer gives them: points at 96 dots per inch, as the
// pixel heights the design was made with (10 pt = 13 px, 8 pt = 11 px).
constexpr int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace formlayout
