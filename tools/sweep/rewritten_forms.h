// The forms of a number's words that the parse proof hands to the lenient
// parse: the converter's words in UTF-8 and the ways a person may write them
// that the rule forgives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lenient_rule.h"
#include "letter_forms.h"
#include "numberwords/spell.h"

namespace proof {

enum class FormKind {
    // All the rewrites below that only change what the rule's reading removes
    // or folds, in one text: a byte order mark and a blank in front, a blank
    // behind, capitals (the sharp s as SS for an even n, as capital sharp s
    // for an odd one), bare letters where the rule folds accents, a
    // zero-width space where a piece starts, and each blank written in turn
    // (by its place and n) as two blanks, a soft hyphen, and a hyphen where
    // the rule reads hyphens as blanks (else a zero-width space and a blank).
    Combined,
    Typed,          // capitals by full case mapping, every blank doubled, a blank at each end
    Hyphens,        // a hyphen for each blank, where the rule reads hyphens as blanks
    Invisible,      // a byte order mark in front, a soft hyphen for each blank, a zero-width
                    // space at a boundary between pieces
    SharpS,         // the capital sharp s for each sharp s
    Bare,           // the letters without their accents, where the rule folds them
    VariantsAll,    // every piece that has a variant spelling spelled so (variant_forms.h)
    VariantsFirst,  // the same for each piece's first occurrence alone
    Variant,        // one variant, at every occurrence or the first: where pieces overlap, and
                    // to name what failed
};
inline constexpr std::size_t kFormKinds = 9;
constexpr std::array<std::string_view, kFormKinds> kFormNames = {
    "combined", "typed", "hyphens", "invisible", "sharp-s", "bare", "variants", "variants-first", "variant"};

// Room for one form of converter words: each byte written as at most a
// letter of 8 bytes, or a blank and an invisible character, plus the ends.
struct FormRoom {
    static constexpr std::size_t kPerByte = 8 + 3;
    // Three times over: the combined form of words with variant spellings,
    // which may be longer than the words.
    char bytes[3 * numberwords::kSpellBufferSize * kPerByte + 16];
};

// Writes the forms of one language's words into a caller's room; the view is
// valid until the room is written again. Each conditional writer gives
// nothing when the form would be the words themselves or does not apply to
// them.
class FormWriter {
public:
    // `variants`: the letters of their spellings get capitals too.
    FormWriter(const LetterForms& letters, bool hyphens, bool bare, std::span<const SpellingVariant> variants);

    std::string_view Own(std::string_view words, FormRoom& room) const;
    // `n`: the number, which turns the blanks' rewrites; `boundary` as for Invisible.
    std::string_view Combined(std::string_view words, std::uint32_t n, std::size_t boundary, FormRoom& room) const;
    // The same of UTF-8 text (the words with variant spellings in them);
    // `boundary` is a byte of `text`. At most a third of the room's size.
    std::string_view CombinedOfText(std::string_view text, std::uint32_t n, std::size_t boundary, FormRoom& room) const;
    std::string_view Typed(std::string_view words, FormRoom& room) const;
    std::optional<std::string_view> Hyphens(std::string_view words, FormRoom& room) const;
    // `boundary`: the byte of `words` before which a piece starts, or 0.
    std::string_view Invisible(std::string_view words, std::size_t boundary, FormRoom& room) const;
    std::optional<std::string_view> SharpS(std::string_view words, FormRoom& room) const;
    std::optional<std::string_view> Bare(std::string_view words, FormRoom& room) const;

private:
    const LetterForms& letters_;
    bool hyphens_, bare_;
    // For the combined form: the capitals of an even and of an odd n (the
    // sharp s as SS or as the capital), and the three ways of a blank.
    std::array<std::array<Utf8Letter, 256>, 2> capitals_;
    std::array<Utf8Letter, 3> blanks_;
    // The capitals of characters for CombinedOfText: those below U+0800 by
    // index, the others (Japanese signs) in a short list.
    std::vector<Utf8Letter> lowCapitals_;
    std::vector<std::pair<char32_t, Utf8Letter>> highCapitals_;
};

// `own` with the variant's Written for its Own: every occurrence, or only the
// first; false when Own does not occur (or, for every occurrence, occurs only
// once, which the first alone covers).
bool WithVariant(std::string_view own, const SpellingVariant& variant, bool every, std::string& out);

}  // namespace proof
