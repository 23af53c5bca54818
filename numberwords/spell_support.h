// What every converter is built from (internal, not installed): the one text
// type a converter writes into, the one layout of its word tables, and the one
// fast path that spells a number from those tables.
//
// The shape of a converter file:
//   1. its word tables;
//   2. its rule as plain steps, a constexpr core `void Core(std::uint32_t n,
//      Text& out)` that appends the words of n and really runs those steps;
//   3. one line handing the core to the fast path: support::FromTables<Core>
//      (or, where only the groups below 1000 are tabled, Groups<...>());
//      a final touch that depends on the last group alone goes into that
//      group's table (FromTables<Core, LastGroup>);
//   4. SpellXInto: for most languages support::SignedInto, which adds the
//      zero word and the sign around the tables' words; a language with
//      other steps outside the domain writes its own. SpellX is
//      support::Spelled<SpellXInto>.
//
// Why this is fast (the reasoning holds for every language):
//   - A converter writes straight into storage its caller owns (at least
//     kSpellBufferSize bytes, a reused buffer for a listing): nothing is
//     allocated and the text is never copied between buffers.
//   - The words of every three-digit group 0..999, of 0..999 thousands and of
//     0..999 millions are worked out once, by the core itself, into packed
//     tables (GroupTable). The words of a number below 1,000,000,000 are the
//     words of its millions, its thousands and its last group side by side in
//     every language here, so spelling one is three table copies, whatever
//     the rule's depth.
//   - A table text is copied as a fixed number of bytes whatever its length
//     (its table's longest text rounded up to 16, kLongestMove at most): one
//     to four unaligned vector moves with no branch on the length. The bytes
//     moved beyond the text are overwritten by the next piece or fall in the
//     slack that kSpellBufferSize keeps behind the longest text; the table
//     keeps that many spare bytes at both ends for the same reason.
//   - The cursor is a plain pointer, which stays in a register; the core's
//     own steps for the 32-bit edge are called out of line, so that the table
//     path needs no saved registers.
//   - The text's size is known as soon as the table offsets are read: each
//     group comes from the number by one multiplication, and nothing is read
//     back from the bytes just written. SpellX waits for that size before
//     its string can be allocated and filled, so the sooner it is known, the
//     less SpellX costs beyond a new string of known bytes. (That the string's
//     copy reads bytes that wider moves have just written was measured: it
//     costs nothing.)
//
// The tables are compiled in as data. Built with NUMBERWORDS_RUNTIME_TABLES
// (the web edition, where size matters more) each table is instead filled by
// the same core on its first use, once and thread-safely; the bytes are the
// same either way.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "numberwords/spell.h"

namespace numberwords::support {

// |n| without overflow: Magnitude(INT32_MIN) is 2,147,483,648.
constexpr std::uint32_t Magnitude(std::int32_t n) {
    return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

// n without its billions (n % 1,000,000,000), for the languages that drop
// them. A listing never reaches 1,000,000,000, so a branch it never takes is
// cheaper than the two multiplications in front of every group lookup.
constexpr std::uint32_t WithoutBillions(std::uint32_t n) {
    if (n >= 1'000'000'000u) [[unlikely]]
        return n % 1'000'000'000u;
    return n;
}

// Sign used where a language leaves negative numbers open: the words of the
// magnitude behind an ASCII hyphen-minus, a byte that every display font keeps.
inline constexpr std::string_view kMinusSign = "-";

// A table text is moved as a whole number of 16-byte blocks at once, at most
// kLongestMove bytes; no table text is longer.
inline constexpr std::size_t kLongestMove = 64;
static_assert(kSpellBufferSize >= kMaxWordsLength + kLongestMove,
              "a caller's buffer must take the longest text and one move beyond it");

// ------------------------------------------------------------------- text

// Copies n bytes with at most two fixed-size moves (the halves may overlap).
inline void CopyShort(char* dst, const char* src, std::size_t n) {
    if (n > 16) {
        if (n > 32) {
            std::memcpy(dst, src, n);
            return;
        }
        std::memcpy(dst, src, 16);
        std::memcpy(dst + n - 16, src + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else if (n > 0) {
        dst[0] = src[0];
        dst[n / 2] = src[n / 2];
        dst[n - 1] = src[n - 1];
    }
}

// The words written so far into storage that someone else owns: the caller's
// buffer at run time, a local array while a table is worked out at compile
// time. It grows at its end; a converter that puts its pieces together from
// the back starts it at the end of its storage and grows it at its front.
struct Text {
    char* begin;
    char* end;

    constexpr explicit Text(char* at) : begin(at), end(at) {}

    constexpr void operator+=(std::string_view piece) {
        if (std::is_constant_evaluated()) {
            for (char c : piece) *end++ = c;
            return;
        }
        CopyShort(end, piece.data(), piece.size());
        end += piece.size();
    }
    constexpr void operator+=(char c) { *end++ = c; }
    constexpr void Prepend(std::string_view piece) {
        begin -= piece.size();
        if (std::is_constant_evaluated()) {
            for (std::size_t i = 0; i < piece.size(); ++i) begin[i] = piece[i];
            return;
        }
        CopyShort(begin, piece.data(), piece.size());
    }
    constexpr std::size_t Size() const { return static_cast<std::size_t>(end - begin); }
    constexpr bool Empty() const { return end == begin; }
    constexpr char Back() const { return end[-1]; }
    // Drops the last count bytes; never more than the text holds.
    constexpr void Cut(std::size_t count) { end -= count; }
    // Byte by byte: the tails asked about are a few bytes long, and a call
    // to memcmp would cost more than the comparison.
    constexpr bool EndsWith(std::string_view tail) const {
        if (Size() < tail.size()) return false;
        const char* at = end - tail.size();
        for (char c : tail) {
            if (*at++ != c) return false;
        }
        return true;
    }
    constexpr std::string_view Words() const { return std::string_view(begin, Size()); }
};

// ----------------------------------------------------------------- tables

// The texts of entries 0..kCount-1 back to back: entry k is
// bytes[offset[k], offset[k + 1]), with kMove spare bytes at both ends. An
// entry is copied as kMove bytes, the longest text rounded up to 16.
template <std::uint32_t kCount, std::size_t kTextBytes, std::size_t kMove>
struct GroupTable {
    static_assert(kMove <= kLongestMove && kMove % 16 == 0);
    static_assert(kMove + kTextBytes + kMove < 65536, "offsets are 16-bit");

    std::array<char, kMove + kTextBytes + kMove> bytes{};
    std::array<std::uint16_t, kCount + 1> offset{};

    constexpr std::size_t Size(std::uint32_t k) const { return static_cast<std::size_t>(offset[k + 1] - offset[k]); }
    constexpr std::string_view operator[](std::uint32_t k) const {
        return std::string_view(bytes.data() + offset[k], Size(k));
    }
    // Appends entry k, leaving out its first `skip` bytes.
    void AppendTo(Text& out, std::uint32_t k, std::size_t skip = 0) const {
        std::memcpy(out.end, bytes.data() + offset[k] + skip, kMove);
        out.end += Size(k) - skip;
    }
};

struct TableSizes {
    std::size_t total = 0;
    std::size_t longest = 0;
};

// The total and the longest of what make(k, text) appends for
// k = 0..kCount-1; a text longer than kLongestMove does not compile (it runs
// past the local array).
template <auto make, std::uint32_t kCount>
constexpr TableSizes SizesOf() {
    TableSizes sizes;
    for (std::uint32_t k = 0; k < kCount; ++k) {
        char bytes[kLongestMove]{};
        Text text(bytes);
        make(k, text);
        sizes.total += text.Size();
        sizes.longest = std::max(sizes.longest, text.Size());
    }
    return sizes;
}

// The table type for make: its text bytes and its move, from SizesOf.
template <auto make, std::uint32_t kCount>
struct TableOf {
    static constexpr TableSizes kSizes = SizesOf<make, kCount>();
    static constexpr std::size_t kMove = kSizes.longest <= 16 ? 16 : (kSizes.longest + 15) / 16 * 16;
    using type = GroupTable<kCount, kSizes.total, kMove>;
};

// Fills a zeroed table with what make(k, text) appends for k = 0..kCount-1.
template <auto make, std::uint32_t kCount, typename Table>
constexpr void FillTable(Table& table) {
    std::size_t at = table.bytes.size() - TableOf<make, kCount>::kSizes.total - TableOf<make, kCount>::kMove;
    for (std::uint32_t k = 0; k < kCount; ++k) {
        table.offset[k] = static_cast<std::uint16_t>(at);
        Text text(table.bytes.data() + at);
        make(k, text);
        at += text.Size();
    }
    table.offset[kCount] = static_cast<std::uint16_t>(at);
}

#ifdef NUMBERWORDS_RUNTIME_TABLES
// Filled on first use, in place (a table can be larger than a small stack),
// once and thread-safely; it lives as long as the program.
template <auto make, std::uint32_t kCount = 1000>
const auto& Table() {
    using Type = typename TableOf<make, kCount>::type;
    static const Type* const table = [] {
        auto* filled = new Type();
        FillTable<make, kCount>(*filled);
        return filled;
    }();
    return *table;
}
#else
template <auto make, std::uint32_t kCount>
inline constexpr auto kTable = [] {
    typename TableOf<make, kCount>::type table{};
    FillTable<make, kCount>(table);
    return table;
}();

// The table of what make(k, text) appends for k = 0..kCount-1.
template <auto make, std::uint32_t kCount = 1000>
constexpr const auto& Table() {
    return kTable<make, kCount>;
}
#endif

// make for a table of what core writes for k * kScale.
template <auto core, std::uint32_t kScale>
constexpr void ScaledWords(std::uint32_t k, Text& out) {
    core(k * kScale, out);
}

// The table of core's words of k * kScale, k = 0..999: with kScale 1, 1000 or
// 1,000,000 the words of a group, of its thousands or of its millions.
template <auto core, std::uint32_t kScale = 1>
const auto& Groups() {
    return Table<ScaledWords<core, kScale>>();
}

// The three groups of n below 1,000,000,000. The thousands and the last group
// are taken from n / 1000 and the millions rather than by dividing again, so
// that the three table reads start after one multiplication each, not a
// chain of them.
struct GroupsOf {
    std::uint32_t millions, thousands, last;
    constexpr explicit GroupsOf(std::uint32_t n) {
        const std::uint32_t above = n / 1'000;
        millions = n / 1'000'000;
        thousands = above - millions * 1'000;
        last = n - above * 1'000;
    }
};

// FromTables' steps from 1,000,000,000 up, out of line: the table path then
// keeps everything in registers, with no stack frame to set up.
template <auto core, auto last = nullptr>
[[gnu::noinline, gnu::cold]] Text AboveTables(std::uint32_t n, Text out) {
    if constexpr (last == nullptr) {
        core(n, out);
    } else {
        const std::uint32_t g = n % 1'000;
        core(n - g, out);
        last(g, out);
    }
    return out;
}

// What core appends for n, from its tables below 1,000,000,000 and by its own
// steps from there up (the 32-bit edge, which no listing reaches): a part that
// is zero has no words, so the three copies give what the core writes.
//
// A language whose final touch depends on its last group's words alone may
// build that touch into the last group's table: last(g, out) appends core's
// words of g (nothing for 0) with the touch applied to them. It may do so when
// no text that ends in a thousands or millions word takes the touch and a
// non-zero group's words are long enough for it (German: "ein" takes an "s";
// "tausend" and "million(en)" never end so). The touch is then never worked
// out at run time from bytes just written, on the way to the text's size.
// From 1,000,000,000 up the core writes n without its last group and last
// adds the group, which asks of the core that its words of n are its words of
// n - g followed by those of g.
template <auto core, auto last = nullptr>
void FromTables(std::uint32_t n, Text& out) {
    if (n >= 1'000'000'000) {
        out = AboveTables<core, last>(n, out);
        return;
    }
    const GroupsOf parts(n);
    Groups<core, 1'000'000>().AppendTo(out, parts.millions);
    Groups<core, 1'000>().AppendTo(out, parts.thousands);
    if constexpr (last == nullptr) {
        Groups<core>().AppendTo(out, parts.last);
    } else {
        Table<last>().AppendTo(out, parts.last);
    }
}

// For a language that joins its groups with a joint (", ", " ") only between
// groups that are there: the words of a thousands part or a last group as
// they follow a million, joint in front (nothing for 0); with nothing before
// them the joint is left out when copying.
template <auto core, std::uint32_t kScale>
constexpr void WordsAfterMillion(std::uint32_t k, Text& out) {
    char bytes[4 * kLongestMove]{};
    Text million(bytes);
    core(1'000'000, million);
    Text whole(bytes + 2 * kLongestMove);
    core(1'000'000 + k * kScale, whole);
    out += whole.Words().substr(million.Size());
}

// What core appends for n below 1,000,000,000, for a core that writes
// kJoint between the groups that are there. Whether a group is alone comes
// from the digits rather than from the text, so that the three table reads
// do not wait for each other.
template <auto core, std::size_t kJoint>
void JoinedFromTables(std::uint32_t n, Text& out) {
    const GroupsOf parts(n);
    const std::uint32_t m = parts.millions;
    const std::uint32_t t = parts.thousands;
    const std::uint32_t g = parts.last;
    Groups<core, 1'000'000>().AppendTo(out, m);
    Table<WordsAfterMillion<core, 1000>>().AppendTo(out, t, m == 0 && t != 0 ? kJoint : 0);
    Table<WordsAfterMillion<core, 1>>().AppendTo(out, g, m == 0 && t == 0 && g != 0 ? kJoint : 0);
}

// ------------------------------------------------------------------ entry

// The entry that most converters share: `zero` for 0, and for a negative
// number `sign` in front of the words of its magnitude (INT32_MIN included);
// magnitude(m, text) appends the words of m >= 1, e.g. FromTables<Core>.
// Inlined into each SpellXInto, so that the words are constants there and
// the code is what the converter would write out by hand.
template <auto magnitude>
[[gnu::always_inline]] inline std::size_t SignedInto(std::int32_t n, char* out, std::string_view zero,
                                                     std::string_view sign = kMinusSign) {
    Text text(out);
    if (n == 0) {
        text += zero;
    } else {
        if (n < 0) text += sign;
        magnitude(Magnitude(n), text);
    }
    return text.Size();
}

// The words that into writes, as a new string of their exact size. Inlined
// into each SpellX, so that a call costs one call and the string's own work.
template <SpellIntoProc into>
[[gnu::always_inline]] inline std::string Spelled(std::int32_t n) {
    char bytes[kSpellBufferSize];
    return std::string(bytes, into(n, bytes));
}

}  // namespace numberwords::support
