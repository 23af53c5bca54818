// zifferlinge-sweep: runs numbers through every converter on all cores and
// checks each text against the language's rules (word_rules.h).
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "numberwords/language_table.h"
#include "option_count.h"
#include "parse_proof.h"
#include "word_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

// How far the shared-text check goes when the whole range is swept and --unique is absent.
// CheckUnique holds two 64-bit hashes per number, so this bound comes to 320 MB at its peak.
constexpr std::uint64_t kFullUniqueRange = 20'000'000;
// Numbers a thread claims at once in Parallel, 65536. Larger chunks mean fewer trips to the shared
// counter, smaller ones less idle waiting at the end of a run.
constexpr std::uint64_t kChunk = 1 << 16;

// The text is printed through data() with C functions, which need a terminating zero. The view has
// one because it covers a whole string literal; a substring of it would not do.
constexpr std::string_view kUsage =
    "usage: zifferlinge-sweep [options]\n"
    "  --from A --to B   every number from A to B (1..999999999; default the whole range\n"
    "                    unless --sample is given alone)\n"
    "  --sample N        also N numbers drawn at random from 1..999999999\n"
    "  --seed S          seed of the sample (default 1)\n"
    "  --language L      position, code (de, ja-Latn, ...) or caption, as\n"
    "                    'zifferlinge-cli languages' lists them; repeatable or\n"
    "                    comma-separated; default every language\n"
    "  --unique N        check that no two numbers of 1..N share a text, in the\n"
    "                    languages whose texts are unique (16 bytes of memory per\n"
    "                    number; default 20000000 for the whole range, else 0)\n"
    "  --threads T       worker threads (default: all cores)\n"
    "  --examples K      examples shown per kind of violation (default 3)\n"
    "  --quiet           no progress line\n"
    "  --rules           print each language's rules and exit\n"
    "  --parse ...       instead: check both parses of every number's words\n"
    "                    (zifferlinge-sweep --parse --help)\n"
    "Exit status: 0 all rules held, 1 a violation was found, 2 usage error.\n";

// The command line as parsed, before defaults that depend on several options are settled in main.
// The optionals keep "not given" apart from a given value: an explicit --unique 0 turns the check
// off, while its absence lets main choose.
struct Options {
    // Both set or both empty once ParseOptions has succeeded, with from no greater than to.
    std::optional<std::uint64_t> from, to;
    std::uint64_t sample = 0;
    std::uint64_t seed = 1;
    // Indexes into LanguageTable in the order asked for, without duplicates. Empty means that no
    // --language was given, and main then fills in the whole table.
    std::vector<std::size_t> positions;
    std::optional<std::uint64_t> unique;
    // 0 stands for "not given", which is why --threads 0 is refused; main replaces it with the
    // number of cores.
    unsigned threads = 0;
    std::size_t examples = 3;
    bool quiet = false;
    bool listRules = false;
};

// Puts a comma before a digit when the count of digits from there to the end is a multiple of
// three. For 1234567 that holds at index 1 (six left) and index 4 (three left), giving 1,234,567;
// the test i > 0 keeps 123456 from starting with a comma.
std::string Grouped(std::uint64_t v) {
    std::string digits = std::to_string(v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Printable ASCII as it is, every other byte as \xNN.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative, failing the
        // range test for the wrong reason and giving a negative index into kHex after the shift.
        const auto b = static_cast<unsigned char>(c);
        // The quote and the backslash are written as \x22 and \x5C too, so the closing quote and
        // the start of an escape stay unambiguous in the output.
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out + '"';
}

// Returns the exit status for a usage error, so that a caller can report and leave in one return
// statement.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "zifferlinge-sweep: %s\n%s", message.c_str(), kUsage.data());
    return 2;
}

// Parses argv into `o`; returns an exit status when the program should stop.
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. It takes whatever stands there, even a word starting with two
        // dashes, and gives nothing at the end of argv.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        // Reads the option's value as a count. On failure `out` keeps what it had, so callers must
        // test the result before they use the number.
        const auto count = [&](std::uint64_t& out) -> bool {
            const auto v = value();
            const auto n = v ? ParseCount(*v) : std::nullopt;
            if (n) out = *n;
            return n.has_value();
        };
        std::uint64_t n = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.data(), stdout);
            return 0;
        } else if (arg == "--from" || arg == "--to") {
            // The order matters: n holds the user's number only after count has succeeded, and the
            // range tests rely on that. The upper bound also keeps later casts to std::int32_t
            // lossless.
            if (!count(n) || n < numberwords::kDomainFirst || n > numberwords::kDomainLast) {
                return UsageError(std::string(arg) + " needs a number from 1 to 999999999");
            }
            (arg == "--from" ? o.from : o.to) = n;
        } else if (arg == "--sample") {
            if (!count(o.sample)) return UsageError("--sample needs a count");
        } else if (arg == "--seed") {
            if (!count(o.seed)) return UsageError("--seed needs a number");
        } else if (arg == "--unique") {
            if (!count(n) || n > numberwords::kDomainLast) return UsageError("--unique needs a number up to 999999999");
            o.unique = n;
        } else if (arg == "--threads") {
            if (!count(n) || n == 0 || n > 1024) return UsageError("--threads needs a number from 1 to 1024");
            o.threads = static_cast<unsigned>(n);
        } else if (arg == "--examples") {
            if (!count(n) || n > 1000) return UsageError("--examples needs a number up to 1000");
            o.examples = static_cast<std::size_t>(n);
        } else if (arg == "--language") {
            const auto v = value();
            if (!v) return UsageError("--language needs a value");
            std::string_view rest = *v;
            // Walks the comma-separated names: "de,ja-Latn" gives "de", then "ja-Latn", where find
            // returns npos, substr takes the rest and the loop ends. An empty piece, as after a
            // trailing comma, is looked up like any other name.
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string_view name = rest.substr(0, comma);
                const auto p = numberwords::FindLanguage(name);
                if (!p) return UsageError("unknown language " + Escaped(name));
                // A language named twice, perhaps once by code and once by position, is swept
                // once, at the place of its first mention.
                if (std::find(o.positions.begin(), o.positions.end(), *p) == o.positions.end())
                    o.positions.push_back(*p);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--rules") {
            o.listRules = true;
        } else {
            return UsageError("unknown option " + Escaped(arg));
        }
    }
    // Checked after the loop because the two options may come in either order and with others
    // between them.
    if (o.from.has_value() != o.to.has_value()) return UsageError("--from and --to go together");
    if (o.from && *o.from > *o.to) return UsageError("--from is above --to");
    return std::nullopt;
}

// The i-th number of the sample: a counter-based generator, so that the
// sample does not depend on how the work is split between threads.
std::uint32_t SampleNumber(std::uint64_t seed, std::uint64_t i) {
    // The state comes from the seed and the index alone, so any thread can compute any item
    // without the ones before it. The arithmetic is unsigned and wraps modulo 2^64 by design; the
    // steps below mix high bits into low ones and back.
    std::uint64_t z = seed * 0xD1B54A32D192ED03ull + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Scales the upper 32 bits to the domain by multiplying and shifting instead of taking a
    // remainder. With upper bits 0x80000000 the product shifted down is 499999999, and adding the
    // first number gives 500000000. The product stays below 2^64. Numbers can repeat within a
    // sample.
    return static_cast<std::uint32_t>(((z >> 32) * numberwords::kDomainLast) >> 32) + numberwords::kDomainFirst;
}

struct Example {
    std::uint64_t item;  // order of the number in the run
    std::uint32_t n;
    std::string words;
};

// What one thread (and, merged, one language) found.
struct Findings {
    // The numbers checked, against those with at least one fault. A number with two faults adds
    // one to `violating` but one to each of two entries of `counts`, so the counts may add up to
    // more than `violating`.
    std::uint64_t checked = 0;
    std::uint64_t violating = 0;
    std::array<std::uint64_t, wordrules::kFaultCount> counts{};
    std::array<std::vector<Example>, wordrules::kFaultCount> examples;

    // Adds the other findings and keeps the `keep` examples with the lowest items. A thread claims
    // its chunks in rising order and stores its first hits, so its examples are its lowest ones;
    // merging those from all threads therefore gives the lowest of the run, however the chunks
    // were shared out.
    void Merge(Findings&& other, std::size_t keep) {
        checked += other.checked;
        violating += other.violating;
        for (std::size_t f = 0; f < wordrules::kFaultCount; ++f) {
            counts[f] += other.counts[f];
            auto& mine = examples[f];
            for (auto& e : other.examples[f]) mine.push_back(std::move(e));
            std::sort(mine.begin(), mine.end(), [](const Example& a, const Example& b) { return a.item < b.item; });
            if (mine.size() > keep) mine.resize(keep);
        }
    }
};

// Runs `work(begin, end, thread)` over [0, total) in chunks on `threads`
// threads, printing a progress line while it runs.
void Parallel(std::uint64_t total, unsigned threads, bool quiet, const std::string& label,
              const std::function<void(std::uint64_t, std::uint64_t, unsigned)>& work) {
    // The next item to hand out. Each fetch_add gives a thread a chunk of its own, so no item is
    // done twice or missed. The counter runs past `total` at the end, as each thread needs one
    // claim beyond it to stop.
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        // t is captured by copy because the loop changes it while threads start. The rest is
        // captured by reference, which holds because the threads are joined before this function
        // returns. `work` runs on several threads at once and must keep its writes apart, by
        // thread index or by item.
        pool.emplace_back([&, t] {
            for (;;) {
                const std::uint64_t begin = next.fetch_add(kChunk);
                if (begin >= total) break;
                // The last chunk may be short: with a total of 100000 the second one covers 65536
                // to 99999.
                const std::uint64_t end = std::min(total, begin + kChunk);
                work(begin, end, t);
                // Counted after the work, so the progress loop ends when the items are finished
                // and not merely handed out.
                done.fetch_add(end - begin);
            }
        });
    }
    const bool tty = isatty(STDERR_FILENO) != 0;
    const auto start = Clock::now();
    auto lastLine = start;
    // A terminal gets a line that updates itself; a log gets a line every 10 s.
    const auto every = tty ? std::chrono::milliseconds(250) : std::chrono::milliseconds(10'000);
    // Polls every 20 ms, apart from the interval between lines, so that a finished run is noticed
    // soon even when a log line is due only every 10 s. With `quiet` the loop is skipped and the
    // joins below do the waiting.
    while (!quiet && done.load() < total) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = Clock::now();
        if (now - lastLine < every) continue;
        lastLine = now;
        const std::uint64_t d = std::min(done.load(), total);
        std::fprintf(stderr,
                     "%s%s: %5.1f%%  %s/%s  %.0f s%s",
                     tty ? "\r" : "",
                     label.c_str(),
                     total ? 100.0 * static_cast<double>(d) / static_cast<double>(total) : 100.0,
                     Grouped(d).c_str(),
                     Grouped(total).c_str(),
                     std::chrono::duration<double>(now - start).count(),
                     tty ? "   " : "\n");
        std::fflush(stderr);
    }
    // Needed even when `done` has reached the total: threads may still be leaving their loops, and
    // destroying a joinable std::thread ends the program. After the joins the caller can read what
    // the workers wrote without locks.
    for (auto& th : pool) th.join();
    // Overwrites the self-updating line with 78 blanks and returns to the margin, so that the
    // result row starts on a clean line.
    if (!quiet && tty) std::fprintf(stderr, "\r%*s\r", 78, "");
}

// Numbers the work of a run as items 0 to Total() - 1, the range first and the sample behind it,
// so that Parallel can split both as one sequence. Either part may be empty.
struct Plan {
    std::uint64_t from = 0, count = 0;  // the exhaustive range
    std::uint64_t sample = 0, seed = 1;
    std::uint64_t Total() const { return count + sample; }
    // With from 10, count 5 and sample 3, items 0 to 4 are the numbers 10 to 14, and items 5 to 7
    // are draws 0 to 2 of the sample.
    std::uint32_t Number(std::uint64_t item) const {
        return item < count ? static_cast<std::uint32_t>(from + item) : SampleNumber(seed, item - count);
    }
};

Findings SweepLanguage(std::size_t position, const Plan& plan, const Options& o, unsigned threads) {
    const numberwords::SpellProc spell = numberwords::LanguageTable[position].Spell;
    // One Findings per thread, indexed by the number Parallel passes, so the workers count without
    // locks; they are merged once Parallel has joined the threads.
    std::vector<Findings> perThread(threads);
    Parallel(plan.Total(),
             threads,
             o.quiet,
             std::string(numberwords::LanguageCode(position)),
             [&](std::uint64_t begin, std::uint64_t end, unsigned t) {
                 Findings& f = perThread[t];
                 for (std::uint64_t item = begin; item < end; ++item) {
                     const std::uint32_t n = plan.Number(item);
                     const std::string words = spell(static_cast<std::int32_t>(n));
                     // A bit mask: bit k stands for the fault with index k in `counts` and
                     // `examples`, and 0 means that the text kept the rules.
                     const unsigned faults = wordrules::Check(position, n, words);
                     ++f.checked;
                     if (faults == 0) continue;
                     ++f.violating;
                     for (std::size_t k = 0; k < wordrules::kFaultCount; ++k) {
                         if ((faults & (1u << k)) == 0) continue;
                         ++f.counts[k];
                         // The limit applies per thread and kind here, and Merge cuts the joined
                         // list to the same limit. This bounds the memory even when a language
                         // fails on a great many numbers.
                         if (f.examples[k].size() < o.examples) f.examples[k].push_back({item, n, words});
                     }
                 }
             });
    Findings all;
    for (auto& f : perThread) all.Merge(std::move(f), o.examples);
    return all;
}

struct UniqueResult {
    std::uint64_t texts = 0;
    std::uint64_t shared = 0;          // numbers whose text another number has too
    std::uint64_t hashCollisions = 0;  // equal hashes of different texts
    std::vector<std::pair<std::vector<std::uint32_t>, std::string>> examples;
    double seconds = 0;
};

// Hashes the texts of 1..last, sorts the hashes and compares the texts of the
// numbers whose hashes meet.
UniqueResult CheckUnique(std::size_t position, std::uint64_t last, const Options& o, unsigned threads) {
    const auto start = Clock::now();
    const numberwords::SpellProc spell = numberwords::LanguageTable[position].Spell;
    // Element i belongs to the number i + 1. The vector has its full size before the threads
    // start, so they write to separate elements and need no lock.
    std::vector<std::uint64_t> hashes(last);
    Parallel(last,
             threads,
             o.quiet,
             std::string(numberwords::LanguageCode(position)) + " unique",
             [&](std::uint64_t begin, std::uint64_t end, unsigned) {
                 for (std::uint64_t i = begin; i < end; ++i) {
                     hashes[i] = std::hash<std::string>{}(spell(static_cast<std::int32_t>(i + 1)));
                 }
             });
    // A sorted copy, because `hashes` must keep its order: the position is what leads from a
    // repeated hash back to its number.
    std::vector<std::uint64_t> sorted(hashes);
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::uint64_t> repeated;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // Notes a hash once however often it occurs: from 5, 5, 5, 7 only a single 5 goes into
        // `repeated`.
        if (sorted[i] == sorted[i - 1] && (repeated.empty() || repeated.back() != sorted[i]))
            repeated.push_back(sorted[i]);
    }
    sorted = {};

    UniqueResult r;
    r.texts = last;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> groups;
    // Creates an empty group for each repeated hash, so that the pass below can tell by find alone
    // whether a number matters. Numbers with a hash of their own are never stored.
    for (std::uint64_t h : repeated) groups[h];
    for (std::uint64_t i = 0; i < last; ++i) {
        if (auto it = groups.find(hashes[i]); it != groups.end())
            it->second.push_back(static_cast<std::uint32_t>(i + 1));
    }
    for (auto& [hash, numbers] : groups) {
        // Split the numbers of one hash by their texts.
        std::vector<std::pair<std::string, std::vector<std::uint32_t>>> byText;
        // Spells the numbers again, since just the hashes were kept. Equal hashes do not prove
        // equal texts, so the words themselves decide.
        for (std::uint32_t n : numbers) {
            std::string words = spell(static_cast<std::int32_t>(n));
            auto it = std::find_if(byText.begin(), byText.end(), [&](const auto& e) { return e.first == words; });
            if (it == byText.end()) {
                byText.emplace_back(std::move(words), std::vector<std::uint32_t>{n});
            } else {
                it->second.push_back(n);
            }
        }
        // Three numbers under one hash with the texts A, A, B give one collision here and add two
        // to `shared` below: the collision is the extra text, the shared numbers are the two with
        // A.
        if (byText.size() > 1) r.hashCollisions += byText.size() - 1;
        for (auto& [words, ns] : byText) {
            if (ns.size() < 2) continue;
            r.shared += ns.size();
            if (r.examples.size() < o.examples) r.examples.push_back({ns, words});
        }
    }
    // Orders the chosen examples by their lowest number, as each list of numbers was filled in
    // rising order. Without this they would come out in the order of the hash map.
    std::sort(r.examples.begin(), r.examples.end());
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // Recognised only as the first argument. The shift by one puts "--parse" in the place of the
    // program name, so the other mode finds its own options from index 1 on.
    if (argc > 1 && std::string_view(argv[1]) == "--parse") return RunParseProof(argc - 1, argv + 1);
    Options o;
    // Tests whether a status is present, not its value: --help gives 0 and still ends the program
    // here.
    if (const auto status = ParseOptions(argc, argv, o)) return *status;

    if (o.positions.empty()) {
        for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) o.positions.push_back(p);
    }
    // Comes after the default languages are filled in, so --rules alone lists the whole table and
    // --language narrows it.
    if (o.listRules) {
        for (std::size_t p : o.positions) {
            std::printf(
                "%3zu %-13s %s\n", p, std::string(numberwords::LanguageCode(p)).c_str(), wordrules::Summary(p).c_str());
        }
        return 0;
    }

    Plan plan;
    plan.sample = o.sample;
    plan.seed = o.seed;
    // The whole range is swept when neither a range nor a nonzero sample was asked for; --sample
    // alone leaves the range part empty, and --from with --sample runs both.
    const bool wholeRange = !o.from && o.sample == 0;
    if (o.from) {
        plan.from = *o.from;
        // Both ends are included: 5 to 7 is three numbers.
        plan.count = *o.to - *o.from + 1;
    } else if (wholeRange) {
        plan.from = numberwords::kDomainFirst;
        plan.count = numberwords::kDomainLast;
    }
    // Independent of the swept range: the check starts at 1 even when --from is higher.
    const std::uint64_t uniqueLast = o.unique.value_or(wholeRange ? kFullUniqueRange : 0);
    // hardware_concurrency may return 0 when the number of cores is unknown; without the max no
    // worker would start and the progress loop would wait forever.
    const unsigned threads = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());

    std::printf("Zifferlinge sweep: ");
    if (plan.count) std::printf("%s..%s", Grouped(plan.from).c_str(), Grouped(plan.from + plan.count - 1).c_str());
    if (plan.count && plan.sample) std::printf(" and ");
    if (plan.sample) std::printf("%s random numbers (seed %" PRIu64 ")", Grouped(plan.sample).c_str(), plan.seed);
    std::printf(", %u threads\n\n", threads);
    std::printf("pos  code              checked    violating   seconds\n");
    // Standard output may be buffered when it goes to a file or pipe; flushing here and after each
    // row shows results while a long run goes on.
    std::fflush(stdout);

    const auto runStart = Clock::now();
    std::uint64_t totalChecked = 0, totalViolating = 0;
    std::vector<std::pair<std::size_t, Findings>> withFaults;
    // Languages run one after another, with the threads sharing the numbers of one language, so
    // the seconds in a row are that language's own wall time.
    for (std::size_t p : o.positions) {
        const std::string code(numberwords::LanguageCode(p));
        const auto start = Clock::now();
        Findings f = SweepLanguage(p, plan, o, threads);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%3zu  %-13s %12s %12s %9.1f\n",
                    p,
                    code.c_str(),
                    Grouped(f.checked).c_str(),
                    Grouped(f.violating).c_str(),
                    seconds);
        std::fflush(stdout);
        totalChecked += f.checked;
        totalViolating += f.violating;
        // Moves the findings away for the report at the end, so this has to stay the last use of f
        // in the loop.
        if (f.violating) withFaults.emplace_back(p, std::move(f));
    }

    std::uint64_t totalShared = 0;
    if (uniqueLast > 0) {
        std::printf("\nShared texts among 1..%s:\n", Grouped(uniqueLast).c_str());
        for (std::size_t p : o.positions) {
            // Languages whose rules allow two numbers the same text are passed over, as a shared
            // text is no violation there.
            if (!wordrules::kRules[p].uniqueTexts) continue;
            const UniqueResult r = CheckUnique(p, uniqueLast, o, threads);
            std::printf("%3zu  %-13s %12s texts, %s numbers share a text (%s hash collisions)  %.1f s\n",
                        p,
                        std::string(numberwords::LanguageCode(p)).c_str(),
                        Grouped(r.texts).c_str(),
                        Grouped(r.shared).c_str(),
                        Grouped(r.hashCollisions).c_str(),
                        r.seconds);
            for (const auto& [numbers, words] : r.examples) {
                std::printf("       ");
                // Shows at most five numbers of a group, while the count above includes the rest.
                for (std::size_t i = 0; i < numbers.size() && i < 5; ++i)
                    std::printf("%s%u", i ? ", " : "", numbers[i]);
                std::printf(": %s\n", Escaped(words).c_str());
            }
            totalShared += r.shared;
        }
    }

    if (!withFaults.empty()) {
        std::printf("\nViolations:\n");
        for (const auto& [p, f] : withFaults) {
            std::printf("%3zu  %s  (%s)\n",
                        p,
                        std::string(numberwords::LanguageCode(p)).c_str(),
                        wordrules::Summary(p).c_str());
            for (std::size_t k = 0; k < wordrules::kFaultCount; ++k) {
                // Faults that did not occur are left out. With --examples 0 a fault still gets its
                // count line, just no examples under it.
                if (f.counts[k] == 0) continue;
                std::printf("       %s: %s numbers\n",
                            std::string(wordrules::FaultName(static_cast<wordrules::Fault>(k))).c_str(),
                            Grouped(f.counts[k]).c_str());
                for (const Example& e : f.examples[k]) std::printf("         %u %s\n", e.n, Escaped(e.words).c_str());
            }
        }
    }

    const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
    std::printf("\n%s texts checked in %.1f s; %s with a violation, %s sharing a text",
                Grouped(totalChecked).c_str(),
                seconds,
                Grouped(totalViolating).c_str(),
                Grouped(totalShared).c_str());
    std::printf(".\n");
    // Hash collisions do not affect the status, since they concern different texts; a rule
    // violation or a shared text gives 1.
    return totalViolating == 0 && totalShared == 0 ? 0 : 1;
}
