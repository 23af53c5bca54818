// The functions the JavaScript side calls in the WebAssembly module.
//
// Texts cross the boundary through buffers: the caller writes its input (a
// language name, bound texts) into the input buffer, and each call leaves its
// answer in the byte buffer, the text buffer or both, from which the caller
// copies it before the next call. The text buffer holds words as UTF-16,
// which JavaScript turns into strings fastest; for a batch of words the ends
// buffer says where each ends, so that the caller cuts them out without a
// search. A batch whose letters all lie in Latin-1 comes as one byte per
// letter instead (the narrow buffer), which JavaScript copies into a string
// at half the cost. Numbers and positions travel as plain arguments; a
// position always comes from zl_find_language.
//
// A language in steady use learns its words' pieces (word_pieces.h): a batch
// is then the pieces' letters copied side by side, and the JavaScript side
// joins the same pieces, as strings, for a single number.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "parse_text.h"
#include "quoting.h"
#include "word_pieces.h"

namespace {

std::string input;
std::string bytes;
// The text buffer: textSize units of text, and room behind them; ends holds
// where each word of a batch ends in it.
std::vector<char16_t> text;
std::size_t textSize = 0;
std::vector<std::uint32_t> ends;
// Where zl_spell_range left its words.
const void* batch = nullptr;
// The narrow buffer: narrowSize bytes of Latin-1 text, and room behind them.
std::vector<unsigned char> narrow;
std::size_t narrowSize = 0;

// Which character each byte of a font stands for (U+FFFD where none): the
// library's ShownCharsOf; as single UTF-16 units too when all of them lie in
// the Basic Multilingual Plane, as those of the five fonts do. The rest is
// worked out from it once, for the batches' fast paths.
struct Font {
    const numberwords::ShownChars* chars = nullptr;
    std::array<char16_t, 256> units{};
    bool oneUnitEach = true;
    // Nonzero where the byte's letter is not a Latin-1 one that every
    // decoder reads alike: beyond U+00FF, or in U+0080..U+009F, which a
    // browser's "latin1" decoder (Windows-1252) reads otherwise.
    std::array<unsigned char, 256> notNarrow{};
    // Whether every byte that is a Latin-1 letter is that letter's code, as
    // in Windows-1252: the bytes then stay as they are.
    bool narrowSame = true;
    // Whether the printable ASCII bytes (0x20..0x7E) are those letters; not
    // so in the display fonts, which put their own letters there.
    bool asciiSame = true;
};

const Font& FontOf(numberwords::DisplayFont face) {
    static const auto fonts = [] {
        std::array<Font, numberwords::kAllDisplayFonts.size()> all{};
        for (const numberwords::DisplayFont f : numberwords::kAllDisplayFonts) {
            Font& font = all[static_cast<std::size_t>(f)];
            font.chars = &numberwords::ShownCharsOf(f);
            for (unsigned b = 0; b < 256; ++b) {
                const char32_t c = (*font.chars)[b];
                font.units[b] = static_cast<char16_t>(c);
                if (c >= 0x10000) font.oneUnitEach = false;
                font.notNarrow[b] = c > 0xFF || (c >= 0x80 && c < 0xA0);
                if (font.notNarrow[b] == 0 && c != b) font.narrowSame = false;
                if (b >= 0x20 && b <= 0x7E && c != b) font.asciiSame = false;
            }
        }
        return all;
    }();
    return fonts[static_cast<std::size_t>(face)];
}

// Appends the words as UTF-16, written through a pointer into room made
// beforehand: a string's resize per word costs more in WebAssembly than the
// words themselves, and so does a branch per byte.
void AppendText(std::string_view words, const Font& font) {
    const std::size_t most = textSize + 2 * words.size();  // surrogate pairs at worst
    if (text.size() < most) text.resize(std::max(most, 2 * text.size()));
    char16_t* out = text.data() + textSize;
    if (font.oneUnitEach) {
        for (const char byte : words) *out++ = font.units[static_cast<unsigned char>(byte)];
    } else {
        for (const char byte : words) {
            const char32_t c = (*font.chars)[static_cast<unsigned char>(byte)];
            if (c < 0x10000) {
                *out++ = static_cast<char16_t>(c);
            } else {
                *out++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                *out++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
        }
    }
    textSize = static_cast<std::size_t>(out - text.data());
}

// Spells n straight into the narrow buffer and turns its bytes into their
// Latin-1 letters there; false, with the buffer as it was, when a letter is
// not one of those.
bool AppendNarrow(numberwords::SpellIntoProc spell, std::int32_t n, const Font& font) {
    if (narrow.size() < narrowSize + numberwords::kSpellBufferSize) {
        narrow.resize(std::max(narrowSize + numberwords::kSpellBufferSize, 2 * narrow.size()));
    }
    unsigned char* const out = narrow.data() + narrowSize;
    const std::size_t size = spell(n, reinterpret_cast<char*>(out));
    unsigned char wide = 0;
    if (font.narrowSame && font.asciiSame) {
        // Only a look at each byte, eight at a time while they are all
        // printable ASCII: no byte has its top bit set, none is below 0x20
        // (which would borrow from it) and none is 0x7F (which would carry
        // into it).
        constexpr std::uint64_t kEach = 0x0101010101010101u;
        std::size_t k = 0;
        for (; k + 8 <= size; k += 8) {
            std::uint64_t block;
            std::memcpy(&block, out + k, 8);
            if (((block | (block - 0x20 * kEach) | (block + kEach)) & (0x80 * kEach)) == 0) continue;
            for (std::size_t j = k; j < k + 8; ++j) wide |= font.notNarrow[out[j]];
        }
        for (; k < size; ++k) wide |= font.notNarrow[out[k]];
    } else {
        for (std::size_t k = 0; k < size; ++k) {
            const unsigned char byte = out[k];
            wide |= font.notNarrow[byte];
            out[k] = static_cast<unsigned char>(font.units[byte]);
        }
    }
    if (wide != 0) return false;
    narrowSize += size;
    return true;
}

void AppendUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

const numberwords::LanguageEntry& Entry(int position) {
    return numberwords::LanguageTable[static_cast<std::size_t>(position)];
}

const Font& FontAt(int position) { return FontOf(Entry(position).Font); }

// A language's learnt pieces as letters: one byte each where all of them are
// Latin-1 letters (width 1), else UTF-16 (width 2); piece k's letters start
// at the model's Offset(k), as its bytes do.
struct LearntWords {
    std::unique_ptr<wordpieces::PieceModel> model;
    std::size_t width = 1;
    std::vector<unsigned char> letters;
    // The most bytes of a last part's piece.
    std::size_t longestLast = 0;
};

// By position; nullptr until learnt, and for a language whose words fit no model.
std::vector<std::unique_ptr<LearntWords>> learnt(numberwords::LanguageTable.size());
std::vector<bool> learnTried(numberwords::LanguageTable.size());

// Room behind the letters, so that a copy may move whole blocks of 8 bytes.
constexpr std::size_t kCopySlack = 8;

std::unique_ptr<LearntWords> Learn(int position) {
    const Font& font = FontAt(position);
    if (!font.oneUnitEach) return nullptr;  // the letters would not line up with the bytes
    auto model = wordpieces::PieceModel::Learn(Entry(position).SpellInto);
    if (!model) return nullptr;
    auto words = std::make_unique<LearntWords>();
    const std::string_view bytes = model->Bytes();
    for (const char byte : bytes)
        words->width = font.notNarrow[static_cast<unsigned char>(byte)] != 0 ? 2 : words->width;
    words->letters.resize(words->width * bytes.size() + kCopySlack);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char16_t letter = font.units[static_cast<unsigned char>(bytes[i])];
        std::memcpy(words->letters.data() + words->width * i, &letter, words->width);  // little-endian
    }
    for (int table : {wordpieces::kLastAlone, wordpieces::kLastAfter}) {
        for (std::uint32_t v = 0; v < model->TableSize(table); ++v) {
            words->longestLast = std::max(words->longestLast, words->width * model->Piece(model->Id(table, v)).size());
        }
    }
    model->ForgetBytes();
    words->model = std::move(model);
    return words;
}

// Copies `count` bytes in blocks of 8; the source and the destination have
// room for the last block's excess.
inline unsigned char* CopyBytes(unsigned char* out, const unsigned char* from, std::size_t count) {
    for (std::size_t k = 0; k < count; k += 8) std::memcpy(out + k, from + k, 8);
    return out + count;
}

// The letters of a batch joined from pieces.
std::vector<unsigned char> joined;

// Copies the letters of piece `id`.
[[gnu::noinline]] unsigned char* CopyPiece(unsigned char* out, const LearntWords& words, std::uint32_t id) {
    const std::uint32_t start = words.model->Offset(id);
    return CopyBytes(
        out, words.letters.data() + words.width * start, words.width * (words.model->Offset(id + 1) - start));
}

// The words of first, first + 1, ... (count numbers, all of which the model
// covers) into `joined`; ends: where each ends, in letters. Numbers in a row
// share their high and middle pieces, which are joined once a thousand (or a
// myriad) in both their forms: alone, and before a last part.
void JoinPieces(const LearntWords& words, std::int32_t first, std::uint32_t count) {
    const wordpieces::PieceModel& model = *words.model;
    // Bytes to letters by a shift: a division by the width, which the
    // compiler cannot know, would cost more than the copying of a word.
    const unsigned letterShift = words.width == 2 ? 1 : 0;
    const auto piece = [&](unsigned char* out, std::uint32_t id) { return CopyPiece(out, words, id); };
    const std::uint32_t base = model.Base();
    const auto n = static_cast<std::uint32_t>(first);
    std::uint32_t front = n / base;  // the high and middle parts
    std::uint32_t last = n - front * base;
    constexpr std::size_t kRoom = 2 * numberwords::kMaxWordsLength + kCopySlack;
    // Their excess bytes are copied along unread, so they need no value.
    unsigned char alone[kRoom];
    unsigned char before[kRoom];
    std::size_t aloneSize = 0, beforeSize = 0;
    std::uint32_t lastPieces = 0;  // the id in front of the last part's piece of 1
    const auto joinFront = [&] {
        const wordpieces::Parts ending = model.PartsOf(static_cast<std::int32_t>(front * base));
        const wordpieces::Parts followed = model.PartsOf(static_cast<std::int32_t>(front * base + 1));
        aloneSize = static_cast<std::size_t>(piece(piece(alone, ending.high), ending.middle) - alone);
        beforeSize = static_cast<std::size_t>(piece(piece(before, followed.high), followed.middle) - before);
        lastPieces = followed.last - 1;
    };
    joinFront();
    // Locals, as every byte stored through a char pointer could be any
    // global: the compiler would read these again for every word.
    const std::uint32_t* const offsets = model.Offsets();
    const unsigned char* const letters = words.letters.data();
    std::uint32_t* const wordEnds = ends.data();
    std::size_t size = 0;
    for (std::uint32_t i = 0; i < count;) {
        // A run of numbers with the same front, up to the next one.
        const std::uint32_t run = std::min(count - i, base - last);
        const std::size_t most = size + run * (std::max(aloneSize, beforeSize + words.longestLast) + kCopySlack);
        if (joined.size() < most) joined.resize(std::max(most, 2 * joined.size()));
        unsigned char* const start = joined.data();
        unsigned char* out = start + size;
        for (std::uint32_t k = 0; k < run; ++k, ++last) {
            if (last == 0) {
                out = CopyBytes(out, alone, aloneSize);
            } else {
                const std::uint32_t id = lastPieces + last;
                const std::uint32_t from = offsets[id];
                out = CopyBytes(CopyBytes(out, before, beforeSize),
                                letters + (from << letterShift),
                                (offsets[id + 1] - from) << letterShift);
            }
            wordEnds[i + k] = static_cast<std::uint32_t>(static_cast<std::size_t>(out - start) >> letterShift);
        }
        size = static_cast<std::size_t>(out - start);
        i += run;
        if (last == base && i < count) {
            last = 0;
            ++front;
            joinFront();
        }
    }
}

}  // namespace

extern "C" {

// Room for `size` bytes of input; the caller writes them there.
char* zl_input(std::size_t size) {
    input.resize(size);
    return input.data();
}

const char* zl_bytes() { return bytes.data(); }
std::size_t zl_bytes_size() { return bytes.size(); }
const char16_t* zl_text() { return text.data(); }
std::size_t zl_text_size() { return textSize; }
const std::uint32_t* zl_ends() { return ends.data(); }
const void* zl_batch() { return batch; }

// The position named by the input (position, caption or code), or -1.
int zl_find_language() {
    const auto position = numberwords::FindLanguage(input);
    return position ? static_cast<int>(*position) : -1;
}

// Bytes: the input quoted for a message as the command-line tool quotes what
// it was given: escaped where it is not printable UTF-8, and cut when long.
void zl_quote_input() { bytes = cli::Quoted(input); }

// Bytes: one line per language, its position, code, caption (UTF-8), font
// face, font size (points) and tag separated by tabs.
void zl_languages() {
    bytes.clear();
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        bytes += std::to_string(p);
        bytes += '\t';
        bytes += entry.Code;
        bytes += '\t';
        numberwords::AppendWordsUtf8(bytes, entry.Caption, numberwords::DisplayFont::Verdana);
        bytes += '\t';
        bytes += numberwords::FontFaceName(entry.Font);
        bytes += '\t';
        bytes += std::to_string(entry.FontSize);
        bytes += '\t';
        bytes += entry.Tag;
        bytes += '\n';
    }
}

// Text: the words of n.
void zl_spell(std::int32_t n, int position) {
    char words[numberwords::kSpellBufferSize];
    const std::size_t size = Entry(position).SpellInto(n, words);
    textSize = 0;
    AppendText({words, size}, FontAt(position));
}

// Bytes: the words of n as the converter writes them.
void zl_spell_bytes(std::int32_t n, int position) {
    char words[numberwords::kSpellBufferSize];
    bytes.assign(words, Entry(position).SpellInto(n, words));
}

// The words of first, first + 1, ... (count numbers) one after the other,
// at zl_batch(): one byte a letter when all their letters are Latin-1
// (returns 1), else UTF-16 (returns 2); ends: where each ends, in letters.
// They are the narrow buffer, the text buffer or, for a language that has
// learnt its pieces, the pieces joined.
int zl_spell_range(std::int32_t first, std::uint32_t count, int position) {
    const numberwords::SpellIntoProc spell = Entry(position).SpellInto;
    const Font& font = FontAt(position);
    char words[numberwords::kSpellBufferSize];
    narrowSize = 0;
    textSize = 0;
    ends.resize(count);
    if (const LearntWords* learntWords = learnt[static_cast<std::size_t>(position)].get();
        learntWords != nullptr && count > 0 && learntWords->model->Covers(first) &&
        learntWords->model->Covers(static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + count - 1))) {
        JoinPieces(*learntWords, first, count);
        batch = joined.data();
        return static_cast<int>(learntWords->width);
    }
    std::uint32_t i = 0;
    for (; i < count; ++i) {
        if (!AppendNarrow(spell, static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + i), font)) break;
        ends[i] = static_cast<std::uint32_t>(narrowSize);
    }
    batch = narrow.data();
    if (i == count) return 1;
    // A letter beyond Latin-1: the words so far move over as UTF-16, which
    // for Latin-1 letters is each byte widened.
    if (text.size() < narrowSize) text.resize(narrowSize);
    std::copy(narrow.data(), narrow.data() + narrowSize, text.data());
    textSize = narrowSize;
    for (; i < count; ++i) {
        const std::size_t size = spell(static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + i), words);
        AppendText({words, size}, font);
        ends[i] = static_cast<std::uint32_t>(textSize);
    }
    batch = text.data();
    return 2;
}

// Learns the pieces of the language's words, once; returns the model's base,
// or 0 where the words fit none. Ends: the base, the last number the model
// covers, the letters' width (1 narrow, 2 UTF-16) and where each of its
// tables starts among the piece ids, and ends.
std::uint32_t zl_learn(int position) {
    const auto p = static_cast<std::size_t>(position);
    if (!learnTried[p]) {
        learnTried[p] = true;
        learnt[p] = Learn(position);
    }
    if (learnt[p] == nullptr) return 0;
    const wordpieces::PieceModel& model = *learnt[p]->model;
    ends.resize(4 + wordpieces::kTableCount);
    ends[0] = model.Base();
    ends[1] = static_cast<std::uint32_t>(model.Last());
    ends[2] = static_cast<std::uint32_t>(learnt[p]->width);
    for (int table = 0; table <= wordpieces::kTableCount; ++table) ends[3 + table] = model.Id(table, 0);
    return model.Base();
}

// The letters of one table of a learnt model's pieces, which lie back to
// back from the address returned; ends: where each piece ends among them.
const void* zl_pieces(int position, int table) {
    const LearntWords& words = *learnt[static_cast<std::size_t>(position)];
    const wordpieces::PieceModel& model = *words.model;
    const std::uint32_t first = model.Id(table, 0);
    const std::uint32_t start = model.Offset(first);
    ends.resize(model.TableSize(table));
    for (std::uint32_t i = 0; i < ends.size(); ++i) ends[i] = model.Offset(first + i + 1) - start;
    return words.letters.data() + words.width * start;
}

// The window's listing of the bound texts in the input: its first `fromSize`
// bytes are the lower bound's text, the rest the upper's.
// Bytes: the corrected lower and upper values (signed), the two changed
// flags (a byte each, then two bytes of padding), the byte lengths of the two
// corrected texts and the row count (32 bits each, little-endian), then the
// two texts (UTF-8), then the numeral of each row ended by a line feed.
// Text and ends: the words of each row, as zl_spell_range gives them.
void zl_list_range(std::size_t fromSize, int position) {
    const std::string_view all = input;
    const listing::Bounds bounds = listing::CorrectBounds(all.substr(0, fromSize), all.substr(fromSize));
    const Font& font = FontAt(position);
    bytes.assign(24, '\0');
    bytes += bounds.FromText;
    bytes += bounds.ToText;
    textSize = 0;
    ends.clear();
    listing::ForEachRow(
        bounds, static_cast<std::size_t>(position), [&](std::string_view numeral, std::string_view words) {
            bytes += numeral;
            bytes += '\n';
            AppendText(words, font);
            ends.push_back(static_cast<std::uint32_t>(textSize));
        });
    const auto rowCount = static_cast<std::uint32_t>(ends.size());
    std::string head;
    AppendUint32(head, static_cast<std::uint32_t>(bounds.From));
    AppendUint32(head, static_cast<std::uint32_t>(bounds.To));
    head += static_cast<char>(bounds.FromChanged);
    head += static_cast<char>(bounds.ToChanged);
    head += std::string(2, '\0');
    AppendUint32(head, static_cast<std::uint32_t>(bounds.FromText.size()));
    AppendUint32(head, static_cast<std::uint32_t>(bounds.ToText.size()));
    AppendUint32(head, rowCount);
    bytes.replace(0, head.size(), head);
}

// Ends: the numbers (signed, as 32 bits) whose words at `position` are the
// input, which is UTF-8 of real letters or, with `converterBytes`, the
// converter's own bytes. Returns how many.
std::size_t zl_parse(int position, int exact, int converterBytes) {
    const auto form = converterBytes != 0 ? bindings::TextForm::Bytes : bindings::TextForm::RealLetters;
    const std::vector<std::int32_t> numbers = bindings::Parse(
        static_cast<std::size_t>(position), input, form, exact != 0);
    ends.resize(numbers.size());
    std::copy(numbers.begin(), numbers.end(), ends.begin());
    return numbers.size();
}

// Ends: position and number of every language and number whose words the
// input is, leniently. Returns how many pairs.
std::size_t zl_identify() {
    const std::vector<numberwords::LanguageMatch> matches = numberwords::Identify(input);
    ends.resize(2 * matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        ends[2 * i] = static_cast<std::uint32_t>(matches[i].Position);
        ends[2 * i + 1] = static_cast<std::uint32_t>(matches[i].Number);
    }
    return matches.size();
}

}  // extern "C"
