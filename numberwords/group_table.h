// Tables of the words of every three-digit group 0..999, worked out at compile
// time by a converter's own routines (internal, not installed). Spelling a
// number then copies a few ready group texts instead of putting each group
// together again for every number.
//
// Two layouts: PackedGroups stores the texts back to back and moves a fixed
// kGroupMove bytes, SlotGroups gives each text a fixed slot. Each is what its
// converters were measured fastest with.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords::support {

inline constexpr std::uint32_t kGroupCount = 1000;

// ------------------------------------------------------------------ packed

// A group text is copied as kGroupMove bytes at once, whatever its length:
// the table keeps that many spare bytes before and after its texts, and a
// text buffer keeps that many beyond its longest text. The bytes moved beside
// the group are overwritten by the next piece or lie outside the result.
inline constexpr std::size_t kGroupMove = 48;

// Text buffers with room for the longest result and one move beside it.
using GroupAppendText = AppendText<kResultReserve + kGroupMove>;
using GroupPrependText = PrependText<kResultReserve + kGroupMove>;

// The texts of 0..999 in one block: entry n is bytes[offset[n], offset[n + 1]).
template <std::size_t kTextBytes>
struct PackedGroups {
    std::array<char, kGroupMove + kTextBytes + kGroupMove> bytes{};
    std::array<std::uint16_t, kGroupCount + 1> offset{};

    constexpr std::size_t Size(std::uint32_t n) const {
        return static_cast<std::size_t>(offset[n + 1] - offset[n]);
    }
    // Appends the group n to out.
    void AppendTo(GroupAppendText& out, std::uint32_t n) const {
        std::memcpy(out.bytes.data() + out.size, bytes.data() + offset[n], kGroupMove);
        out.size += Size(n);
    }
    // Puts the group n in front of out.
    void PrependTo(GroupPrependText& out, std::uint32_t n) const {
        std::memcpy(out.bytes.data() + out.start - kGroupMove,
                    bytes.data() + offset[n + 1] - kGroupMove, kGroupMove);
        out.start -= Size(n);
    }
};

// Total bytes of the texts that make(n).Words() gives for 0..999.
template <typename Make>
constexpr std::size_t GroupBytes(Make make) {
    std::size_t total = 0;
    for (std::uint32_t n = 0; n < kGroupCount; ++n) total += make(n).Words().size();
    return total;
}

// The longest of those texts.
template <typename Make>
constexpr std::size_t LongestGroup(Make make) {
    std::size_t longest = 0;
    for (std::uint32_t n = 0; n < kGroupCount; ++n) {
        longest = std::max(longest, make(n).Words().size());
    }
    return longest;
}

// The table of make(n).Words() for 0..999; kTextBytes is GroupBytes(make).
template <std::size_t kTextBytes, typename Make>
constexpr PackedGroups<kTextBytes> MakePackedGroups(Make make) {
    static_assert(kGroupMove + kTextBytes < 65536, "offsets are 16-bit");
    PackedGroups<kTextBytes> g;
    std::size_t at = kGroupMove;
    for (std::uint32_t n = 0; n < kGroupCount; ++n) {
        const auto text = make(n);
        const std::string_view words = text.Words();
        g.offset[n] = static_cast<std::uint16_t>(at);
        for (char c : words) g.bytes[at++] = c;
    }
    g.offset[kGroupCount] = static_cast<std::uint16_t>(at);
    return g;
}

// The table of make(n).Words() for 0..999, for a make that is a constexpr
// function; every text must fit in one move.
template <auto make>
inline constexpr auto kPackedGroupsOf = [] {
    static_assert(LongestGroup(make) <= kGroupMove);
    return MakePackedGroups<GroupBytes(make)>(make);
}();

// The text type a core writes into: T for core(std::uint32_t, T&).
template <typename Core>
struct CoreTextOf;
template <typename Text>
struct CoreTextOf<void (*)(std::uint32_t, Text&)> {
    using type = Text;
};

// What a converter's core writes for k * kScale, from an empty text.
template <auto core, std::uint32_t kScale>
constexpr auto CoreWords(std::uint32_t k) {
    typename CoreTextOf<decltype(core)>::type text{};
    core(k * kScale, text);
    return text;
}

// The table of core's words of k * kScale for k in 0..999: with kScale 1,
// 1000 or 1,000,000 the words of a group, of its thousands or of its
// millions, as the core itself writes them.
template <auto core, std::uint32_t kScale = 1>
inline constexpr const auto& kCoreGroups = kPackedGroupsOf<CoreWords<core, kScale>>;

// Appends what core writes for n below 1,000,000,000 from its tables of
// millions, thousands and last groups: a part that is zero has no words, so
// the three copies give what the core writes.
template <auto core, typename Text>
void AppendBelowBillion(std::uint32_t n, Text& out) {
    kCoreGroups<core, 1'000'000>.AppendTo(out, n / 1'000'000);
    kCoreGroups<core, 1'000>.AppendTo(out, n / 1'000 % 1'000);
    kCoreGroups<core>.AppendTo(out, n % 1'000);
}

// The same for every n, for a core that spells a count of millions of 1000 or
// more (up to 4294) like any number, then millionsWord: that count from its
// thousands and last tables.
template <auto core, typename Text>
void AppendCoreWords(std::uint32_t n, std::string_view millionsWord, Text& out) {
    const std::uint32_t m = n / 1'000'000;
    if (m < 1'000) {
        AppendBelowBillion<core>(n, out);
        return;
    }
    kCoreGroups<core, 1'000>.AppendTo(out, m / 1'000);
    kCoreGroups<core>.AppendTo(out, m % 1'000);
    out += millionsWord;
    kCoreGroups<core, 1'000>.AppendTo(out, n / 1'000 % 1'000);
    kCoreGroups<core>.AppendTo(out, n % 1'000);
}

// ------------------------------------------------------------------- slots

// Each group text in a slot of kSlot bytes; a slot is copied whole, so the
// size of the copy is a constant.
template <std::size_t kSlot>
struct SlotGroups {
    static_assert(kSlot < 256, "sizes are 8-bit");

    char text[kGroupCount][kSlot];
    std::uint8_t size[kGroupCount];

    // Appends the group k to out; a buffer with less than a slot left gets
    // the exact bytes, cut off at its end.
    template <std::size_t Capacity>
    void AppendTo(ClippedText<Capacity>& out, std::uint32_t k) const {
        if (Capacity - out.size >= kSlot) {
            std::memcpy(out.bytes + out.size, text[k], kSlot);
            out.size += size[k];
        } else {
            out.Append({text[k], size[k]});
        }
    }
};

// The table of the texts that fill(k, text) appends to an empty
// ClippedText<kSlot> for 0..999; a text longer than its slot fails to compile.
template <std::size_t kSlot, typename Fill>
constexpr SlotGroups<kSlot> MakeSlotGroups(Fill fill) {
    SlotGroups<kSlot> table{};
    for (std::uint32_t k = 0; k < kGroupCount; ++k) {
        ClippedText<kSlot> group;
        fill(k, group);
        for (std::size_t i = 0; i < group.size; ++i) table.text[k][i] = group.bytes[i];
        table.size[k] = static_cast<std::uint8_t>(group.size);
    }
    return table;
}

}  // namespace numberwords::support
