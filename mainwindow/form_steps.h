// The form's steps, written once for every window of the program: the Qt
// window and the native Win32 one call them with their own controls.
//
// A step is a function template over the toolkit's own list box class, so a
// listing's two additions a row are direct calls into the toolkit, with no
// interface in between. What the steps need of a list box is the ListBox
// concept below; what Button1Click needs of the rest of the form is the
// ListingForm concept. Everything that is the toolkit's own business (how a
// font is made, how a window procedure is replaced, how a message box
// looks) stays with the toolkit.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "listing/listing.h"
#include "numberwords/language_table.h"

namespace formsteps {

// The two messages after which a list brings the other list to its top row:
// WM_VSCROLL and WM_MOUSEWHEEL, by their numbers (not by windows.h's macros,
// so that the steps build for every toolkit).
inline constexpr unsigned kScrollBarMessage = 277;   // an action of the vertical scroll bar
inline constexpr unsigned kMouseWheelMessage = 522;  // a mouse-wheel turn over the list

// What the steps use of a list box: items written in place, batched
// updates, row indexes for the top row and the selection, and its height.
template <typename L>
concept ListBox = requires(L& list, const L& shown, int row, std::size_t n) {
    list.BeginUpdate();  // no redrawing until EndUpdate
    list.EndUpdate();
    list.Clear();
    list.Reserve(n, n);  // room for n items of about n bytes each
    { list.RoomForItem(n) } -> std::same_as<char*>;
    list.AddWritten(n);
    { shown.TopIndex() } -> std::convertible_to<int>;
    list.SetTopIndex(row);                               // does nothing when the list already has that top row
    { shown.ItemIndex() } -> std::convertible_to<int>;   // -1: nothing selected
    list.SetItemIndex(row);                              // from code: scrolls the row into view, no click event
    { shown.ListHeight() } -> std::convertible_to<int>;  // pixels, frame included
    list.SetListHeight(row);                             // trimmed to whole rows, since the lists have integral height
    list.SetDoubleBuffered(true);
};

// What Button1Click needs of the form besides its two lists.
template <typename F>
concept ListingForm = requires(F& form, const numberwords::LanguageEntry& language, std::string_view text) {
    requires ListBox<std::remove_reference_t<decltype(form.Words())>>;
    requires ListBox<std::remove_reference_t<decltype(form.Numerals())>>;
    { form.Ticks() } -> std::same_as<std::uint32_t>;  // the millisecond tick counter
    { form.Position() } -> std::convertible_to<int>;  // the selected radio position
    form.SetWordsFont(language);                      // face and size of the row's font, charset unchanged
    { form.Edit1Text() } -> std::convertible_to<std::string>;
    { form.Edit2Text() } -> std::convertible_to<std::string>;
    form.SetEdit1Text(text);
    form.SetEdit2Text(text);
    form.SetTimeCaption(text);  // Label4, which sizes itself to it
};

// How much room a listing reserves: a numeral has at most 9 digits, and the
// words a generous average (the block grows if need be).
inline constexpr std::size_t kNumeralBytes = 10;
inline constexpr std::size_t kWordsBytes = 64;

// A listing's rows written straight into the two lists' storage.
template <ListBox Numerals, ListBox Words>
struct ListWriter {
    Numerals& NumeralList;
    Words& WordsList;
    listing::NumeralRoom NumeralRoom() {
        return listing::NumeralRoom(NumeralList.RoomForItem(listing::kNumeralRoom), listing::kNumeralRoom);
    }
    void KeepNumeral(std::size_t size) { NumeralList.AddWritten(size); }
    numberwords::WordsRoom WordsRoom() {
        return numberwords::WordsRoom(WordsList.RoomForItem(numberwords::kSpellBufferSize),
                                      numberwords::kSpellBufferSize);
    }
    void KeepWords(std::size_t size) { WordsList.AddWritten(size); }
};

// "Anzeigen": the listing applied to the controls in its fixed order, timed
// with the tick counter. Returns the position that was listed.
template <ListingForm Form>
std::size_t Button1Click(Form& form) {
    auto& ListBox1 = form.Words();
    auto& ListBox2 = form.Numerals();
    const std::uint32_t start = form.Ticks();
    ListBox1.BeginUpdate();
    ListBox2.BeginUpdate();

    // The position is read once, here.
    const auto position = static_cast<std::size_t>(std::max(0, static_cast<int>(form.Position())));
    form.SetWordsFont(numberwords::Language(position));
    ListBox1.SetListHeight(ListBox2.ListHeight() + 12);

    ListBox1.Clear();
    ListBox2.Clear();

    // The bounds as the listing corrects them, each corrected edit written
    // at once (Edit1 first); the rows then go straight into the lists.
    const listing::Bounds bounds = listing::CorrectBounds(std::string(form.Edit1Text()), std::string(form.Edit2Text()));
    if (bounds.FromChanged) form.SetEdit1Text(bounds.FromText);
    if (bounds.ToChanged) form.SetEdit2Text(bounds.ToText);

    const auto rows = static_cast<std::size_t>(std::max(bounds.To - bounds.From, 0)) + 1;
    ListBox2.Reserve(rows, kNumeralBytes);
    ListBox1.Reserve(rows, kWordsBytes);
    ListWriter<std::remove_reference_t<decltype(ListBox2)>, std::remove_reference_t<decltype(ListBox1)>> writer{
        ListBox2, ListBox1};
    listing::WriteEachRow(bounds, position, writer);

    ListBox1.EndUpdate();
    ListBox2.EndUpdate();
    const std::uint32_t elapsed = listing::ElapsedMilliseconds(start, form.Ticks());
    form.SetTimeCaption(listing::ElapsedCaption(elapsed));
    return position;
}

// Linked scrolling, the part of MyNewWndProc and MyNewWndProc2 after the
// list's own procedure has handled `message` completely: a scroll bar action
// or a wheel turn brings the other list to the same top row. Setting a top
// row sends the other list neither message, so nothing echoes back.
template <ListBox Source, ListBox Other>
void FollowScrolling(unsigned message, const Source& list, Other& other) {
    if (message == kScrollBarMessage || message == kMouseWheelMessage) other.SetTopIndex(list.TopIndex());
}

// Linked selection, ListBox1Click and ListBox2Click: the row the user
// selected in one list is selected in the other.
template <ListBox Source, ListBox Other>
void FollowSelection(const Source& list, Other& other) {
    const int row = list.ItemIndex();
    if (row >= 0) other.SetItemIndex(row);
}

// FormActivate: both lists double-buffered, then the display-font check
// (which may throw; the toolkit's default error box reports it).
template <ListBox Words, ListBox Numerals>
void FormActivate(Words& ListBox1, Numerals& ListBox2, const std::function<void()>& fontCheck) {
    ListBox1.SetDoubleBuffered(true);
    ListBox2.SetDoubleBuffered(true);
    if (fontCheck) fontCheck();
}

// FormClose: the display fonts released.
inline void FormClose(const std::function<void()>& fontRelease) {
    if (fontRelease) fontRelease();
}

}  // namespace formsteps
