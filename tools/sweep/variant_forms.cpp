#include "variant_forms.h"

#include <algorithm>
#include <cstring>

namespace proof {
namespace {

// A hash of the first bytes at p that `mask` keeps of four; p must have four
// readable bytes. The bytes taken in order, which a compiler makes one load,
// and one multiplication: it runs for every place of the words.
std::uint16_t HashOf(const char* p, std::uint32_t mask) {
    const auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
    const std::uint32_t x = b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    return static_cast<std::uint16_t>(((x & mask) * 0x9E3779B1u) >> 20);
}

// The two bytes at p as one number.
std::uint32_t PairAt(const char* p) {
    return static_cast<unsigned char>(p[0]) | static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8;
}

std::uint32_t MaskOf(std::size_t length) { return length >= 4 ? 0xFFFFFFFFu : (std::uint32_t{1} << (8 * length)) - 1; }

}  // namespace

VariantForms::VariantForms(std::span<const SpellingVariant> variants) {
    for (const SpellingVariant& v : variants) {
        if (v.Own.empty()) continue;
        auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.own == v.Own; });
        if (it == pieces_.end()) it = pieces_.insert(pieces_.end(), Piece{v.Own, {}});
        it->spellings.push_back(v.Written);
    }
    for (const Piece& piece : pieces_) prefix_ = std::min(prefix_, piece.own.size());
    next_.assign(pieces_.size(), 0);
    for (const Piece& piece : pieces_) {
        if (piece.own.size() < 2) {
            // A piece of one byte: every place may start a piece.
            pairs_.assign(pairs_.size(), ~std::uint64_t{0});
            break;
        }
        const std::uint32_t pair = PairAt(piece.own.data());
        pairs_[pair >> 6] |= std::uint64_t{1} << (pair & 63);
    }
    for (std::size_t k = pieces_.size(); k-- > 0;) {
        char first[4] = {};
        std::memcpy(first, pieces_[k].own.data(), std::min<std::size_t>(4, pieces_[k].own.size()));
        std::uint16_t& head = bucket_[HashOf(first, MaskOf(prefix_))];
        next_[k] = head;
        head = static_cast<std::uint16_t>(k + 1);
    }
}

void VariantForms::Find(std::string_view own) {
    found_.clear();
    if (pieces_.empty()) return;
    // Four readable bytes at every place: the words with zeros behind.
    padded_.assign(own.begin(), own.end());
    padded_.append(4, '\0');
    const std::uint32_t mask = MaskOf(prefix_);
    for (std::size_t at = 0; at + prefix_ <= own.size(); ++at) {
        const std::uint32_t pair = PairAt(padded_.data() + at);
        if ((pairs_[pair >> 6] >> (pair & 63) & 1) == 0) continue;
        for (std::uint16_t k = bucket_[HashOf(padded_.data() + at, mask)]; k != 0; k = next_[k - 1]) {
            const std::string_view piece = pieces_[k - 1].own;
            if (own.substr(at, piece.size()) == piece) found_.emplace_back(at, k - 1);
        }
    }
    // By place, the longer piece first where two start together.
    std::sort(found_.begin(), found_.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : pieces_[a.second].own.size() > pieces_[b.second].own.size();
    });
}

bool VariantForms::Write(std::string_view own, bool every, std::uint32_t turn, std::string& out,
                         std::size_t* boundary) {
    const std::size_t place = boundary ? *boundary : 0;
    overlapped_.clear();
    if (found_.empty()) return false;
    out.clear();
    std::size_t from = 0;
    done_.assign(pieces_.size(), 0);
    for (const auto& [at, k] : found_) {
        const Piece& piece = pieces_[k];
        if (!every && done_[k]) continue;
        if (at < from) {
            // Overlaps what was written: left as it is, checked on its own.
            for (std::string_view spelling : piece.spellings) overlapped_.push_back({piece.own, spelling});
            continue;
        }
        done_[k] = 1;
        const std::string_view spelling = piece.spellings[(turn + k) % piece.spellings.size()];
        if (boundary && place > 0) {
            if (at + piece.own.size() <= place) *boundary += spelling.size() - piece.own.size();
            else if (at < place) *boundary = 0;
        }
        out.append(own, from, at - from);
        out.append(spelling);
        from = at + piece.own.size();
    }
    out.append(own, from);
    std::sort(overlapped_.begin(), overlapped_.end(), [](const SpellingVariant& a, const SpellingVariant& b) {
        return a.Own != b.Own ? a.Own < b.Own : a.Written < b.Written;
    });
    overlapped_.erase(std::unique(overlapped_.begin(),
                                  overlapped_.end(),
                                  [](const SpellingVariant& a, const SpellingVariant& b) {
                                      return a.Own == b.Own && a.Written == b.Written;
                                  }),
                      overlapped_.end());
    return true;
}

}  // namespace proof
