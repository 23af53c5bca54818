#include "key_rewrites.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace numberwords::parsing {
namespace {

// The keys of a variant's two forms; false for letters the language does
// not write (a fault of the table) or forms that are alike.
bool KeysOfVariant(const LetterKeys& keys, const SpellingVariant& variant, std::string& own, std::string& written) {
    std::string storage[2];
    std::string_view ownKeys, writtenKeys;
    std::size_t ascii = 0;
    if (!keys.KeysOfUtf8(variant.Own, variant.Own.size(), storage[0], ownKeys, ascii) ||
        !keys.KeysOfUtf8(variant.Written, variant.Written.size(), storage[1], writtenKeys, ascii) || ownKeys.empty() ||
        ownKeys == writtenKeys) {
        return false;
    }
    own = ownKeys;
    written = writtenKeys;
    return true;
}

}  // namespace

KeyRewrites::KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants,
                         std::string_view hundredMillion, const std::vector<std::string>& pieces, bool onlyInPieces) {
    std::vector<Rule> forms;  // keys of the own and of a written form
    for (const SpellingVariant& variant : variants) {
        std::string own, written;
        if (!KeysOfVariant(keys, variant, own, written)) continue;
        if (!hundredMillion.empty() && variant.Written == hundredMillion) {
            // Its own form is the myriad sign twice (ApplyToText); no word writes it.
            if (own.size() == 2 && written.size() == 1 && !onlyInPieces) {
                myriad_ = own[0];
                hundredMillion_ = written[0];
            }
            continue;
        }
        forms.emplace_back(std::move(own), std::move(written));
    }
    // Every form of a piece (its own and all written ones) is rewritten to
    // the shortest of them, on both sides, so that a form that is a piece of
    // another (a dropped or an added word) is never written into words that
    // hold it already; of two as short, the converter's.
    for (const auto& [own, written] : forms) {
        std::string shortest = own;
        for (const auto& [otherOwn, otherWritten] : forms) {
            if (otherOwn == own && otherWritten.size() < shortest.size()) shortest = otherWritten;
        }
        for (const std::string* form : {&own, &written}) {
            const bool known = std::any_of(
                rules_.begin(), rules_.end(), [&](const Rule& r) { return r.first == *form; });
            if (*form != shortest && !known) rules_.emplace_back(*form, shortest);
        }
    }
    if (onlyInPieces) {
        std::erase_if(rules_, [&](const Rule& rule) {
            return std::none_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
                return piece.find(rule.first) != std::string::npos;
            });
        });
    }
    std::stable_sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) {
        const auto firstA = static_cast<unsigned char>(a.first[0]), firstB = static_cast<unsigned char>(b.first[0]);
        return firstA != firstB ? firstA < firstB : a.first.size() > b.first.size();
    });
    // How often each pair of keys occurs in the words: a form is found by
    // its rarest pair (its only key, for a form of one).
    std::vector<std::uint32_t> seen(65536);
    for (const std::string& piece : pieces) {
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) ++seen[PairOf(piece, i)];
    }
    for (std::size_t r = 0; r < rules_.size(); ++r) {
        const std::string& form = rules_[r].first;
        auto& range = byFirstKey_[static_cast<unsigned char>(form[0])];
        if (range.second == 0) range.first = static_cast<std::uint16_t>(r);
        range.second = static_cast<std::uint16_t>(r + 1);
        std::uint32_t prefix = 0, mask = 0;
        std::memcpy(&prefix, form.data(), std::min<std::size_t>(form.size(), 4));
        std::memset(&mask, 0xFF, std::min<std::size_t>(form.size(), 4));
        prefixes_.push_back(prefix);
        prefixMasks_.push_back(mask);
        std::size_t anchor = 0;
        for (std::size_t i = 1; i + 1 < std::min<std::size_t>(form.size(), 256); ++i) {
            if (seen[PairOf(form, i)] < seen[PairOf(form, anchor)]) anchor = i;
        }
        if (form.size() == 1) singles_.push_back(static_cast<std::uint16_t>(r));
        else {
            const std::uint16_t pair = PairOf(form, anchor);
            const bool known = (anchorPairs_[pair / 64] >> (pair % 64) & 1) != 0;
            anchorPairs_[pair / 64] |= std::uint64_t{1} << (pair % 64);
            constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
            if (!known) scannedAnchors_.emplace_back((pair >> 8) * kEveryByte, (pair & 0xFF) * kEveryByte);
            anchored_.push_back({Bucket(pair), static_cast<std::uint8_t>(anchor), static_cast<std::uint16_t>(r)});
        }
    }
    if (scannedAnchors_.size() > kMostScanned) scannedAnchors_.clear();
    std::sort(
        anchored_.begin(), anchored_.end(), [](const Anchored& a, const Anchored& b) { return a.bucket < b.bucket; });
    for (std::size_t a = 0; a < anchored_.size(); ++a) {
        auto& range = byAnchor_[anchored_[a].bucket];
        if (range.second == 0) range.first = static_cast<std::uint16_t>(a);
        range.second = static_cast<std::uint16_t>(a + 1);
    }
}

bool KeyRewrites::FormAt(std::string_view keys, std::size_t at, std::size_t r) const {
    const std::string& form = rules_[r].first;
    if (keys.size() - at < form.size()) return false;
    std::uint32_t four = 0;
    // Four keys loaded at once where the keys go on that far, and masked
    // to the form's length.
    if (keys.size() - at >= 4) {
        std::memcpy(&four, keys.data() + at, 4);
        four &= prefixMasks_[r];
    } else {
        std::memcpy(&four, keys.data() + at, std::min<std::size_t>(form.size(), 4));
    }
    if (four != prefixes_[r]) return false;
    return form.size() <= 4 || std::memcmp(keys.data() + at + 4, form.data() + 4, form.size() - 4) == 0;
}

template <typename Add>
inline bool KeyRewrites::FindAnchoredAt(std::string_view keys, std::size_t j, const Add& add) const {
    const std::uint16_t pair = PairOf(keys, j);
    if ((anchorPairs_[pair / 64] >> (pair % 64) & 1) == 0) return true;
    const auto [begin, end] = byAnchor_[Bucket(pair)];
    for (std::uint16_t a = begin; a < end; ++a) {
        const Anchored& anchored = anchored_[a];
        if (anchored.offset > j || !FormAt(keys, j - anchored.offset, anchored.rule)) continue;
        if (!add(j - anchored.offset, anchored.rule)) return false;
    }
    return true;
}

std::size_t KeyRewrites::RewriteInPlace(char* keys, std::size_t size, bool& changed) const {
    if (rules_.empty()) return size;
    const std::string_view in(keys, size);
    // The forms found, by their anchors: most keys are no anchor and are
    // passed over with one look each.
    struct Found {
        std::uint32_t at;
        std::uint16_t rule;
    };
    constexpr std::size_t kMostFound = 64;
    Found found[kMostFound];
    std::size_t count = 0;
    const auto add = [&](std::size_t at, std::uint16_t rule) {
        if (count == kMostFound) return false;
        found[count++] = {static_cast<std::uint32_t>(at), rule};
        return true;
    };
    std::size_t j = 0;
    if (!scannedAnchors_.empty()) {
        // Eight places at a time: a byte of (keys ^ first) | (next keys ^
        // second) is zero where an anchor lies. The zero-byte test may also
        // flag a place above a true one, never miss one, and every flagged
        // place is looked up as before. `block` holds nine keys; the places
        // from `places` on are not looked at.
        constexpr std::uint64_t kLow = 0x0101010101010101u, kHigh = 0x8080808080808080u;
        const auto scan = [&](const char* block, std::size_t at, std::size_t places) {
            std::uint64_t here, next;
            std::memcpy(&here, block, 8);
            std::memcpy(&next, block + 1, 8);
            std::uint64_t zero = 0;
            for (const auto& [first, second] : scannedAnchors_) {
                const std::uint64_t v = (here ^ first) | (next ^ second);
                zero |= (v - kLow) & ~v & kHigh;
            }
            if constexpr (std::endian::native == std::endian::little) {
                for (; zero != 0; zero &= zero - 1) {
                    const auto k = static_cast<std::size_t>(std::countr_zero(zero)) / 8;
                    if (k < places && !FindAnchoredAt(in, at + k, add)) return false;
                }
            } else if (zero != 0) {
                for (std::size_t k = 0; k < places; ++k) {
                    if (!FindAnchoredAt(in, at + k, add)) return false;
                }
            }
            return true;
        };
        for (; j + 9 <= size; j += 8) {
            if (!scan(keys + j, j, 8)) return RewriteEveryPlace(keys, size, changed);
        }
        // The last places from a copy padded with 0, which no key is.
        if (j + 1 < size) {
            char padded[16] = {};
            std::memcpy(padded, keys + j, size - j);
            if (!scan(padded, j, size - j - 1)) return RewriteEveryPlace(keys, size, changed);
        }
    } else {
        for (; j + 1 < size; ++j) {
            if (!FindAnchoredAt(in, j, add)) return RewriteEveryPlace(keys, size, changed);
        }
    }
    for (const std::uint16_t rule : singles_) {
        for (std::size_t j = 0; j < size; ++j) {
            if (keys[j] == rules_[rule].first[0] && !add(j, rule)) return RewriteEveryPlace(keys, size, changed);
        }
    }
    if (count == 0) return size;
    // The leftmost form first, and there the longest (the rules are in that
    // order); the rewritten keys go over those already read.
    std::sort(found, found + count, [](const Found& a, const Found& b) {
        return a.at != b.at ? a.at < b.at : a.rule < b.rule;
    });
    std::size_t read = 0, write = 0;
    for (std::size_t f = 0; f < count; ++f) {
        const std::size_t at = found[f].at;
        if (at < read) continue;
        const Rule& rule = rules_[found[f].rule];
        std::memmove(keys + write, keys + read, at - read);
        write += at - read;
        std::memcpy(keys + write, rule.second.data(), rule.second.size());
        write += rule.second.size();
        read = at + rule.first.size();
    }
    changed = true;
    std::memmove(keys + write, keys + read, size - read);
    return write + size - read;
}

std::size_t KeyRewrites::RewriteEveryPlace(char* keys, std::size_t size, bool& changed) const {
    const std::string_view in(keys, size);
    std::size_t read = 0, write = 0;
    while (read < size) {
        const Rule* rule = RuleAt(in, read);
        if (rule == nullptr) {
            keys[write++] = keys[read++];
            continue;
        }
        std::memcpy(keys + write, rule->second.data(), rule->second.size());
        write += rule->second.size();
        read += rule->first.size();
        changed = true;
    }
    return write;
}

const KeyRewrites::Rule* KeyRewrites::RuleAt(std::string_view keys, std::size_t at) const {
    const auto [begin, end] = byFirstKey_[static_cast<unsigned char>(keys[at])];
    for (std::uint16_t r = begin; r < end; ++r) {
        if (FormAt(keys, at, r)) return &rules_[r];
    }
    return nullptr;
}

void KeyRewrites::Apply(std::string& keys) const {
    bool changed = false;
    keys.resize(RewriteInPlace(keys.data(), keys.size(), changed));
}

bool KeyRewrites::ApplyToText(std::string& keys) const {
    bool changed = false;
    if (hundredMillion_ != 0) {
        // Where myriads follow, the first of two myriad signs; else both.
        for (std::size_t at = keys.find(hundredMillion_); at != std::string::npos;
             at = keys.find(hundredMillion_, at)) {
            keys[at] = myriad_;
            if (keys.find(myriad_, at + 1) == std::string::npos) keys.insert(at, 1, myriad_);
            changed = true;
        }
    }
    keys.resize(RewriteInPlace(keys.data(), keys.size(), changed));
    return changed;
}

}  // namespace numberwords::parsing
