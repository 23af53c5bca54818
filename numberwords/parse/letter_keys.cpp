#include "letter_keys.h"

#include <algorithm>
#include <cstring>

#include "numberwords/utf8.h"

namespace numberwords::parsing {

char32_t FoldCase(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c < 0x100) return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
    if (c < 0x180) {
        if (c == 0x130 || c == 0x131) return U'i';
        if (c == 0x178) return 0xFF;
        if ((c < 0x138) || (c >= 0x14A && c < 0x178)) return c | 1;
        if ((c >= 0x139 && c < 0x149) || (c >= 0x179 && c < 0x17F)) return (c & 1) ? c + 1 : c;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
        if (c == 0x3C2) return 0x3C3;
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 0x25;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 0x3F;
        return c;
    }
    if (c >= 0x400 && c < 0x500) {
        if (c < 0x410) return c + 0x50;
        if (c < 0x430) return c + 0x20;
        if (c >= 0x460 && !(c >= 0x482 && c < 0x48A)) return (c & 1) ? c : c + 1;
        return c;
    }
    if (c == 0x1E9E) return 0xDF;  // capital sharp s
    return c;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

bool IsSkipped(char32_t c, bool foldAccents) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'-':
        case U',':
        case 0x00A0:  // no-break space
        case 0x00AD:  // soft hyphen
        case 0x2010:  // hyphen
        case 0x2011:  // non-breaking hyphen
        case 0x2060:  // word joiner
        case 0x202F:  // narrow no-break space
        case 0xFEFF:  // byte-order mark
            return true;
        default:
            // Zero-width space, non-joiner and joiner; combining accents.
            return (c >= 0x200B && c <= 0x200D) || (foldAccents && c >= 0x0300 && c <= 0x036F);
    }
}

namespace {

// Lower-case U+00E0..U+017F without its accents ('.' for a letter that has
// none to drop, such as the sharp s, o with stroke or l with stroke).
constexpr std::string_view kLatinBases =
    "aaaaaa.ceeeeiiii.nooooo..uuuuy.y"
    "aaaaaaccccccccdd..eeeeeeeeeegggg"
    "gggghh..iiiiiiiii...jjkk.llllll."
    "...nnnnnn...oooooo..rrrrrrssssss"
    "sstttt..uuuuuuuuuuuuwwyyyzzzzzz.";

}  // namespace

char32_t BaseLetter(char32_t c) {
    if (c >= 0xE0 && c < 0x180) {
        const char base = kLatinBases[c - 0xE0];
        return base == '.' ? c : static_cast<char32_t>(base);
    }
    switch (c) {
        case 0x3AC: return 0x3B1;  // alpha with tonos
        case 0x3AD: return 0x3B5;
        case 0x3AE: return 0x3B7;
        case 0x3AF:
        case 0x390:
        case 0x3CA: return 0x3B9;  // iota with tonos, dialytika or both
        case 0x3CC: return 0x3BF;
        case 0x3CD:
        case 0x3B0:
        case 0x3CB: return 0x3C5;
        case 0x3CE: return 0x3C9;
        default: return c;
    }
}

LetterKeys::LetterKeys(DisplayFont font, std::string_view usedBytes, bool foldAccents, std::string_view moreLetters)
    : foldAccents_(foldAccents) {
    std::array<bool, 256> used{};
    for (char b : usedBytes) used[static_cast<unsigned char>(b)] = true;
    const std::array<bool, 256> inWords = used;
    // The key of a letter is the lowest byte that writes it in either case
    // (and with or without accents, where they fold).
    for (unsigned b = 1; b < 256; ++b) {
        if (!used[b]) continue;
        const char32_t ch = DisplayChar(font, static_cast<unsigned char>(b));
        const char32_t folded = Folded(ch);
        if (folded == 0 || folded == 0xDF || IsSkipped(folded, foldAccents_)) continue;
        const auto key = static_cast<unsigned char>(b);
        if (folded < lowCharKey_.size()) {
            if (lowCharKey_[folded] == 0) lowCharKey_[folded] = key;
        } else if (std::none_of(
                       highCharKey_.begin(), highCharKey_.end(), [&](const auto& e) { return e.first == folded; })) {
            highCharKey_.emplace_back(folded, key);
        }
    }
    for (std::size_t i = 0; i < moreLetters.size();) {
        const utf8::Decoded decoded = utf8::DecodeFirst(moreLetters.substr(i));
        i += std::max<std::size_t>(decoded.length, 1);
        const char32_t folded = Folded(decoded.value);
        if (decoded.length == 0 || folded == 0xDF || IsSkipped(folded, foldAccents_) || KeyOfLetter(folded) != 0)
            continue;
        unsigned key = 1;
        while (key < 256 && (used[key] || key == ' ')) ++key;
        if (key == 256) break;
        used[key] = true;  // taken now; no byte of the words has it
        if (folded < lowCharKey_.size()) lowCharKey_[folded] = static_cast<unsigned char>(key);
        else highCharKey_.emplace_back(folded, static_cast<unsigned char>(key));
    }
    sharpS_ = lowCharKey_['s'];
    // A font has fewer than 256 bytes, so a slot stays empty and every probe ends.
    for (const auto& entry : highCharKey_) {
        std::size_t i = entry.first % highHash_.size();
        while (highHash_[i].first != 0) i = (i + 1) % highHash_.size();
        highHash_[i] = entry;
    }
    for (char32_t c = 0; c < charKey_.size(); ++c) charKey_[c] = KeyOfFolded(Folded(c));
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t ch = b == 0 ? 0 : DisplayChar(font, static_cast<unsigned char>(b));
        // Blanks as typed are blanks in either reading, whatever the font draws for them.
        singleByteEntry_[b] = b == ' ' || b == '\t' ? kRead : EntryOf(ch);
        wordByteEntry_[b] = inWords[b] ? singleByteEntry_[b] : 0;
    }
    asciiReadsAlike_ = true;
    for (char32_t c = 0; c < 0x80; ++c) {
        const bool skipped = IsSkipped(c, foldAccents_);
        asciiStep_[c] = static_cast<std::uint16_t>(charKey_[c] | (skipped ? 0u : 0x100u));
        const std::uint32_t single = singleByteEntry_[c];
        const bool alike = skipped            ? single == kRead
                           : charKey_[c] == 0 ? (single & kRead) == 0
                                              : single == (charKey_[c] | 1u << 16 | kRead);
        asciiReadsAlike_ = asciiReadsAlike_ && alike;
        if (!alike) asciiDiffers_[c / 64] |= std::uint64_t{1} << (c % 64);
    }
    std::vector<bool> shared;
    for (char32_t c = 0x800; c < charKey_.size(); ++c) {
        if (charKey_[c] == 0) continue;
        if (threeByteLetter_.empty()) {
            threeByteLetter_.resize(0x10000);
            shared.resize(0x10000);
        }
        const unsigned char bytes[3] = {static_cast<unsigned char>(0xE0 | c >> 12),
                                        static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F)),
                                        static_cast<unsigned char>(0x80 | (c & 0x3F))};
        std::uint16_t last;
        std::memcpy(&last, bytes + 1, 2);
        const bool taken = threeByteLetter_[last] != 0 || shared[last];
        threeByteLetter_[last] = taken ? 0 : static_cast<std::uint16_t>(bytes[0] << 8 | charKey_[c]);
        shared[last] = taken;
    }
}

std::uint32_t LetterKeys::EntryOf(char32_t c) const {
    if (c == 0) return 0;
    if (IsSkipped(c, foldAccents_)) return kRead;
    const char32_t folded = Folded(c);
    if (folded == 0xDF && sharpS_ != 0) return sharpS_ | sharpS_ << 8 | 2u << 16 | kRead;
    const unsigned char key = KeyOfFolded(folded);
    return key == 0 ? 0 : key | 1u << 16 | kRead;
}

char* LetterKeys::WriteSpecial(char32_t c, char* out, const char* limit) const {
    if (IsSkipped(c, foldAccents_)) return out;
    if (Folded(c) != 0xDF || sharpS_ == 0 || limit - out < 2) return nullptr;
    *out++ = static_cast<char>(sharpS_);
    *out++ = static_cast<char>(sharpS_);
    return out;
}

std::string LetterKeys::KeysOfWords(std::string_view words) const {
    std::string out;
    AppendKeysOfWords(words, out);
    return out;
}

bool LetterKeys::AppendKeysOfWords(std::string_view words, std::string& out) const {
    bool ok = true;
    for (char c : words) {
        const std::uint32_t entry = wordByteEntry_[static_cast<unsigned char>(c)];
        const unsigned count = entry >> 16 & 3;
        if ((entry & kRead) == 0) ok = false;
        for (unsigned k = 0; k < count; ++k) out.push_back(static_cast<char>(entry >> (8 * k)));
    }
    return ok;
}

bool LetterKeys::KeysOfSingleBytes(std::string_view text, std::size_t maxKeys, std::string& storage,
                                   std::string_view& keys, std::size_t checkFrom) const {
    keys = {};
    const auto entryOf = [&](char c) { return singleByteEntry_[static_cast<unsigned char>(c)]; };
    if (checkFrom < text.size() && (entryOf(text[checkFrom]) & kRead) == 0) return false;
    // Where a text read as UTF-8 failed, one of the bytes from there on
    // mostly is none of the language's: looked for before any key is written.
    for (std::size_t i = checkFrom; i < text.size(); ++i) {
        if ((entryOf(text[i]) & kRead) == 0) return false;
    }
    // Written through a pointer, both keys of an entry at once (a byte has
    // at most two), into room for the most keys and two bytes more.
    const std::size_t room = std::min(2 * text.size(), maxKeys);
    if (storage.size() < room + 2) storage.resize(room + 2);
    char* out = storage.data();
    const char* const limit = out + room;
    for (const char c : text) {
        const std::uint32_t entry = entryOf(c);
        if ((entry & kRead) == 0) return false;
        out[0] = static_cast<char>(entry);
        out[1] = static_cast<char>(entry >> 8);
        out += entry >> 16 & 3;
        if (out > limit) return false;
    }
    keys = {storage.data(), static_cast<std::size_t>(out - storage.data())};
    return true;
}

bool LetterKeys::KeysOfUtf8(std::string_view text, std::size_t maxKeys, std::string& storage, std::string_view& keys,
                            std::size_t& asciiLength) const {
    // Written through a pointer into room for the most keys the text can
    // have: one a character, at most maxKeys, and one byte more, which a
    // blank may be written into before it is overwritten.
    const std::size_t room = std::min(text.size(), maxKeys);
    if (storage.size() < room + 1) storage.resize(room + 1);
    char* out = storage.data();
    char* const limit = out + room;
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = begin;
    const auto* end = p + text.size();
    // Where the first character that is not ASCII begins; a local, which
    // the stores through `out` cannot be taken to touch.
    const unsigned char* firstHigh = nullptr;
    const auto fail = [&] {
        keys = {};
        asciiLength = firstHigh != nullptr ? static_cast<std::size_t>(firstHigh - begin) : 0;
        return false;
    };
    // The step of one ASCII character: one table entry gives its key and
    // how far to move on (a blank's key 0 is written and then overwritten
    // by the next key, since blanks come too irregularly for a branch to be
    // predicted). A character the language never writes leaves a key 0,
    // which is looked for once, at the end.
    const auto asciiStep = [&](unsigned char c) {
        const std::uint16_t entry = asciiStep_[c];
        *out = static_cast<char>(entry);
        out += entry >> 8;
    };
    while (p < end) {
        char32_t c = *p++;
        unsigned char key;
        if (c < 0x80) {
            asciiStep(static_cast<unsigned char>(c));
            // Then eight ASCII characters at a time while there is room for
            // eight keys.
            while (end - p >= 8 && limit - out >= 8) {
                std::uint64_t eight;
                std::memcpy(&eight, p, 8);
                if ((eight & 0x8080808080808080u) != 0) break;
                for (int i = 0; i < 8; ++i) asciiStep(p[i]);
                p += 8;
            }
            if (out > limit) return fail();
            continue;
        }
        if (firstHigh == nullptr) firstHigh = p - 1;
        if (c >= 0xC2 && c <= 0xDF && p < end && (*p & 0xC0) == 0x80) {
            // The common case of a two-byte letter, all of which lie below U+0800.
            c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
            key = charKey_[c];
            if (key == 0) {
                char* const after = WriteSpecial(c, out, limit);
                if (after == nullptr) return fail();
                out = after;
                continue;
            }
        } else if (c >= 0xE1 && c <= 0xEC && end - p >= 2 && (p[0] & 0xC0) == 0x80 && (p[1] & 0xC0) == 0x80) {
            // A three-byte letter (the Japanese signs) from U+1000 to U+CFFF,
            // where every sequence is valid and none is a blank.
            c = ((c & 0x0F) << 12) | (static_cast<char32_t>(p[0] & 0x3F) << 6) | (p[1] & 0x3F);
            p += 2;
            key = charKey_[c];
            if (key == 0) {
                char* const after = WriteSpecial(c, out, limit);
                if (after == nullptr) return fail();
                out = after;
                continue;
            }
            if (out == limit) return fail();
            *out++ = static_cast<char>(key);
            // Then the rest of a run of them, one lookup and one test a letter.
            if (!threeByteLetter_.empty()) {
                const std::uint16_t* const letters = threeByteLetter_.data();
                for (auto n = std::min((end - p) / 3, limit - out); n > 0; --n) {
                    std::uint16_t last;
                    std::memcpy(&last, p + 1, 2);
                    const std::uint16_t letter = letters[last];
                    if (letter >> 8 != p[0]) break;
                    *out++ = static_cast<char>(letter);
                    p += 3;
                }
            }
            continue;
        } else {
            --p;
            const utf8::Decoded decoded = utf8::DecodeFirst(
                {reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)});
            if (decoded.length == 0) return fail();
            p += decoded.length;
            c = decoded.value;
            key = c < charKey_.size() ? charKey_[c] : KeyOfFolded(Folded(c));
            if (key == 0) {
                char* const after = WriteSpecial(c, out, limit);
                if (after == nullptr) return fail();
                out = after;
                continue;
            }
        }
        if (key == 0 || out == limit) return fail();
        *out++ = static_cast<char>(key);
    }
    const auto count = static_cast<std::size_t>(out - storage.data());
    if (std::memchr(storage.data(), 0, count) != nullptr) return fail();
    keys = {storage.data(), count};
    asciiLength = firstHigh != nullptr ? static_cast<std::size_t>(firstHigh - begin) : text.size();
    return true;
}

void DecodeText(std::string_view text, DecodedText& decoded) {
    decoded.chars.clear();
    decoded.size = text.size();
    decoded.asciiLength = text.size();
    decoded.valid = true;
    decoded.ascii = {};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t c = lead;
        if (lead < 0x80) {
            decoded.ascii[lead / 64] |= std::uint64_t{1} << (lead % 64);
            ++i;
        } else {
            if (decoded.asciiLength == text.size()) decoded.asciiLength = i;
            const utf8::Decoded d = utf8::DecodeFirst(text.substr(i));
            if (d.length == 0) {
                decoded.valid = false;
                return;
            }
            c = d.value;
            i += d.length;
        }
        if (!IsSkipped(c, false)) decoded.chars.push_back(c);
    }
}

bool LetterKeys::KeysOfDecoded(const DecodedText& text, std::size_t maxKeys, std::string& storage,
                               std::string_view& keys) const {
    keys = {};
    if (!text.valid) return false;
    // A character has at most as many keys as bytes, so that KeysOfUtf8's
    // room of min(bytes, maxKeys) keys is maxKeys here.
    const std::size_t room = std::min(text.size, maxKeys);
    if (storage.size() < room + 2) storage.resize(room + 2);
    char* out = storage.data();
    const char* const limit = out + room;
    for (const char32_t c : text.chars) {
        const unsigned char key = c < charKey_.size() ? charKey_[c] : KeyOfFolded(Folded(c));
        if (key == 0) {
            char* const after = WriteSpecial(c, out, limit);
            if (after == nullptr) return false;
            out = after;
            continue;
        }
        if (out == limit) return false;
        *out++ = static_cast<char>(key);
    }
    keys = {storage.data(), static_cast<std::size_t>(out - storage.data())};
    return true;
}

}  // namespace numberwords::parsing
