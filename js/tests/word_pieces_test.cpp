// The learnt pieces against the converters, natively: every language learns a
// model, and the joined pieces are the converter's words for every pair of
// parts (each part against every value of a neighbour, or a sample of them
// where a part has ten thousand values). ZIFFERLINGE_PIECES_SWEEP=1 compares
// every number a model covers instead (minutes, on every core).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "numberwords/language_table.h"
#include "word_pieces.h"

namespace {

using wordpieces::PieceModel;

struct Learnt {
    std::string code;
    numberwords::SpellIntoProc spell;
    std::unique_ptr<PieceModel> model;
};

const std::vector<Learnt>& Models() {
    static const std::vector<Learnt> all = [] {
        std::vector<Learnt> learnt;
        for (const auto& entry : numberwords::LanguageTable) {
            learnt.push_back({std::string(entry.Code), entry.SpellInto, PieceModel::Learn(entry.SpellInto)});
        }
        return learnt;
    }();
    return all;
}

// Whether the pieces of n, side by side, are `words`.
bool Joined(const PieceModel& model, std::int32_t n, std::string_view words) {
    const wordpieces::Parts parts = model.PartsOf(n);
    for (const std::uint32_t id : {parts.high, parts.middle, parts.last}) {
        const std::string_view piece = model.Piece(id);
        if (!words.starts_with(piece)) return false;
        words.remove_prefix(piece.size());
    }
    return words.empty();
}

// How many numbers of `numbers` have joined pieces other than the converter's
// words; the first few of them in `examples`.
template <typename Numbers>
std::uint64_t Mismatches(const Learnt& language, Numbers&& numbers, std::string& examples) {
    std::uint64_t bad = 0;
    char words[numberwords::kSpellBufferSize];
    numbers([&](std::uint64_t n) {
        const auto value = static_cast<std::int32_t>(n);
        const std::string_view spelled(words, language.spell(value, words));
        if (!Joined(*language.model, value, spelled) && bad++ < 3) {
            examples.append(" ").append(std::to_string(n)).append(": \"").append(language.model->Words(value));
            examples.append("\" != \"").append(spelled).append("\"");
        }
    });
    return bad;
}

// Runs work(language) for every language on all cores.
template <typename Work>
void ForEachLanguage(Work&& work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < Models().size();) work(Models()[i]);
        });
    }
    for (auto& thread : threads) thread.join();
}

TEST(WordPieces, EveryLanguageLearnsAModel) {
    for (const Learnt& language : Models()) {
        ASSERT_NE(language.model, nullptr) << language.code;
        EXPECT_GE(language.model->Last(), 999'999'999) << language.code;
        EXPECT_EQ(language.model->Piece(0), "") << language.code;
    }
}

TEST(WordPieces, JoinedPiecesAreTheWordsOfEveryPairOfParts) {
    std::vector<std::string> failures(Models().size());
    ForEachLanguage([&](const Learnt& language) {
        const PieceModel& model = *language.model;
        const std::uint64_t b = model.Base(), b2 = b * b, highs = (static_cast<std::uint64_t>(model.Last()) + 1) / b2;
        // Every value of a part of a thousand; of a myriad's, a sample that
        // takes each digit at every place.
        std::vector<std::uint64_t> values;
        for (std::uint64_t v = 0; v < b; v += b == 1000 ? 1 : 7) values.push_back(v);
        for (const std::uint64_t v : {b - 1, b / 10, b / 10 + 1, b / 100, b / 100 + 1}) values.push_back(v);
        const std::uint64_t others[] = {0, 7, b - 1};
        std::string examples;
        const std::uint64_t bad = Mismatches(
            language,
            [&](auto check) {
                for (std::uint64_t high = 0; high < highs; ++high) {
                    for (const std::uint64_t v : values) {
                        for (const std::uint64_t other : others) {
                            if (high + v + other == 0) continue;
                            check(high * b2 + v * b + other);  // high and middle
                            check(high * b2 + other * b + v);  // high and last
                        }
                    }
                }
                for (const std::uint64_t middle : values) {
                    for (const std::uint64_t last : values) {
                        for (const std::uint64_t high : {std::uint64_t{0}, std::uint64_t{1}, highs - 1}) {
                            if (high * b2 + middle * b + last != 0) check(high * b2 + middle * b + last);
                        }
                    }
                }
            },
            examples);
        if (bad != 0) failures[&language - Models().data()] = language.code + ": " + std::to_string(bad) + examples;
    });
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(WordPieces, JoinedPiecesAreTheWordsOfEveryNumber) {
    const char* sweep = std::getenv("ZIFFERLINGE_PIECES_SWEEP");
    if (sweep == nullptr || std::string(sweep) != "1") GTEST_SKIP() << "set ZIFFERLINGE_PIECES_SWEEP=1 to sweep";
    std::vector<std::string> failures(Models().size());
    ForEachLanguage([&](const Learnt& language) {
        std::string examples;
        const std::uint64_t bad = Mismatches(
            language,
            [&](auto check) {
                for (std::uint64_t n = 1; n <= static_cast<std::uint64_t>(language.model->Last()); ++n) check(n);
            },
            examples);
        if (bad != 0) failures[&language - Models().data()] = language.code + ": " + std::to_string(bad) + examples;
    });
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

}  // namespace
