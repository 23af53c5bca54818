// A set of texts, each with one or more values, that a parse walks along its
// input: which of the texts begin the input, and which one is all of it.
// A radix tree: a run of letters without a branch is one edge, compared at once.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numberwords::parsing {

class PieceTrie {
public:
    // Building: add every text with its value, then call Finish once.
    void Add(std::string_view text, std::uint32_t value);
    void Finish();

    // The values of the text that is all of `input`; empty if none.
    std::span<const std::uint32_t> Find(std::string_view input) const {
        if (input.size() > longest_) return {};
        std::uint32_t node = 0;
        std::size_t at = 0;
        while (at < input.size()) {
            node = Step(node, input, at);
            if (node == kNone) return {};
        }
        return ValuesOf(node);
    }

    // Calls visit(length, values) for every text that begins `input`,
    // shortest first. The empty text is never one of them.
    template <class Visit>
    void ForEachPrefix(std::string_view input, Visit&& visit) const {
        std::uint32_t node = 0;
        std::size_t at = 0;
        while (at < input.size()) {
            node = Step(node, input, at);
            if (node == kNone) return;
            if (nodes_[node].valueCount != 0) visit(at, ValuesOf(node));
        }
    }

    std::size_t LongestText() const { return longest_; }
    std::size_t MemoryBytes() const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    struct Node {
        std::uint32_t edgeBegin = 0;
        std::uint32_t valueBegin = 0;
        std::uint16_t edgeCount = 0;
        std::uint16_t valueCount = 0;
        std::uint32_t jumpBegin = kNone;  // into jumps_, by symbol
    };
    struct Edge {
        std::uint32_t labelBegin;
        std::uint32_t child;
        std::uint16_t labelLength;
        unsigned char first;
    };

    std::span<const std::uint32_t> ValuesOf(std::uint32_t node) const {
        const Node& n = nodes_[node];
        return {values_.data() + n.valueBegin, n.valueCount};
    }

    // Follows the edge of `node` that `input` goes on with at `at`; the child,
    // with `at` moved past the edge, or kNone.
    std::uint32_t Step(std::uint32_t node, std::string_view input, std::size_t& at) const {
        const Node& n = nodes_[node];
        const auto c = static_cast<unsigned char>(input[at]);
        const Edge* e = nullptr;
        if (n.jumpBegin != kNone) {
            const unsigned symbol = symbols_[c];
            if (symbol == 0) return kNone;
            const unsigned k = jumps_[n.jumpBegin + symbol - 1];
            if (k == 0) return kNone;
            e = edges_.data() + n.edgeBegin + (k - 1);
        } else {
            const Edge* end = edges_.data() + n.edgeBegin + n.edgeCount;
            for (const Edge* f = edges_.data() + n.edgeBegin; f != end; ++f) {
                if (f->first == c) {
                    e = f;
                    break;
                }
            }
            if (e == nullptr) return kNone;
        }
        const std::size_t length = e->labelLength;
        if (length > input.size() - at) return kNone;
        const char* label = labels_.data() + e->labelBegin;
        const char* text = input.data() + at;
        std::size_t k = 1;
        for (; k + 8 <= length; k += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, label + k, 8);
            std::memcpy(&b, text + k, 8);
            if (a != b) return kNone;
        }
        for (; k < length; ++k) {
            if (label[k] != text[k]) return kNone;
        }
        at += length;
        return e->child;
    }

    // Nodes with more edges than this find theirs through a table by letter.
    static constexpr std::uint16_t kScannedEdges = 4;

    struct Pending {
        std::vector<std::pair<unsigned char, std::uint32_t>> edges;
        std::vector<std::uint32_t> values;
    };
    std::uint32_t Emit(std::uint32_t pending);

    std::vector<Pending> pending_{1};
    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::string labels_;
    std::array<unsigned char, 256> symbols_{};  // byte -> 1 + its place among the letters; 0 for none
    unsigned symbolCount_ = 0;
    std::vector<std::uint16_t> jumps_;          // 1 + edge offset, 0 for none
    std::vector<std::uint32_t> values_;
    std::size_t longest_ = 0;
};

}  // namespace numberwords::parsing
