/*
 * Builds a radix tree in two phases. Add grows a plain tree of one byte per edge in pending_, and
 * Finish numbers the bytes in use, then has Emit copy that tree depth first into flat arrays,
 * merging unbranched runs. Lookups read only those arrays, so they find nothing until Finish has
 * run.
 */
#include "piece_trie.h"

#include <algorithm>

namespace numberwords::parsing {

void PieceTrie::Add(std::string_view text, std::uint32_t value) {
    // An empty text is dropped, so the root never holds a value.
    if (text.empty()) return;
    longest_ = std::max(longest_, text.size());
    std::uint32_t node = 0;
    for (char c : text) {
        const auto label = static_cast<unsigned char>(c);
        auto& edges = pending_[node].edges;
        auto it = std::find_if(edges.begin(), edges.end(), [&](const auto& e) { return e.first == label; });
        if (it != edges.end()) {
            node = it->second;
        } else {
            const auto child = static_cast<std::uint32_t>(pending_.size());
            // The edge must be stored before pending_ grows: growing may move the nodes and leave
            // `edges` dangling.
            edges.emplace_back(label, child);
            pending_.emplace_back();
            node = child;
        }
    }
    auto& values = pending_[node].values;
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
}

std::uint32_t PieceTrie::Emit(std::uint32_t pending) {
    const auto id = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    // This reference survives the recursion below because Emit never resizes pending_; nodes_ does
    // grow, hence nodes_[id] each time.
    Pending& p = pending_[pending];
    std::sort(p.values.begin(), p.values.end());
    nodes_[id].valueBegin = static_cast<std::uint32_t>(values_.size());
    nodes_[id].valueCount = static_cast<std::uint16_t>(p.values.size());
    values_.insert(values_.end(), p.values.begin(), p.values.end());

    std::sort(p.edges.begin(), p.edges.end());
    const auto edgeBegin = static_cast<std::uint32_t>(edges_.size());
    nodes_[id].edgeBegin = edgeBegin;
    nodes_[id].edgeCount = static_cast<std::uint16_t>(p.edges.size());
    std::vector<std::uint32_t> ends;
    for (const auto& [label, child] : p.edges) {
        // A chain of nodes with one way on and no value becomes one edge.
        Edge edge{static_cast<std::uint32_t>(labels_.size()), 0, 0, label};
        labels_.push_back(static_cast<char>(label));
        std::uint32_t c = child;
        // Stops at a node with values, so a text that begins another stays visible: "ab" and
        // "abcd" give the edges "ab" and "cd".
        while (pending_[c].values.empty() && pending_[c].edges.size() == 1) {
            labels_.push_back(static_cast<char>(pending_[c].edges[0].first));
            c = pending_[c].edges[0].second;
        }
        edge.labelLength = static_cast<std::uint16_t>(labels_.size() - edge.labelBegin);
        edges_.push_back(edge);
        ends.push_back(c);
    }
    if (p.edges.size() > kScannedEdges) {
        nodes_[id].jumpBegin = static_cast<std::uint32_t>(jumps_.size());
        jumps_.resize(jumps_.size() + symbolCount_, 0);
        for (std::size_t k = 0; k < p.edges.size(); ++k)
            jumps_[nodes_[id].jumpBegin + symbols_[p.edges[k].first] - 1] = static_cast<std::uint16_t>(k + 1);
    }
    // Recursing only now keeps this node's edges in one unbroken run from edgeBegin; each child's
    // id is filled in afterwards.
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const std::uint32_t child = Emit(ends[k]);
        edges_[edgeBegin + k].child = child;
    }
    return id;
}

void PieceTrie::Finish() {
    // Must precede Emit, which sizes each jump table by symbolCount_.
    for (const Pending& p : pending_) {
        for (const auto& edge : p.edges) {
            if (symbols_[edge.first] == 0) symbols_[edge.first] = static_cast<unsigned char>(++symbolCount_);
        }
    }
    // The root is emitted first and so becomes node 0, where every walk starts.
    Emit(0);
    // This drops the root too, so Add cannot follow.
    pending_.clear();
    pending_.shrink_to_fit();
    nodes_.shrink_to_fit();
    edges_.shrink_to_fit();
    labels_.shrink_to_fit();
    values_.shrink_to_fit();
    jumps_.shrink_to_fit();
}

std::size_t PieceTrie::MemoryBytes() const {
    return nodes_.capacity() * sizeof(Node) + edges_.capacity() * sizeof(Edge) + labels_.capacity() +
           values_.capacity() * sizeof(std::uint32_t) + jumps_.capacity() * sizeof(std::uint16_t);
}

}  // namespace numberwords::parsing
