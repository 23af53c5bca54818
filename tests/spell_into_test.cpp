// The two forms of every converter: SpellXInto writes exactly the bytes that
// SpellX returns, within kMaxWordsLength, inside the caller's kSpellBufferSize
// bytes, and whatever the buffer held before.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "numberwords/language_table.h"

namespace {

constexpr std::size_t kGuard = 32;
constexpr char kGuardByte = '\x5A';

std::vector<std::int32_t> Numbers() {
    std::vector<std::int32_t> v = {INT_MIN,
                                   INT_MIN + 1,
                                   -1'999'999'999,
                                   -1'000'000'000,
                                   -999'999'999,
                                   -1001,
                                   -101,
                                   -21,
                                   -2,
                                   -1,
                                   0,
                                   1'000'000'000,
                                   1'000'000'001,
                                   1'777'777'777,
                                   2'000'000'000,
                                   INT_MAX - 1,
                                   INT_MAX};
    for (std::int32_t n = 1; n <= 20'000; ++n) v.push_back(n);
    std::mt19937 gen(20261218);
    for (int i = 0; i < 20'000; ++i) v.push_back(static_cast<std::int32_t>(1 + gen() % 999'999'999u));
    return v;
}

// The typed form takes a buffer of the full size and nothing smaller.
static_assert(std::is_convertible_v<char (&)[numberwords::kSpellBufferSize], numberwords::WordsRoom>);
static_assert(std::is_convertible_v<std::array<char, numberwords::kSpellBufferSize>&, numberwords::WordsRoom>);
static_assert(!std::is_convertible_v<char (&)[numberwords::kMaxWordsLength], numberwords::WordsRoom>);
static_assert(!std::is_convertible_v<char*, numberwords::WordsRoom>);

TEST(SpellInto, SameBytesAsTheStringInsideTheCallersBuffer) {
    static_assert(numberwords::kSpellBufferSize >= numberwords::kMaxWordsLength);
    const std::vector<std::int32_t> numbers = Numbers();
    // Guards on both sides of the buffer; the buffer itself keeps whatever the
    // previous call left, so no call can lean on zeroed or fresh bytes.
    std::vector<char> storage(kGuard + numberwords::kSpellBufferSize + kGuard, kGuardByte);
    char* const out = storage.data() + kGuard;
    char guard[kGuard];
    std::memset(guard, kGuardByte, kGuard);
    for (const auto& entry : numberwords::LanguageTable) {
        for (std::int32_t n : numbers) {
            const std::string words = entry.Spell(n);
            const std::size_t size = entry.SpellInto(n, out);
            ASSERT_EQ(std::string(out, size), words) << entry.Caption << " " << n;
            ASSERT_LE(size, numberwords::kMaxWordsLength) << entry.Caption << " " << n;
            ASSERT_EQ(std::memcmp(storage.data(), guard, kGuard), 0)
                << entry.Caption << " wrote in front of out for " << n;
            ASSERT_EQ(std::memcmp(out + numberwords::kSpellBufferSize, guard, kGuard), 0)
                << entry.Caption << " wrote past the buffer for " << n;
        }
    }
}

}  // namespace
