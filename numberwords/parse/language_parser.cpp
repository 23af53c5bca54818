/*
 * Builds the parser of one language from its table entry. The converter's pieces are learnt once,
 * and from them come an exact grammar over raw bytes and a lenient one over letter keys that the
 * word rewrites have changed. The letter keys are made first, then the rewrites, then the grammars
 * that read both.
 */
#include "language_parser.h"

#include <memory>
#include <string>
#include <vector>

#include "numberwords/language_table.h"

namespace numberwords::parsing {
namespace {

// The registry's word shape as the grammar's.
constexpr Shape GrammarShape(WordShape shape) {
    switch (shape) {
        case WordShape::Myriads: return Shape::Myriads;
        case WordShape::Syllables: return Shape::Syllables;
        case WordShape::Groups: break;
    }
    return Shape::Groups;
}

// Every letter the variants write, which the language's own words may lack.
std::string WrittenLetters(std::span<const SpellingVariant> variants) {
    // KeysOfVariant drops a whole variant if one of its letters has no key, so LetterKeys gives
    // these letters bytes that no word uses, while any are left. Repeats do no harm: a letter that
    // already has a key is passed over.
    std::string letters;
    for (const SpellingVariant& variant : variants) letters += variant.Written;
    return letters;
}

// The keys of every piece of the converter's words.
std::vector<std::string> PieceKeys(const LetterKeys& keys, const RawPieces& raw) {
    // KeyRewrites looks for a form within one piece at a time, so a piece missing here could cost
    // the words a rule they need.
    std::vector<std::string> pieces;
    for (const auto& piece : raw.pieces) pieces.push_back(keys.KeysOfWords(piece.text));
    for (const auto& syllable : raw.syllables) pieces.push_back(keys.KeysOfWords(syllable));
    pieces.push_back(keys.KeysOfWords(raw.mark));
    return pieces;
}

}  // namespace

std::unique_ptr<LanguageParser> BuildParser(std::size_t position) {
    const LanguageEntry& entry = LanguageTable[position];
    const RawPieces raw = LearnPieces(entry.Spell, GrammarShape(entry.Shape), entry.ShapeBase);
    return std::make_unique<LanguageParser>(entry.SpellInto,
                                            raw,
                                            entry.Font,
                                            FoldsAccents(position),
                                            SpellingVariants(position),
                                            HundredMillionSign(position));
}

// Members are initialised in the order the struct declares them, whatever the order here.
// `lenient` calls LenientKeysOfWords while it is being built, so `keys` and `wordRewrites` must
// stay declared before it.
LanguageParser::LanguageParser(SpellIntoProc spellInto, const RawPieces& raw, DisplayFont font, bool foldAccents,
                               std::span<const SpellingVariant> variants, std::string_view hundredMillion)
    : spellInto(spellInto),
      exact(raw, [](std::string_view text) { return std::string(text); }),
      keys(font, raw.usedBytes, foldAccents, WrittenLetters(variants)),
      rewrites(keys, variants, hundredMillion, PieceKeys(keys, raw), false),
      wordRewrites(keys, variants, hundredMillion, PieceKeys(keys, raw), true),
      lenient(raw, [this](std::string_view text) { return LenientKeysOfWords(text); }) {
    if (!wordRewrites.empty()) plain.emplace(raw, [this](std::string_view text) { return keys.KeysOfWords(text); });
}

// WordsHaveKeys takes the same two steps in a stack buffer for short words; both must give the
// same keys.
std::string LanguageParser::LenientKeysOfWords(std::string_view words) const {
    std::string out = keys.KeysOfWords(words);
    wordRewrites.Apply(out);
    return out;
}

}  // namespace numberwords::parsing
