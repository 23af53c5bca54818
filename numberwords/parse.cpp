// Parsing by proposal and proof: the grammar learnt from a converter
// proposes the numbers whose pieces make up a text, and each proposal is
// spelled again and kept only if its words are the text. So every answer is
// right by construction; that no number is missed rests on the grammar, which
// the sweep tool checks for every number of the range.
#include "numberwords/parse.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "letter_keys.h"
#include "numberwords/language_table.h"
#include "word_grammar.h"

namespace numberwords {
namespace {

using parsing::LetterKeys;
using parsing::RawPieces;
using parsing::Shape;
using parsing::WordGrammar;

constexpr std::int32_t kLargest = 999'999'999;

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

struct LanguageParser {
    LanguageParser(SpellIntoProc spellInto, const RawPieces& raw, DisplayFont font)
        : spellInto(spellInto),
          exact(raw, [](std::string_view text) { return std::string(text); }),
          keys(font, raw.usedBytes),
          lenient(raw, [this](std::string_view text) { return keys.KeysOfWords(text); }) {}

    // The words of a proposal, in the caller's buffer of kSpellBufferSize bytes.
    std::string_view Spell(std::int32_t n, char* buffer) const { return {buffer, spellInto(n, buffer)}; }

    SpellIntoProc spellInto;
    WordGrammar exact;
    LetterKeys keys;
    WordGrammar lenient;
};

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
    const RawPieces raw = parsing::LearnPieces(entry.Spell, shape, base);
    return std::make_unique<LanguageParser>(entry.SpellInto, raw, LanguageFont(position));
}

// Built on first use, once, whichever thread asks first; afterwards one
// atomic load finds it.
const LanguageParser& ParserOf(std::size_t position) {
    struct Slot {
        std::atomic<const LanguageParser*> ready{nullptr};
        std::once_flag once;
        std::unique_ptr<LanguageParser> parser;
    };
    static std::vector<Slot> slots(LanguageTable.size());
    Slot& slot = slots[position];
    if (const LanguageParser* parser = slot.ready.load(std::memory_order_acquire)) return *parser;
    std::call_once(slot.once, [&] {
        slot.parser = BuildParser(position);
        slot.ready.store(slot.parser.get(), std::memory_order_release);
    });
    return *slot.parser;
}

void SortUnique(std::vector<std::int32_t>& numbers) {
    if (numbers.size() > 1) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
}

// Appends the numbers whose words have exactly `keys` as their letter keys.
void ParseKeys(const LanguageParser& parser, std::string_view keys, std::vector<std::int32_t>& numbers) {
    const auto from = static_cast<std::ptrdiff_t>(numbers.size());
    parser.lenient.Propose(keys, numbers);
    char buffer[kSpellBufferSize];
    numbers.erase(std::remove_if(numbers.begin() + from, numbers.end(),
                                 [&](std::int32_t n) { return !parser.keys.WordsHaveKeys(parser.Spell(n, buffer), keys); }),
                  numbers.end());
}

// The keys of a text's readings, as UTF-8 and as the language's single
// bytes, the second only where it can differ from the first.
struct KeyReadings {
    std::string storage[2];  // reused from text to text
    std::string_view keys[2];
};

// How many different readings the text has (0 to 2), their keys in
// readings.keys[0] and readings.keys[1].
int ReadKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    const std::size_t most = parser.lenient.LongestText();
    std::size_t ascii = 0;
    const bool utf8 = parser.keys.KeysOfUtf8(text, most, readings.storage[0], readings.keys[0], ascii);
    if (utf8 && ascii == text.size() && parser.keys.AsciiReadsAlike()) return 1;
    if (!parser.keys.KeysOfSingleBytes(text, most, readings.storage[1], ascii)) return utf8 ? 1 : 0;
    readings.keys[1] = readings.storage[1];
    if (!utf8) {
        readings.keys[0] = readings.keys[1];
        return 1;
    }
    return readings.keys[1] == readings.keys[0] ? 1 : 2;
}

}  // namespace

void ParseExact(std::size_t position, std::string_view words, std::vector<std::int32_t>& numbers) {
    numbers.clear();
    if (position >= LanguageTable.size()) return;
    const LanguageParser& parser = ParserOf(position);
    parser.exact.Propose(words, numbers);
    SortUnique(numbers);
    char buffer[kSpellBufferSize];
    std::erase_if(numbers, [&](std::int32_t n) { return parser.Spell(n, buffer) != words; });
}

void ParseLenient(std::size_t position, std::string_view text, std::vector<std::int32_t>& numbers) {
    numbers.clear();
    if (position >= LanguageTable.size()) return;
    const LanguageParser& parser = ParserOf(position);
    thread_local KeyReadings readings;
    const int count = ReadKeys(parser, text, readings);
    for (int r = 0; r < count; ++r) ParseKeys(parser, readings.keys[r], numbers);
    SortUnique(numbers);
}

std::vector<std::int32_t> ParseExact(std::size_t position, std::string_view words) {
    std::vector<std::int32_t> numbers;
    ParseExact(position, words, numbers);
    return numbers;
}

std::vector<std::int32_t> ParseLenient(std::size_t position, std::string_view text) {
    std::vector<std::int32_t> numbers;
    ParseLenient(position, text, numbers);
    return numbers;
}

bool MatchesLeniently(std::size_t position, std::string_view text, std::int32_t number) {
    if (position >= LanguageTable.size() || number < 1 || number > kLargest) return false;
    const LanguageParser& parser = ParserOf(position);
    KeyReadings readings;
    const int count = ReadKeys(parser, text, readings);
    char buffer[kSpellBufferSize];
    const std::string_view words = parser.Spell(number, buffer);
    for (int r = 0; r < count; ++r) {
        if (parser.keys.WordsHaveKeys(words, readings.keys[r])) return true;
    }
    return false;
}

std::vector<LanguageMatch> Identify(std::string_view text) {
    std::vector<LanguageMatch> matches;
    static const std::size_t longest = [] {
        std::size_t most = 0;
        for (std::size_t p = 0; p < LanguageTable.size(); ++p) most = std::max(most, ParserOf(p).lenient.LongestText());
        return most;
    }();
    // The UTF-8 reading is decoded once for all languages; a language reads
    // the bytes through its own code only where that can differ.
    thread_local std::u32string folded;
    thread_local std::string first, second;
    thread_local std::vector<std::int32_t> numbers;
    const bool utf8 = parsing::ReadUtf8Folded(text, longest, folded);
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const LanguageParser& parser = ParserOf(p);
        const std::size_t most = parser.lenient.LongestText();
        numbers.clear();
        const bool utf8Keys = utf8 && folded.size() <= most && parser.keys.KeysOfFolded(folded, first);
        if (utf8Keys && !folded.empty()) ParseKeys(parser, first, numbers);
        if (!(utf8 && ascii && parser.keys.AsciiReadsAlike()) &&
            parser.keys.KeysOfSingleBytes(text, most, second) && !second.empty() && !(utf8Keys && second == first)) {
            ParseKeys(parser, second, numbers);
        }
        SortUnique(numbers);
        for (std::int32_t n : numbers) matches.push_back({p, n});
    }
    return matches;
}

}  // namespace numberwords
