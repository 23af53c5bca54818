// zifferlinge-sweep --parse: for every language and every number n of the
// range, ParseExact of n's words contains n and every number it returns has
// exactly those words; ParseLenient of the words as a person might type them
// (UTF-8, upper case, every blank doubled, a blank at each end) contains n and
// every number it returns matches that text. Together the two halves show
// that each parse returns exactly the right set.
#include "parse_proof.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "option_count.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kChunk = 1 << 16;

constexpr std::string_view kUsage =
    "usage: zifferlinge-sweep --parse [options]\n"
    "  --from A --to B   every number from A to B (default the whole range 1..999999999\n"
    "                    unless --sample is given alone)\n"
    "  --sample N        also N numbers drawn at random from 1..999999999\n"
    "  --seed S          seed of the sample (default 1)\n"
    "  --language L      position or code; repeatable or comma-separated; default all\n"
    "  --threads T       worker threads (default 10)\n"
    "Prints one row per language: numbers checked, failures of the exact and the\n"
    "lenient parse, seconds, and how many texts stand for more than one number.\n"
    "Exit status: 0 no failure, 1 a failure, 2 usage error.\n";

// The capital of a letter (simple one-to-one mapping; letters without one,
// like sharp s, stay as they are).
char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c >= 0x100 && c < 0x138 && c != 0x130) return c & ~char32_t{1};
    if (c >= 0x14A && c < 0x178) return c & ~char32_t{1};
    if ((c >= 0x139 && c < 0x149) || (c >= 0x179 && c < 0x17F)) return (c & 1) ? c : c - 1;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// The words as a person might type them: real letters in upper case, each
// blank doubled, and a blank in front and behind. `typing` holds the UTF-8 of
// each byte of the font.
struct TypedByte {
    char utf8[4];
    std::uint8_t length;
};
using Typing = std::array<TypedByte, 256>;

Typing TypingOf(numberwords::DisplayFont font) {
    Typing typing{};
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t ch = numberwords::DisplayChar(font, static_cast<unsigned char>(b));
        std::string utf8 = ch == U' ' ? std::string("  ") : std::string();
        if (ch != U' ') numberwords::AppendUtf8(utf8, Upper(ch));
        typing[b].length = static_cast<std::uint8_t>(utf8.size());
        std::memcpy(typing[b].utf8, utf8.data(), utf8.size());
    }
    return typing;
}

void Typed(std::string_view words, const Typing& typing, std::string& out) {
    out.resize(words.size() * 4 + 2);
    char* p = out.data();
    *p++ = ' ';
    for (char c : words) {
        const TypedByte& t = typing[static_cast<unsigned char>(c)];
        std::memcpy(p, t.utf8, 4);
        p += t.length;
    }
    *p++ = ' ';
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::uint32_t SampleNumber(std::uint64_t seed, std::uint64_t i) {
    std::uint64_t z = seed * 0xD1B54A32D192ED03ull + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(((z >> 32) * numberwords::kDomainLast) >> 32) + numberwords::kDomainFirst;
}

struct Findings {
    std::uint64_t checked = 0;
    std::uint64_t exactFailures = 0;
    std::uint64_t lenientFailures = 0;
    std::uint64_t exactSeveral = 0;    // texts that stand for more than one number
    std::uint64_t lenientSeveral = 0;
    std::vector<std::string> examples;

    void Merge(const Findings& o) {
        checked += o.checked;
        exactFailures += o.exactFailures;
        lenientFailures += o.lenientFailures;
        exactSeveral += o.exactSeveral;
        lenientSeveral += o.lenientSeveral;
        for (const auto& e : o.examples) {
            if (examples.size() < 6) examples.push_back(e);
        }
    }
    void Note(std::string what) {
        if (examples.size() < 6) examples.push_back(std::move(what));
    }
};

std::string Listed(const std::vector<std::int32_t>& numbers) {
    std::string s;
    for (std::int32_t k : numbers) {
        if (!s.empty()) s += ',';
        s += std::to_string(k);
    }
    return s.empty() ? "nothing" : s;
}

void CheckOne(std::size_t position, const Typing& typing, std::uint32_t n, Findings& f,
              std::vector<std::int32_t>& numbers, std::string& typed) {
    const auto number = static_cast<std::int32_t>(n);
    char room[numberwords::kSpellBufferSize];
    const std::string_view words = numberwords::SpellInto(numberwords::LanguageTable[position].SpellInto, number, room);
    ++f.checked;

    numberwords::ParseExact(position, words, numbers);
    bool ok = std::binary_search(numbers.begin(), numbers.end(), number);
    for (std::int32_t k : numbers) {
        if (k != number && numberwords::LanguageTable[position].Spell(k) != words) ok = false;
    }
    if (!ok) {
        ++f.exactFailures;
        f.Note("exact " + std::to_string(n) + " -> " + Listed(numbers));
    }
    if (numbers.size() > 1) {
        ++f.exactSeveral;
        if (n == static_cast<std::uint32_t>(numbers.front())) f.Note("several exact: " + Listed(numbers));
    }

    Typed(words, typing, typed);
    numberwords::ParseLenient(position, typed, numbers);
    ok = std::binary_search(numbers.begin(), numbers.end(), number);
    for (std::int32_t k : numbers) {
        if (k != number && !numberwords::MatchesLeniently(position, typed, k)) ok = false;
    }
    if (!ok) {
        ++f.lenientFailures;
        f.Note("lenient " + std::to_string(n) + " \"" + typed + "\" -> " + Listed(numbers));
    }
    if (numbers.size() > 1) {
        ++f.lenientSeveral;
        if (n == static_cast<std::uint32_t>(numbers.front())) f.Note("several lenient: " + Listed(numbers));
    }
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "zifferlinge-sweep --parse: %s\n%s", message.c_str(), kUsage.data());
    return 2;
}

}  // namespace

int RunParseProof(int argc, char** argv) {
    std::optional<std::uint64_t> from, to;
    std::uint64_t sample = 0, seed = 1, threads = 10;
    std::vector<std::size_t> positions;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.data(), stdout);
            return 0;
        }
        if (i + 1 >= argc) return Usage("unknown option or missing value: " + std::string(arg));
        const std::string_view value = argv[++i];
        const auto n = ParseCount(value);
        if (arg == "--from" || arg == "--to") {
            if (!n || *n < numberwords::kDomainFirst || *n > numberwords::kDomainLast) return Usage(std::string(arg) + " needs a number from 1 to 999999999");
            (arg == "--from" ? from : to) = *n;
        } else if (arg == "--sample" && n) {
            sample = *n;
        } else if (arg == "--seed" && n) {
            seed = *n;
        } else if (arg == "--threads" && n && *n >= 1 && *n <= 256) {
            threads = *n;
        } else if (arg == "--language") {
            std::string_view rest = value;
            while (true) {
                const std::size_t comma = rest.find(',');
                const auto p = numberwords::FindLanguage(rest.substr(0, comma));
                if (!p) return Usage("unknown language " + std::string(rest.substr(0, comma)));
                positions.push_back(*p);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        } else {
            return Usage("bad option " + std::string(arg) + " " + std::string(value));
        }
    }
    if (from.has_value() != to.has_value()) return Usage("--from and --to go together");
    if (from && *from > *to) return Usage("--from is above --to");
    if (!from && sample == 0) {
        from = numberwords::kDomainFirst;
        to = numberwords::kDomainLast;
    }
    if (positions.empty()) {
        for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) positions.push_back(p);
    }
    const std::uint64_t rangeCount = from ? *to - *from + 1 : 0;
    const std::uint64_t total = rangeCount + sample;

    std::printf("%-13s %13s %9s %9s %9s %12s %12s\n", "language", "checked", "exact", "lenient", "seconds",
                "several ex.", "several len.");
    bool failed = false;
    Findings all;
    const auto allStart = Clock::now();
    for (std::size_t position : positions) {
        const Typing typing = TypingOf(numberwords::LanguageFont(position));
        numberwords::ParseExact(position, "");  // builds the tables outside the clock
        const auto start = Clock::now();
        std::atomic<std::uint64_t> next{0}, done{0};
        Findings merged;
        std::mutex lock;
        std::vector<std::thread> pool;
        for (std::uint64_t t = 0; t < threads; ++t) {
            pool.emplace_back([&] {
                Findings mine;
                std::vector<std::int32_t> numbers;
                std::string typed;
                for (;;) {
                    const std::uint64_t begin = next.fetch_add(kChunk);
                    if (begin >= total) break;
                    const std::uint64_t end = std::min(total, begin + kChunk);
                    for (std::uint64_t i = begin; i < end; ++i) {
                        const std::uint32_t n = i < rangeCount ? static_cast<std::uint32_t>(*from + i)
                                                               : SampleNumber(seed, i - rangeCount);
                        CheckOne(position, typing, n, mine, numbers, typed);
                    }
                    done.fetch_add(end - begin);
                }
                std::lock_guard<std::mutex> guard(lock);
                merged.Merge(mine);
            });
        }
        // A progress line on standard error once a minute, for long runs.
        for (auto last = Clock::now(); done.load() < total;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (Clock::now() - last < std::chrono::seconds(60)) continue;
            last = Clock::now();
            std::fprintf(stderr, "%s: %llu of %llu, %.0f s\n", std::string(numberwords::LanguageCode(position)).c_str(),
                         static_cast<unsigned long long>(done.load()), static_cast<unsigned long long>(total),
                         std::chrono::duration<double>(last - start).count());
        }
        for (auto& th : pool) th.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%-13s %13llu %9llu %9llu %9.1f %12llu %12llu\n",
                    std::string(numberwords::LanguageCode(position)).c_str(),
                    static_cast<unsigned long long>(merged.checked),
                    static_cast<unsigned long long>(merged.exactFailures),
                    static_cast<unsigned long long>(merged.lenientFailures), seconds,
                    static_cast<unsigned long long>(merged.exactSeveral),
                    static_cast<unsigned long long>(merged.lenientSeveral));
        for (const auto& e : merged.examples) std::printf("    %s\n", e.c_str());
        std::fflush(stdout);
        failed = failed || merged.exactFailures != 0 || merged.lenientFailures != 0;
        all.Merge(merged);
    }
    std::printf("%-13s %13llu %9llu %9llu %9.1f %12llu %12llu\n", "all",
                static_cast<unsigned long long>(all.checked), static_cast<unsigned long long>(all.exactFailures),
                static_cast<unsigned long long>(all.lenientFailures),
                std::chrono::duration<double>(Clock::now() - allStart).count(),
                static_cast<unsigned long long>(all.exactSeveral), static_cast<unsigned long long>(all.lenientSeveral));
    return failed ? 1 : 0;
}
