// Helpers shared by the converter tests: a table of exact texts, and the
// numbers over which the blank and uniqueness rules are checked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace spelltest {

struct Case {
    std::int32_t number;
    std::string text;
};

inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The "same text every time, whatever ran before" check is shared too: it runs
// once over every registry position in reliability/converter_edges_test.cpp.
inline void ExpectAll(std::string (*spell)(std::int32_t), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(spell(c.number), c.text) << "number " << c.number;
    }
}

// Every number up to 200,000, 50,000 numbers drawn uniformly from
// 200,001..999,999,999 by mt19937(seed), and the given extra numbers, so that
// all group shapes come up. Numbers may repeat; see Distinct.
inline std::vector<std::int32_t> UniformSample(std::uint32_t seed, std::initializer_list<std::int32_t> extra = {}) {
    std::vector<std::int32_t> v;
    v.reserve(250'000 + extra.size());
    for (std::int32_t n = 1; n <= 200000; ++n) v.push_back(n);
    std::mt19937 gen(seed);
    std::uniform_int_distribution<std::int32_t> dist(200001, 999999999);
    for (int i = 0; i < 50000; ++i) v.push_back(dist(gen));
    v.insert(v.end(), extra);
    return v;
}

// The listing's usual sample plus the given round numbers.
inline std::vector<std::int32_t> DomainSample(std::initializer_list<std::int32_t> round) {
    return UniformSample(20240611, round);
}

// Each number once, so that a repeated text means a real clash.
inline std::vector<std::int32_t> Distinct(std::vector<std::int32_t> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Every number up to 200,000 and 50,000 numbers drawn from 1..999,999,999 by
// mt19937(seed) modulo 999,999,999, plus one.
inline std::vector<std::int32_t> ModuloSample(std::uint32_t seed) {
    std::vector<std::int32_t> v;
    v.reserve(250'000);
    for (std::int32_t n = 1; n <= 200'000; ++n) v.push_back(n);
    std::mt19937 gen(seed);
    for (int i = 0; i < 50'000; ++i) v.push_back(static_cast<std::int32_t>(1 + gen() % 999'999'999u));
    return v;
}

}  // namespace spelltest
