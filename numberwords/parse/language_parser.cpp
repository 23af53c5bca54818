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
    return std::make_unique<LanguageParser>(entry.SpellInto, raw, LanguageFont(position), FoldsAccents(position),
                                            SpellingVariants(position));
}

LanguageParser::LanguageParser(SpellIntoProc spellInto, const RawPieces& raw, DisplayFont font, bool foldAccents,
                               std::span<const SpellingVariant> variants)
    : spellInto(spellInto),
      exact(raw, [](std::string_view text) { return std::string(text); }),
      keys(font, raw.usedBytes, foldAccents),
      rewrites(keys, variants),
      lenient(raw, [this](std::string_view text) { return LenientKeysOfWords(text); }) {}

std::string LanguageParser::LenientKeysOfWords(std::string_view words) const {
    std::string out = keys.KeysOfWords(words);
    rewrites.Apply(out);
    return out;
}

}  // namespace numberwords::parsing
