// One language's parser: the grammar learnt from its converter, over the
// converter's bytes for the exact parse and over letter keys for the lenient
// one, and the speller that confirms what the grammar proposes. Built on
// first use of the language, once, and shared by all threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "letter_keys.h"
#include "numberwords/display_code.h"
#include "numberwords/spell.h"
#include "staged_rewrites.h"
#include "word_grammar.h"

namespace numberwords::parsing {

struct LanguageParser {
    LanguageParser(SpellIntoProc spellInto, const RawPieces& raw, DisplayFont font, bool foldAccents,
                   std::span<const SpellingVariant> variants, std::string_view hundredMillion);

    // The words of a proposal, in the caller's buffer of kSpellBufferSize bytes.
    std::string_view Spell(std::int32_t n, char* buffer) const { return {buffer, spellInto(n, buffer)}; }

    // The keys of converter bytes, rewritten as the variants say: the form
    // the lenient grammar is built over.
    std::string LenientKeysOfWords(std::string_view words) const;
    // Whether converter bytes have `keys` (read from a text and rewritten)
    // as their lenient keys. `raw`: the text's keys before the rewrites; the
    // words have them when the text is written as the converter writes
    // it, and then nothing need be rewritten.
    bool WordsHaveKeys(std::string_view words, std::string_view keys, std::string_view raw) const {
        if (this->keys.WordsHaveKeys(words, raw)) return true;
        if (wordRewrites.empty()) return raw != keys && this->keys.WordsHaveKeys(words, keys);
        if (words.size() > LetterKeys::kMostGatheredBytes) return LenientKeysOfWords(words) == keys;
        char gathered[LetterKeys::kMostGathered];
        std::size_t size = this->keys.GatherKeys(words, reinterpret_cast<unsigned char*>(gathered));
        bool changed = false;
        size = wordRewrites.RewriteInPlace(gathered, size, changed);
        return std::string_view(gathered, size) == keys;
    }

    SpellIntoProc spellInto;
    WordGrammar exact;
    LetterKeys keys;
    StagedRewrites rewrites;      // of a text
    StagedRewrites wordRewrites;  // of the converter's words: the rules whose form they hold
    WordGrammar lenient;
    // The grammar over the words' keys as read, where the variants rewrite
    // the words (else `lenient` is that grammar): it finds a text written as
    // the converter writes it without rewriting the text.
    std::optional<WordGrammar> plain;

    const WordGrammar& PlainGrammar() const { return plain ? *plain : lenient; }
};

// The parser of the language at `position` (which must be in the table):
// BuildParser makes one, ParserOf (parse.cpp) keeps it from first use on.
std::unique_ptr<LanguageParser> BuildParser(std::size_t position);
const LanguageParser& ParserOf(std::size_t position);

}  // namespace numberwords::parsing
