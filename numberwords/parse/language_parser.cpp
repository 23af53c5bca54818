#include "language_parser.h"

#include <memory>
#include <string>
#include <vector>

#include "numberwords/language_table.h"

namespace numberwords::parsing {
namespace {

struct GrammarChoice {
    std::string_view code;
    Shape shape;
    std::uint32_t base;
};

// Languages that do not write groups of three digits; every other one does.
constexpr GrammarChoice kSpecialGrammars[] = {
    {"ja", Shape::Myriads, 10000},
    {"ja-Latn", Shape::Groups, 10000},
    {"uni", Shape::Syllables, 10},
};

// Every letter the variants write, which the language's own words may lack.
std::string WrittenLetters(std::span<const SpellingVariant> variants) {
    std::string letters;
    for (const SpellingVariant& variant : variants) letters += variant.Written;
    return letters;
}

// The keys of every piece of the converter's words.
std::vector<std::string> PieceKeys(const LetterKeys& keys, const RawPieces& raw) {
    std::vector<std::string> pieces;
    for (const auto& piece : raw.pieces) pieces.push_back(keys.KeysOfWords(piece.text));
    for (const auto& syllable : raw.syllables) pieces.push_back(keys.KeysOfWords(syllable));
    pieces.push_back(keys.KeysOfWords(raw.mark));
    return pieces;
}

}  // namespace

std::unique_ptr<LanguageParser> BuildParser(std::size_t position) {
    const LanguageEntry& entry = LanguageTable[position];
    Shape shape = Shape::Groups;
    std::uint32_t base = 1000;
    for (const auto& choice : kSpecialGrammars) {
        if (choice.code == entry.Code) {
            shape = choice.shape;
            base = choice.base;
        }
    }
    const RawPieces raw = LearnPieces(entry.Spell, shape, base);
    return std::make_unique<LanguageParser>(entry.SpellInto,
                                            raw,
                                            LanguageFont(position),
                                            FoldsAccents(position),
                                            SpellingVariants(position),
                                            HundredMillionSign(position));
}

LanguageParser::LanguageParser(SpellIntoProc spellInto, const RawPieces& raw, DisplayFont font, bool foldAccents,
                               std::span<const SpellingVariant> variants, std::string_view hundredMillion)
    : spellInto(spellInto),
      exact(raw, [](std::string_view text) { return std::string(text); }),
      keys(font, raw.usedBytes, foldAccents, WrittenLetters(variants)),
      rewrites(keys, variants, hundredMillion, PieceKeys(keys, raw), false),
      wordRewrites(keys, variants, hundredMillion, PieceKeys(keys, raw), true),
      lenient(raw, [this](std::string_view text) { return LenientKeysOfWords(text); }) {}

std::string LanguageParser::LenientKeysOfWords(std::string_view words) const {
    std::string out = keys.KeysOfWords(words);
    wordRewrites.Apply(out);
    return out;
}

}  // namespace numberwords::parsing
