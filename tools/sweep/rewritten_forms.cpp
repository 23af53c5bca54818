#include "rewritten_forms.h"

#include <cstring>

namespace proof {
namespace {

constexpr std::string_view kSoftHyphen = "\xC2\xAD";
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCapitalSharpS = "\xE1\xBA\x9E";
constexpr std::size_t kMostPerByte = 8 + 3;  // a letter, or a blank and an invisible character

void Put(char*& p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
}

// Room for `words` written at most kMostPerByte bytes a byte, plus the ends.
char* Begin(std::string& out, std::string_view words) {
    out.resize(words.size() * kMostPerByte + 8);
    return out.data();
}
void End(std::string& out, const char* p) { out.resize(static_cast<std::size_t>(p - out.data())); }

}  // namespace

void FormWriter::Own(std::string_view words, std::string& out) const {
    char* p = Begin(out, words);
    for (char c : words) letters_.own[static_cast<unsigned char>(c)].AppendTo(p);
    End(out, p);
}

void FormWriter::Typed(std::string_view words, std::string& out) const {
    char* p = Begin(out, words);
    *p++ = ' ';
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        if (letters_.blank[b]) Put(p, "  ");
        else letters_.upper[b].AppendTo(p);
    }
    *p++ = ' ';
    End(out, p);
}

bool FormWriter::Hyphens(std::string_view words, std::string& out) const {
    if (!hyphens_) return false;
    bool any = false;
    char* p = Begin(out, words);
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        any = any || letters_.blank[b];
        if (letters_.blank[b]) *p++ = '-';
        else letters_.own[b].AppendTo(p);
    }
    End(out, p);
    return any;
}

void FormWriter::Invisible(std::string_view words, std::size_t boundary, std::string& out) const {
    char* p = Begin(out, words);
    Put(p, kByteOrderMark);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto b = static_cast<unsigned char>(words[i]);
        if (i == boundary && i > 0) Put(p, kZeroWidthSpace);
        if (letters_.blank[b]) Put(p, kSoftHyphen);
        else letters_.own[b].AppendTo(p);
    }
    End(out, p);
}

bool FormWriter::SharpS(std::string_view words, std::string& out) const {
    if (letters_.sharpS < 0 || words.find(static_cast<char>(letters_.sharpS)) == std::string_view::npos) return false;
    char* p = Begin(out, words);
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        if (static_cast<int>(b) == letters_.sharpS) Put(p, kCapitalSharpS);
        else letters_.own[b].AppendTo(p);
    }
    End(out, p);
    return true;
}

bool FormWriter::Bare(std::string_view words, std::string& out) const {
    if (!bare_) return false;
    bool any = false;
    char* p = Begin(out, words);
    for (char c : words) {
        const auto b = static_cast<unsigned char>(c);
        any = any || letters_.accented[b];
        letters_.bare[b].AppendTo(p);
    }
    End(out, p);
    return any;
}

bool WithVariant(std::string_view own, const SpellingVariant& variant, bool every, std::string& out) {
    if (variant.Own.empty()) return false;
    std::size_t at = own.find(variant.Own);
    if (at == std::string_view::npos) return false;
    if (every && own.find(variant.Own, at + variant.Own.size()) == std::string_view::npos) return false;
    out.clear();
    std::size_t from = 0;
    do {
        out.append(own, from, at - from);
        out.append(variant.Written);
        from = at + variant.Own.size();
        at = every ? own.find(variant.Own, from) : std::string_view::npos;
    } while (at != std::string_view::npos);
    out.append(own, from);
    return true;
}

}  // namespace proof
