// The way back from words to numbers, by proposal and proof. A text goes
// through these steps:
//
//   text
//     -> keys       ReadKeys (read_keys.cpp): the letters of the text's
//                   readings, each as its key, blanks left out
//                   (letter_keys.h); the exact parse takes the bytes as they are
//     -> pieces     the grammar learnt from the converter (word_grammar.h)
//                   walks the keys along its pieces, found by hash
//                   (piece_index.h)
//     -> proposals  the numbers whose pieces make up the keys
//                   (WordGrammar::Propose)
//     -> checked    each proposal spelled again and kept only if its words
//        numbers    are the text, or have the text's keys (KeepConfirmed)
//
// The lenient parse walks these steps twice at most: first with the keys as
// read, over a grammar of the words' keys as read, which finds a text
// written as the converter writes it; only if that finds nothing, with the
// keys rewritten by the language's spelling variants (staged_rewrites.h),
// over the grammar of the words' rewritten keys (ParseReadings).
//
// So every answer is right by construction; that no number is missed rests
// on the grammar, which the sweep tool checks for every number of the range.
// A language's tables are built at its first use (BuildParser,
// language_parser.cpp) and kept (ParserOf, below).
#include "numberwords/parse.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "language_parser.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/utf8.h"
#include "read_keys.h"

namespace numberwords::parsing {

// Built on first use, once, whichever thread asks first; afterwards one
// atomic load finds it. Kept in this file, beside the thread_local buffers:
// the WebAssembly build (no threads, bulk memory) drops thread_local only
// from a file that also uses atomics, and otherwise cannot be linked.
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

}  // namespace numberwords::parsing

namespace numberwords {
namespace {

using parsing::KeyReadings;
using parsing::LanguageParser;
using parsing::ParserOf;

void SortUnique(std::vector<std::int32_t>& numbers) {
    if (numbers.size() > 1) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
}

// Keeps of the proposals from `from` on those whose words `confirm` accepts.
template <typename Confirm>
void KeepConfirmed(const LanguageParser& parser, std::size_t from, std::vector<std::int32_t>& numbers,
                   const Confirm& confirm) {
    char buffer[kSpellBufferSize];
    numbers.erase(std::remove_if(numbers.begin() + static_cast<std::ptrdiff_t>(from),
                                 numbers.end(),
                                 [&](std::int32_t n) { return !confirm(parser.Spell(n, buffer)); }),
                  numbers.end());
}

// Keys -> proposals -> checked numbers: appends the numbers whose words have
// exactly `keys` as their letter keys.
void ParseKeys(const LanguageParser& parser, std::string_view keys, std::string_view raw,
               std::vector<std::int32_t>& numbers) {
    const std::size_t from = numbers.size();
    parser.lenient.Propose(keys, numbers);
    KeepConfirmed(
        parser, from, numbers, [&](std::string_view words) { return parser.WordsHaveKeys(words, keys, raw); });
}

// The same for `raw`, a reading's keys as read, over the grammar of the
// words' keys as read: true when it found any.
bool ParsePlain(const LanguageParser& parser, std::string_view raw, std::vector<std::int32_t>& numbers) {
    const std::size_t from = numbers.size();
    parser.PlainGrammar().Propose(raw, numbers);
    KeepConfirmed(parser, from, numbers, [&](std::string_view words) { return parser.keys.WordsHaveKeys(words, raw); });
    return numbers.size() > from;
}

// The parse of readings as read (ReadPlainKeys), into `numbers` (not
// cleared). A reading whose keys are some number's words' keys, a text
// written as the converter writes it, stands for that number alone under the
// whole rule too: no two numbers' words have the same keys once rewritten,
// which the sweep tool checks for every number of the range. Only a reading
// that finds nothing so is rewritten and looked up by the rule.
void ParseReadings(const LanguageParser& parser, KeyReadings& readings, std::vector<std::int32_t>& numbers) {
    for (int r = 0; r < readings.count; ++r) {
        if (ParsePlain(parser, readings.raw[r], numbers)) continue;
        // Where the variants leave both the text and the words as they are,
        // the rule's lookup is the one just made.
        if (!parsing::RewriteReading(parser, readings, r) && !parser.plain) continue;
        ParseKeys(parser, readings.keys[r], readings.raw[r], numbers);
    }
    SortUnique(numbers);
}

// The whole lenient parse of one language, into `numbers` (not cleared).
void ParseText(const LanguageParser& parser, std::string_view text, std::vector<std::int32_t>& numbers) {
    thread_local KeyReadings readings;
    parsing::ReadPlainKeys(parser, text, readings);
    ParseReadings(parser, readings, numbers);
}

// The letters of a text as the rule compares them before it folds accents
// or rewrites variants: lower case, the sharp s as "ss", skipped characters
// left out. Read as UTF-8, or through `font` as single bytes; empty when
// the text is not valid UTF-8 and no font is given.
std::u32string PlainLetters(std::string_view text, std::optional<DisplayFont> font) {
    std::u32string letters;
    const auto add = [&](char32_t c) {
        if (parsing::IsSkipped(c, false)) return;
        const char32_t lower = parsing::FoldCase(c);
        if (lower == 0xDF) letters += U"ss";
        else letters += lower;
    };
    if (font) {
        for (char c : text) add(DisplayChar(*font, static_cast<unsigned char>(c)));
        return letters;
    }
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Decoded decoded = utf8::DecodeFirst(text.substr(i));
        if (decoded.length == 0) return {};
        add(decoded.value);
        i += decoded.length;
    }
    return letters;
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
    ParseText(ParserOf(position), text, numbers);
}

void parsing::ParseByRule(std::size_t position, std::string_view text, std::vector<std::int32_t>& numbers) {
    numbers.clear();
    if (position >= LanguageTable.size()) return;
    const LanguageParser& parser = ParserOf(position);
    KeyReadings readings;
    ReadKeys(parser, text, readings);
    for (int r = 0; r < readings.count; ++r) ParseKeys(parser, readings.keys[r], readings.raw[r], numbers);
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
    if (position >= LanguageTable.size() || !InDomain(number)) return false;
    const LanguageParser& parser = ParserOf(position);
    KeyReadings readings;
    ReadKeys(parser, text, readings);
    char buffer[kSpellBufferSize];
    const std::string_view words = parser.Spell(number, buffer);
    for (int r = 0; r < readings.count; ++r) {
        if (parser.WordsHaveKeys(words, readings.keys[r], readings.raw[r])) return true;
    }
    return false;
}

std::vector<LanguageMatch> Identify(std::string_view text) {
    std::vector<LanguageMatch> matches;
    thread_local std::vector<std::int32_t> numbers;
    thread_local KeyReadings readings;
    // Decoded once; each language then stops at the first character it
    // never writes.
    thread_local parsing::DecodedText decoded;
    parsing::DecodeText(text, decoded);
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        numbers.clear();
        const LanguageParser& parser = ParserOf(p);
        parsing::ReadPlainKeys(parser, text, decoded, readings);
        ParseReadings(parser, readings, numbers);
        for (std::int32_t n : numbers) matches.push_back({p, n});
    }
    if (matches.size() < 2) return matches;
    // First the matches whose letters are the words' before accents and
    // variants fold, in either reading of the text.
    const std::u32string typed = PlainLetters(text, std::nullopt);
    char buffer[kSpellBufferSize];
    const auto plain = [&](const LanguageMatch& match) {
        const DisplayFont font = LanguageFont(match.Position);
        const std::u32string words = PlainLetters(ParserOf(match.Position).Spell(match.Number, buffer), font);
        return words == typed || words == PlainLetters(text, font);
    };
    std::stable_partition(matches.begin(), matches.end(), plain);
    return matches;
}

}  // namespace numberwords
