// Japanese number words, in two forms: numeral signs (one lower-case letter per
// sign, drawn by the "NumJapan" display font) and a Latin transcription.
// Both count in groups of ten thousand.
//
// Speed: a text is built in a fixed buffer and copied into the result once.
// The core routines run at compile time and fill tables of ready pieces: the
// signs of every group 0..9999, and the transcription of each place of a
// digit; at run time a number is a few fixed-size copies from them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords {
namespace {

// Signs: "a".."i" are the digits 1..9; these four are the place values.
constexpr char kSignTen = 'j';
constexpr char kSignHundred = 'k';
constexpr char kSignThousand = 'l';
constexpr char kSignTenThousand = 'm';

// The signs of a group below 10,000 (7 at most: 9999 is "ilikiji") and their
// count, in eight bytes, so that appending a group is one 8-byte move.
struct SignGroup {
    char text[7];
    std::uint8_t size;
};

// No text is longer than 19 signs (2,147,483,647 is "bjamdlgkdjhmclfkdjg");
// the buffer keeps room for one group move behind it.
struct SignText {
    char bytes[32];  // only [0, size) is read
    std::size_t size = 0;

    constexpr void operator+=(char c) { bytes[size++] = c; }
    void Append(const SignGroup& group) {
        std::memcpy(bytes + size, &group, sizeof group);
        size += group.size;
    }
};

// Appends the signs of a group 0..9999 from the table that JapaneseSignsCore
// filled.
void AppendSignGroup(std::int32_t n, SignText& out);

// A place value with its digit in front; the digit 1 is left out.
constexpr void AppendSignPlace(std::int32_t digit, char place, SignText& out) {
    if (digit <= 0) return;
    if (digit > 1) out += static_cast<char>(96 + digit);
    out += place;
}

// Appends the signs of n; nothing for 0 and for negative numbers. A count of
// ten-thousands is written in full by the same routine, 1 included ("a"), so
// only 10000 itself is a bare "m", and a count from 10000 up brings its own
// "m" (100,000,000 is "mm").
constexpr void JapaneseSignsCore(std::int32_t n, SignText& out) {
    if (n <= 0) return;
    if (n > 10'000) {
        JapaneseSignsCore(n / 10'000, out);
        out += kSignTenThousand;
        n %= 10'000;
    }
    if (n / 10'000 > 0) out += kSignTenThousand;
    n %= 10'000;
    if (!std::is_constant_evaluated()) {
        AppendSignGroup(n, out);
        return;
    }
    AppendSignPlace(n / 1'000, kSignThousand, out);
    n %= 1'000;
    AppendSignPlace(n / 100, kSignHundred, out);
    n %= 100;
    AppendSignPlace(n / 10, kSignTen, out);
    if (n % 10 > 0) out += static_cast<char>(96 + n % 10);
}

constexpr auto kSignGroups = [] {
    std::array<SignGroup, 10'000> table{};
    for (std::int32_t n = 0; n < 10'000; ++n) {
        SignText t{};
        JapaneseSignsCore(n, t);
        if (t.size > sizeof table[n].text) throw "group too long for its slot";
        for (std::size_t i = 0; i < t.size; ++i) table[n].text[i] = t.bytes[i];
        table[n].size = static_cast<std::uint8_t>(t.size);
    }
    return table;
}();

void AppendSignGroup(std::int32_t n, SignText& out) { out.Append(kSignGroups[n]); }

// Room for every transcription; only pieces of it are put in the result.
using RomajiText = support::AppendText<support::kResultReserve>;

constexpr std::string_view RomajiWords[11] = {
    "",
    "ichi",
    "ni",
    "san",
    "yon",
    "go",
    "roku",
    "nana",
    "hachi",
    "kyu",
    "ju",
};

// A multiplier may end with a blank ("ni-ju "); where it meets "-man " or
// "-oku " that blank goes, so that the two join ("ni-ju-man "). This is the
// only place where a blank can stand before a hyphen (every other hyphen
// follows a RomajiWords entry), so dropping it here gives the same text as
// deleting the blank of each " -" once the whole text is written.
constexpr void AppendScale(std::string_view scale, RomajiText& out) {
    if (out.size > 0 && out.bytes[out.size - 1] == ' ') --out.size;
    out += scale;
}

// Appends the transcription of n (nothing for 0). From 100,000 to 99,999,999
// only the leading digit of the count of ten-thousands is split off (as 10,
// 100 or 1000 times that digit), so every non-zero digit of that count gets
// its own "-man ".
constexpr void JapaneseRomajiCore(std::uint32_t n, RomajiText& out) {
    if (n == 0) return;
    if (n <= 10) {
        out += RomajiWords[n];
    } else if (n <= 19) {
        out += "ju ";
        out += RomajiWords[n % 10];
    } else if (n <= 99) {
        out += RomajiWords[n / 10];
        out += "-ju ";
        JapaneseRomajiCore(n % 10, out);
    } else if (n <= 999) {
        const std::uint32_t h = n / 100;
        if (h == 1) {
            out += "hyaku ";
        } else {
            out += RomajiWords[h];
            if (h == 3) {
                out += "-byaku ";
            } else if (h == 6 || h == 8) {
                out += "-pyaku ";
            } else {
                out += "-hyaku ";
            }
        }
        JapaneseRomajiCore(n % 100, out);
    } else if (n <= 9'999) {
        const std::uint32_t b = n / 1'000;
        if (b == 1) {
            out += "sen ";
        } else if (b == 3) {
            out += RomajiWords[3];
            out += "-zen ";
        } else if (b == 8) {
            out += "has-sen ";
        } else {
            out += RomajiWords[b];
            out += "-sen ";
        }
        JapaneseRomajiCore(n % 1'000, out);
    } else if (n <= 99'999'999) {
        // unit is the place of the leading digit, scale what it multiplies
        // that digit by in front of "-man ".
        std::uint32_t unit = 10'000;
        std::uint32_t scale = 1;
        if (n >= 10'000'000) {
            unit = 10'000'000;
            scale = 1'000;
        } else if (n >= 1'000'000) {
            unit = 1'000'000;
            scale = 100;
        } else if (n >= 100'000) {
            unit = 100'000;
            scale = 10;
        }
        JapaneseRomajiCore(n / unit * scale, out);
        AppendScale("-man ", out);
        JapaneseRomajiCore(n % unit, out);
    } else {
        // From 1,000,000,000 up the count of hundred-millions is 10 to 21.
        JapaneseRomajiCore(n / 100'000'000, out);
        AppendScale("-oku ", out);
        JapaneseRomajiCore(n % 100'000'000, out);
    }
}

// The transcription is a row of pieces, each JapaneseRomajiCore of one digit
// times its place: the count of hundred-millions with its "-oku ", each digit
// of the count of ten-thousands with its own "-man ", then the thousands,
// the hundreds, and the last two digits together (10 is "ju", 11 "ju ichi").
// A zero digit's piece is empty. Every piece fits in 16 bytes
// ("hachi-pyaku-man ") and is appended with one 16-byte move.
using RomajiPiece = support::PaddedWord<16>;

constexpr RomajiPiece MakeRomajiPiece(std::uint32_t n) {
    RomajiText t{};
    JapaneseRomajiCore(n, t);
    return support::MakePaddedWord<16>(t.Words());
}

// The pieces of 0, 1, ..., N - 1 times place.
template <std::size_t N>
constexpr std::array<RomajiPiece, N> MakeRomajiPieces(std::uint32_t place) {
    std::array<RomajiPiece, N> pieces{};
    for (std::uint32_t d = 0; d < N; ++d) pieces[d] = MakeRomajiPiece(d * place);
    return pieces;
}

// The count of hundred-millions is at most 21 (2,147,483,648).
constexpr auto kRomajiOku = MakeRomajiPieces<22>(100'000'000);
constexpr std::array<std::array<RomajiPiece, 10>, 4> kRomajiMan = {
    MakeRomajiPieces<10>(10'000),
    MakeRomajiPieces<10>(100'000),
    MakeRomajiPieces<10>(1'000'000),
    MakeRomajiPieces<10>(10'000'000),
};
constexpr auto kRomajiThousands = MakeRomajiPieces<10>(1000);
constexpr auto kRomajiHundreds = MakeRomajiPieces<10>(100);
constexpr auto kRomajiTensUnits = MakeRomajiPieces<100>(1);

}  // namespace

// Empty for 0 and for every negative number: the signs have no zero and no
// minus. Numbers from 1,000,000,000 up follow the same rule as the others
// (1,000,000,000 is "jmm").
std::string SpellJapaneseSigns(std::int32_t n) {
    SignText out;
    JapaneseSignsCore(n, out);
    return std::string(out.bytes, out.size);
}

// 0 is "rei" and 1 is "ichi". Negative numbers, which no listing passes, are
// the words of the magnitude behind a "-" ("-ni-ju "). From 1,000,000,000 up
// the count of hundred-millions is simply 10 to 21 ("ju-oku ").
std::string SpellJapaneseRomaji(std::int32_t n) {
    if (n == 0) return "rei";
    if (n == 1) return "ichi";
    char bytes[support::kResultReserve + sizeof(RomajiPiece::bytes)];
    char* end = bytes;
    if (n < 0) {
        std::memcpy(end, support::kMinusSign.data(), support::kMinusSign.size());
        end += support::kMinusSign.size();
    }
    const std::uint32_t m = support::Magnitude(n);
    const std::uint32_t man = m / 10'000 % 10'000;
    const std::uint32_t rest = m % 10'000;
    end = support::AppendPadded(end, kRomajiOku[m / 100'000'000]);
    end = support::AppendPadded(end, kRomajiMan[3][man / 1000]);
    end = support::AppendPadded(end, kRomajiMan[2][man / 100 % 10]);
    end = support::AppendPadded(end, kRomajiMan[1][man / 10 % 10]);
    end = support::AppendPadded(end, kRomajiMan[0][man % 10]);
    end = support::AppendPadded(end, kRomajiThousands[rest / 1000]);
    end = support::AppendPadded(end, kRomajiHundreds[rest / 100 % 10]);
    end = support::AppendPadded(end, kRomajiTensUnits[rest % 100]);
    return std::string(bytes, static_cast<std::size_t>(end - bytes));
}

}  // namespace numberwords
