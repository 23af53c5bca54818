// zifferlinge-digest: a digest of every converter's bytes over the whole signed
// 32-bit range, one line per language and block of 2^24 numbers. Built against
// two versions of the library, the two outputs are equal exactly when (up to
// a 64-bit hash) every converter writes the same bytes for every number; diff
// them to see which language and which block differ.
//
//   zifferlinge-digest [--threads T] [--from-block A --to-block B] > digest.txt
//
// Only the library's oldest calls are used (LanguageTable, SpellInto with a
// buffer of kSpellBufferSize), so that any earlier version builds it too.
#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "numberwords/language_table.h"

namespace {

constexpr std::uint64_t kBlockBits = 24;
constexpr std::uint64_t kBlockCount = std::uint64_t{1} << (32 - kBlockBits);  // 256 blocks of 2^24

// Block b holds the numbers whose 32-bit pattern is b * 2^24 .. (b + 1) * 2^24 - 1,
// so block 0 starts at 0, block 128 at INT32_MIN and block 255 ends at -1.
std::int32_t NumberOf(std::uint64_t block, std::uint64_t i) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>((block << kBlockBits) | i));
}

// A 64-bit mix of each text with its length, order-dependent over the block.
struct Digest {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // bytes is a whole converter buffer: the words and at least 8 bytes behind
    // them, which are read but masked off.
    void Add(const char* bytes, std::size_t size) {
        std::uint64_t x = size;
        for (std::size_t i = 0; i < size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if (size - i < 8) word &= (std::uint64_t{1} << (8 * (size - i))) - 1;
            x = (x ^ word) * 0xBF58476D1CE4E5B9ull;
            x ^= x >> 31;
        }
        h = (h ^ x) * 0x94D049BB133111EBull;
        h ^= h >> 29;
    }
};

std::optional<std::uint64_t> Number(std::string_view s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

int Usage() {
    std::fputs("usage: zifferlinge-digest [--threads T] [--from-block A --to-block B]  (blocks 0..255)\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::thread::hardware_concurrency();
    std::uint64_t first = 0, last = kBlockCount - 1;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const auto value = Number(argv[i + 1]);
        if (!value) return Usage();
        if (arg == "--threads" && *value >= 1 && *value <= 1024) {
            threads = static_cast<unsigned>(*value);
        } else if (arg == "--from-block" && *value < kBlockCount) {
            first = *value;
        } else if (arg == "--to-block" && *value < kBlockCount) {
            last = *value;
        } else {
            return Usage();
        }
    }
    if (first > last || threads == 0) return Usage();

    const std::size_t languages = numberwords::LanguageTable.size();
    const std::uint64_t blocks = last - first + 1;
    std::vector<std::uint64_t> digests(blocks * languages);
    std::vector<std::size_t> longest(languages);
    std::atomic<std::uint64_t> next{0};
    std::vector<std::thread> workers;
    std::vector<std::vector<std::size_t>> longestOf(threads, std::vector<std::size_t>(languages));
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            char out[numberwords::kSpellBufferSize];
            for (std::uint64_t job; (job = next.fetch_add(1)) < blocks * languages;) {
                const std::uint64_t block = first + job / languages;
                const std::size_t position = job % languages;
                const numberwords::SpellIntoProc spell = numberwords::LanguageTable[position].SpellInto;
                Digest digest;
                std::size_t& most = longestOf[t][position];
                for (std::uint64_t i = 0; i < (std::uint64_t{1} << kBlockBits); ++i) {
                    const std::size_t size = spell(NumberOf(block, i), out);
                    if (size > most) most = size;
                    digest.Add(out, size);
                }
                digests[job] = digest.h;
            }
        });
    }
    for (std::thread& w : workers) w.join();
    for (const auto& perThread : longestOf) {
        for (std::size_t p = 0; p < languages; ++p) longest[p] = std::max(longest[p], perThread[p]);
    }

    for (std::uint64_t b = 0; b < blocks; ++b) {
        for (std::size_t p = 0; p < languages; ++p) {
            const std::string_view code = numberwords::LanguageTable[p].Code;
            std::printf("%-12.*s block %3" PRIu64 " [%11" PRId32 " ..] %016" PRIx64 "\n",
                        static_cast<int>(code.size()),
                        code.data(),
                        first + b,
                        NumberOf(first + b, 0),
                        digests[b * languages + p]);
        }
    }
    for (std::size_t p = 0; p < languages; ++p) {
        const std::string_view code = numberwords::LanguageTable[p].Code;
        std::printf("%-12.*s longest text %zu bytes\n", static_cast<int>(code.size()), code.data(), longest[p]);
    }
    return 0;
}
