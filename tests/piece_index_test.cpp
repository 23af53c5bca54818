// The piece index against a plain search: every text of the set that begins
// at a place of an input is found there, across the 64-place blocks in
// which the places where a text may end are kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "parse/piece_index.h"

namespace {

using numberwords::parsing::HashedText;
using numberwords::parsing::PieceIndex;

using Found = std::map<std::size_t, std::set<std::uint32_t>>;  // end -> values

TEST(PieceIndex, FindsWhatAPlainSearchFinds) {
    // A long input of a few letters, so that texts recur at other places.
    std::string input;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        input += static_cast<char>('a' + (state >> 16) % 4);
    }
    // Texts that end on both sides of the blocks' edges, one of one byte.
    const std::pair<std::size_t, std::size_t> cuts[] = {{0, 1},
                                                        {0, 2},
                                                        {3, 63},
                                                        {10, 64},
                                                        {62, 65},
                                                        {64, 66},
                                                        {100, 127},
                                                        {127, 128},
                                                        {90, 129},
                                                        {150, 192},
                                                        {130, 200},
                                                        {199, 200}};
    std::map<std::string, std::set<std::uint32_t>> texts;
    PieceIndex index;
    for (const auto& [begin, end] : cuts) {
        const std::string text = input.substr(begin, end - begin);
        const auto value = static_cast<std::uint32_t>(begin * 1000 + end);
        index.Add(text, value);
        texts[text].insert(value);
    }
    index.Finish();

    const HashedText hashed(input, index.Endings());
    for (std::size_t begin = 0; begin <= input.size(); ++begin) {
        Found expected, found;
        std::set<std::uint32_t> expectedRest, foundRest;
        for (std::size_t end = begin + 1; end <= input.size(); ++end) {
            const auto it = texts.find(input.substr(begin, end - begin));
            if (it == texts.end()) continue;
            expected[end] = it->second;
            if (end == input.size()) expectedRest = it->second;
        }
        index.ForEachFrom(hashed, begin, [&](std::size_t end, std::span<const std::uint32_t> values) {
            EXPECT_TRUE(found.find(end) == found.end()) << "end " << end << " visited twice";
            found[end].insert(values.begin(), values.end());
        });
        for (std::uint32_t v : index.FindRest(hashed, begin)) foundRest.insert(v);
        EXPECT_EQ(found, expected) << "from " << begin;
        EXPECT_EQ(foundRest, expectedRest) << "from " << begin;
    }
}

}  // namespace
