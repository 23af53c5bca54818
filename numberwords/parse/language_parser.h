// One language's parser: the grammar learnt from its converter, over the
// converter's bytes for the exact parse and over letter keys for the lenient
// one, and the speller that confirms what the grammar proposes. Built on
// first use of the language, once, and shared by all threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "key_rewrites.h"
#include "letter_keys.h"
#include "numberwords/display_code.h"
#include "numberwords/spell.h"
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
    // as their lenient keys.
    bool WordsHaveKeys(std::string_view words, std::string_view keys) const {
        if (rewrites.empty()) return this->keys.WordsHaveKeys(words, keys);
        return LenientKeysOfWords(words) == keys;
    }

    SpellIntoProc spellInto;
    WordGrammar exact;
    LetterKeys keys;
    KeyRewrites rewrites;
    WordGrammar lenient;
};

// The parser of the language at `position` (which must be in the table):
// BuildParser makes one, ParserOf (parse.cpp) keeps it from first use on.
std::unique_ptr<LanguageParser> BuildParser(std::size_t position);
const LanguageParser& ParserOf(std::size_t position);

}  // namespace numberwords::parsing
