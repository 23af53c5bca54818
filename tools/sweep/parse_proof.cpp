// zifferlinge-sweep --parse: for every language and every number n of the
// range,
//
// - ParseExact of n's words contains n, and every number it returns has
//   exactly those words;
// - ParseLenient of the words in UTF-8, and of each form a person may write
//   them in that the rule forgives (rewritten_forms.h), contains n, and every
//   number it returns matches that text under the rule (MatchesLeniently);
//   so does the parse of the words by the rule alone, without ParseLenient's
//   shortcut for words as the converter writes them.
//
// Together the halves show that each parse returns exactly the right set.
// The lenient parse is a function of the letter keys of a text's readings,
// as read and rewritten: equal keys, equal answer. A form is checked by comparing its keys with
// those of the words, which were parsed, and is parsed itself only where
// they differ. All forms of a number go into one combined text; the single
// forms are checked only to name what failed in it.
#include "parse_proof.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "lenient_rule.h"
#include "letter_forms.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"
#include "option_count.h"
#include "rewritten_forms.h"
#include "variant_forms.h"

namespace {

using Clock = std::chrono::steady_clock;
using proof::FormKind;
using proof::kFormKinds;

constexpr std::uint32_t kChunk = 1 << 16;
constexpr std::size_t kKeptExamples = 6;

constexpr std::string_view kUsage =
    "usage: zifferlinge-sweep --parse [options]\n"
    "  --from A --to B   every number from A to B (default the whole range 1..999999999\n"
    "                    unless --sample is given alone)\n"
    "  --sample N        also N numbers drawn at random from 1..999999999\n"
    "  --seed S          seed of the sample (default 1)\n"
    "  --language L      position or code; repeatable or comma-separated; default all\n"
    "  --threads T       worker threads (default 10)\n"
    "Prints one row per language: numbers checked, forms of their words checked\n"
    "and how many of those were parsed (the others by their letter keys),\n"
    "failures of the exact parse, of the lenient parse of the words and of their\n"
    "forms, texts that stand for more than one number, and seconds; below it the\n"
    "forms by kind and examples of failures and ambiguities.\n"
    "Exit status: 0 no failure, 1 a failure, 2 usage error.\n";

std::uint32_t SampleNumber(std::uint64_t seed, std::uint64_t i) {
    std::uint64_t z = seed * 0xD1B54A32D192ED03ull + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(((z >> 32) * numberwords::kDomainLast) >> 32) + numberwords::kDomainFirst;
}

// The few examples of one sort that a language shows: those of the smallest
// numbers, so that a run shows the same ones however its threads divide it.
struct Examples {
    std::vector<std::pair<std::uint32_t, std::string>> kept;
    bool Wants(std::uint32_t n) const { return kept.size() < kKeptExamples || n < kept.back().first; }
    void Note(std::uint32_t n, std::string what) {
        if (!Wants(n)) return;
        kept.emplace_back(n, std::move(what));
        std::sort(kept.begin(), kept.end());
        if (kept.size() > kKeptExamples) kept.pop_back();
    }
    void Merge(const Examples& o) {
        for (const auto& [n, what] : o.kept) Note(n, what);
    }
};

struct Findings {
    std::uint64_t checked = 0;
    std::array<std::uint64_t, kFormKinds> forms{}, parsed{}, formFailures{};
    std::uint64_t exactFailures = 0;
    std::uint64_t lenientFailures = 0;
    std::uint64_t formFailed = 0;      // numbers with a failing form
    std::uint64_t exactSeveral = 0;    // words that stand for more than one number
    std::uint64_t lenientSeveral = 0;  // the same for the lenient parse of the words
    // Texts (the words or a parsed form) for which the rule gives a number
    // whose words the exact parse does not: the form of n is a form of m too.
    std::uint64_t ruleMade = 0;
    Examples failures, ambiguities;

    void Merge(const Findings& o) {
        checked += o.checked;
        for (std::size_t k = 0; k < kFormKinds; ++k) {
            forms[k] += o.forms[k];
            parsed[k] += o.parsed[k];
            formFailures[k] += o.formFailures[k];
        }
        exactFailures += o.exactFailures;
        formFailed += o.formFailed;
        lenientFailures += o.lenientFailures;
        exactSeveral += o.exactSeveral;
        lenientSeveral += o.lenientSeveral;
        ruleMade += o.ruleMade;
        failures.Merge(o.failures);
        ambiguities.Merge(o.ambiguities);
    }
    std::uint64_t Sum(const std::array<std::uint64_t, kFormKinds>& a) const {
        std::uint64_t s = 0;
        for (auto v : a) s += v;
        return s;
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

// A text as an example shows it: the invisible characters of the forms named.
std::string Shown(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"\xC2\xAD", "<SHY>"}, {"\xE2\x80\x8B", "<ZWSP>"}, {"\xEF\xBB\xBF", "<BOM>"}};
    std::string shown = "\"";
    while (!text.empty()) {
        bool named = false;
        for (const auto& [bytes, name] : kNames) {
            if (!text.starts_with(bytes)) continue;
            shown += name;
            text.remove_prefix(bytes.size());
            named = true;
        }
        if (!named) {
            shown += text.front();
            text.remove_prefix(1);
        }
    }
    return shown + "\"";
}

// What one language needs for its numbers, built before the clock runs.
struct Language {
    explicit Language(std::size_t position);
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    std::size_t position;
    numberwords::SpellIntoProc spell;
    proof::LetterForms letters;
    std::span<const proof::SpellingVariant> variants;
    bool hyphens = false;                     // the rule reads a hyphen as a blank
    std::optional<proof::FormWriter> writer;  // over `letters`
};

std::string_view SpellOf(const Language& language, std::uint32_t n, numberwords::WordsRoom room) {
    return numberwords::SpellInto(language.spell, static_cast<std::int32_t>(n), room);
}

// Whether the rule reads hyphens as blanks here, as it does for the first
// number whose words hold a blank; the proof then holds it to that for every
// number. A language without blanks has nothing to rewrite.
bool ReadsHyphens(const Language& language) {
    char room[numberwords::kSpellBufferSize];
    for (std::uint32_t n = numberwords::kDomainFirst; n <= 10'000'000; ++n) {
        const std::string_view words = SpellOf(language, n, room);
        if (words.find(' ') == std::string_view::npos) continue;
        std::string text;
        for (char c : words) {
            const auto& letter = language.letters.own[static_cast<unsigned char>(c)];
            text.append(c == ' ' ? std::string_view("-") : std::string_view(letter.bytes, letter.length));
        }
        return numberwords::MatchesLeniently(language.position, text, static_cast<std::int32_t>(n));
    }
    return false;
}

Language::Language(std::size_t position)
    : position(position),
      spell(numberwords::LanguageTable[position].SpellInto),
      letters(proof::LetterFormsOf(numberwords::LanguageFont(position),
                                   std::string(numberwords::LanguageCode(position)).c_str())),
      variants(proof::SpellingVariants(position)) {
    numberwords::ParseExact(position, "");  // builds the tables
    hyphens = ReadsHyphens(*this);
    writer.emplace(letters, hyphens, proof::FoldsAccents(position), variants);
}

// Where a piece starts inside the words, found cheaply: the words of n end
// in those of its last three (or two) digits.
std::size_t PieceBoundary(const Language& language, std::uint32_t n, std::string_view words,
                          numberwords::WordsRoom room) {
    for (const std::uint32_t base : {1000u, 100u}) {
        if (n < base || n % base == 0) continue;
        const std::string_view tail = SpellOf(language, n % base, room);
        if (tail.size() < words.size() && words.ends_with(tail)) return words.size() - tail.size();
        return 0;
    }
    return 0;
}

// How many bytes of UTF-8 the converter bytes `words` are.
std::size_t OwnLength(const Language& language, std::string_view words) {
    std::size_t length = 0;
    for (char c : words) length += language.letters.own[static_cast<unsigned char>(c)].length;
    return length;
}

// One thread's buffers, reused from number to number.
struct Scratch {
    std::vector<std::int32_t> exact, lenient, byRule, answer;
    proof::FormRoom ownRoom, formRoom;
    std::string variant;
    std::optional<proof::VariantForms> variants;  // of the thread's language
    proof::KeyReadings ownKeys, formKeys;
};

bool Holds(const std::vector<std::int32_t>& numbers, std::int32_t n) {
    return std::binary_search(numbers.begin(), numbers.end(), n);
}

// Checks one lenient answer for `text`, a form of n: n is in it, and every
// other number matches the text. Counts an answer that holds a number the
// exact parse of n's words did not give as an ambiguity of the rule.
bool CheckAnswer(const Language& language, std::uint32_t n, std::string_view text, std::string_view kind,
                 const std::vector<std::int32_t>& answer, const std::vector<std::int32_t>& exact, Findings& f) {
    const auto number = static_cast<std::int32_t>(n);
    bool ok = Holds(answer, number);
    bool extra = false;
    for (std::int32_t m : answer) {
        if (m == number) continue;
        if (!numberwords::MatchesLeniently(language.position, text, m)) ok = false;
        extra = extra || !Holds(exact, m);
    }
    const auto example = [&] {
        return std::string(kind) + " " + std::to_string(n) + " " + Shown(text) + " -> " + Listed(answer);
    };
    if (!ok) {
        if (f.failures.Wants(n)) f.failures.Note(n, example());
    } else if (extra) {
        ++f.ruleMade;
        if (f.ambiguities.Wants(n)) f.ambiguities.Note(n, example());
    }
    return ok;
}

// Whether the form holds: it has the words' keys, or else its parse gives
// an answer that CheckAnswer accepts.
bool CheckForm(const Language& language, std::uint32_t n, FormKind kind, std::string_view form, Scratch& s,
               Findings& f) {
    const auto k = static_cast<std::size_t>(kind);
    ++f.forms[k];
    proof::ReadKeys(language.position, form, s.formKeys);
    if (proof::SameKeys(s.formKeys, s.ownKeys)) return true;
    ++f.parsed[k];
    numberwords::ParseLenient(language.position, form, s.answer);
    if (CheckAnswer(language, n, form, proof::kFormNames[k], s.answer, s.exact, f)) return true;
    ++f.formFailures[k];
    return false;
}

// The forms one by one, to name what failed in the combined form: the
// single rewrites, the variant spellings all at once at every occurrence and
// at the first alone, and each variant alone.
void CheckSingly(const Language& language, std::uint32_t n, std::string_view words, std::string_view own,
                 std::size_t boundary, Scratch& s, Findings& f) {
    const proof::FormWriter& writer = *language.writer;
    CheckForm(language, n, FormKind::Typed, writer.Typed(words, s.formRoom), s, f);
    if (const auto form = writer.Hyphens(words, s.formRoom)) CheckForm(language, n, FormKind::Hyphens, *form, s, f);
    CheckForm(language, n, FormKind::Invisible, writer.Invisible(words, boundary, s.formRoom), s, f);
    if (const auto form = writer.SharpS(words, s.formRoom)) CheckForm(language, n, FormKind::SharpS, *form, s, f);
    if (const auto form = writer.Bare(words, s.formRoom)) CheckForm(language, n, FormKind::Bare, *form, s, f);
    if (!s.variants->FoundAny()) return;
    for (const bool every : {true, false}) {
        if (s.variants->Write(own, every, n / 2, s.variant)) {
            CheckForm(language, n, every ? FormKind::VariantsAll : FormKind::VariantsFirst, s.variant, s, f);
        }
    }
    for (const proof::SpellingVariant& variant : language.variants) {
        for (const bool every : {true, false}) {
            if (proof::WithVariant(own, variant, every, s.variant)) {
                CheckForm(language, n, FormKind::Variant, s.variant, s, f);
            }
        }
    }
}

void CheckOne(const Language& language, std::uint32_t n, Findings& f, Scratch& s) {
    const auto number = static_cast<std::int32_t>(n);
    const std::size_t position = language.position;
    char room[numberwords::kSpellBufferSize];
    const std::string_view words = SpellOf(language, n, room);
    ++f.checked;

    numberwords::ParseExact(position, words, s.exact);
    bool ok = Holds(s.exact, number);
    char other[numberwords::kSpellBufferSize];
    for (std::int32_t k : s.exact) {
        if (k != number && SpellOf(language, static_cast<std::uint32_t>(k), other) != words) ok = false;
    }
    if (!ok) {
        ++f.exactFailures;
        f.failures.Note(n, "exact " + std::to_string(n) + " -> " + Listed(s.exact));
    }
    if (s.exact.size() > 1) {
        ++f.exactSeveral;
        if (number == s.exact.front()) f.ambiguities.Note(n, "words " + std::to_string(n) + " -> " + Listed(s.exact));
    }

    const proof::FormWriter& writer = *language.writer;
    const std::string_view own = writer.Own(words, s.ownRoom);
    numberwords::ParseLenient(position, own, s.lenient);
    if (!CheckAnswer(language, n, own, "lenient", s.lenient, s.exact, f)) ++f.lenientFailures;
    // ParseLenient finds words written as the converter writes them by their
    // keys as read, and stops there: sound only as long as no other number's
    // words have the same keys once rewritten, which the parse by the rule
    // alone shows.
    proof::ParseByRule(position, own, s.byRule);
    if (!CheckAnswer(language, n, own, "lenient by the rule alone", s.byRule, s.exact, f)) ++f.lenientFailures;
    if (s.lenient.size() > 1 || s.byRule.size() > 1) ++f.lenientSeveral;
    proof::ReadKeys(position, own, s.ownKeys);

    // One text carries every rewrite: the combined form, and in it the
    // variant spellings, at every occurrence for an even n and at the first
    // alone for an odd one. While its keys are the words' keys it stands for
    // the single forms, which are checked only to name what failed.
    const std::uint64_t failedBefore = f.Sum(f.formFailures);
    const std::size_t boundary = PieceBoundary(language, n, words, other);
    if (!s.variants) s.variants.emplace(language.variants);
    proof::VariantForms& variants = *s.variants;
    variants.Find(own);
    std::string_view combined;
    const bool every = n % 2 == 0;
    if (variants.FoundAny()) {
        std::size_t place = boundary > 0 ? OwnLength(language, words.substr(0, boundary)) : 0;
        variants.Write(own, every, n / 2, s.variant, &place);
        combined = writer.CombinedOfText(s.variant, n, place, s.formRoom);
    } else {
        combined = writer.Combined(words, n, boundary, s.formRoom);
    }
    if (!CheckForm(language, n, FormKind::Combined, combined, s, f))
        CheckSingly(language, n, words, own, boundary, s, f);
    // Where pieces overlap, the one left out is checked alone.
    for (const proof::SpellingVariant& variant : variants.Overlapped()) {
        if (proof::WithVariant(own, variant, every, s.variant))
            CheckForm(language, n, FormKind::Variant, s.variant, s, f);
    }
    if (f.Sum(f.formFailures) != failedBefore) ++f.formFailed;
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "zifferlinge-sweep --parse: %s\n%s", message.c_str(), kUsage.data());
    return 2;
}

unsigned long long U(std::uint64_t v) { return static_cast<unsigned long long>(v); }

void PrintRow(const std::string& name, const Findings& f, double seconds) {
    std::printf("%-13s %11llu %12llu %11llu %7llu %7llu %7llu %8llu %8llu %8llu %8.1f\n",
                name.c_str(),
                U(f.checked),
                U(f.Sum(f.forms)),
                U(f.Sum(f.parsed)),
                U(f.exactFailures),
                U(f.lenientFailures),
                U(f.formFailed),
                U(f.exactSeveral),
                U(f.lenientSeveral),
                U(f.ruleMade),
                seconds);
}

void PrintDetails(const Findings& f) {
    std::printf("    forms:");
    for (std::size_t k = 0; k < kFormKinds; ++k) {
        if (f.forms[k] == 0) continue;
        std::printf(" %s %llu", proof::kFormNames[k].data(), U(f.forms[k]));
        if (f.parsed[k]) std::printf(" (parsed %llu)", U(f.parsed[k]));
        if (f.formFailures[k]) std::printf(" (failed %llu)", U(f.formFailures[k]));
    }
    std::printf("\n");
    for (const auto& [n, what] : f.failures.kept) std::printf("    failure: %s\n", what.c_str());
    for (const auto& [n, what] : f.ambiguities.kept) std::printf("    ambiguous: %s\n", what.c_str());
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
            if (!n || *n < numberwords::kDomainFirst || *n > numberwords::kDomainLast) {
                return Usage(std::string(arg) + " needs a number from 1 to 999999999");
            }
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

    std::printf("%-13s %11s %12s %11s %7s %7s %7s %8s %8s %8s %8s\n",
                "language",
                "numbers",
                "forms",
                "parsed",
                "exact",
                "lenient",
                "form",
                "sev.ex.",
                "sev.len.",
                "by rule",
                "seconds");
    bool failed = false;
    Findings all;
    const auto allStart = Clock::now();
    for (std::size_t position : positions) {
        const Language language(position);
        const std::string code(numberwords::LanguageCode(position));
        const auto start = Clock::now();
        std::atomic<std::uint64_t> next{0}, done{0};
        Findings merged;
        std::mutex lock;
        std::vector<std::thread> pool;
        for (std::uint64_t t = 0; t < threads; ++t) {
            pool.emplace_back([&] {
                Findings mine;
                Scratch scratch;
                for (;;) {
                    const std::uint64_t begin = next.fetch_add(kChunk);
                    if (begin >= total) break;
                    const std::uint64_t end = std::min(total, begin + kChunk);
                    for (std::uint64_t i = begin; i < end; ++i) {
                        const std::uint32_t n = i < rangeCount ? static_cast<std::uint32_t>(*from + i)
                                                               : SampleNumber(seed, i - rangeCount);
                        CheckOne(language, n, mine, scratch);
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
            std::fprintf(stderr,
                         "%s: %llu of %llu, %.0f s\n",
                         code.c_str(),
                         U(done.load()),
                         U(total),
                         std::chrono::duration<double>(last - start).count());
        }
        for (auto& th : pool) th.join();
        PrintRow(code, merged, std::chrono::duration<double>(Clock::now() - start).count());
        PrintDetails(merged);
        std::fflush(stdout);
        failed = failed || merged.exactFailures != 0 || merged.lenientFailures != 0 || merged.formFailed != 0;
        all.Merge(merged);
    }
    PrintRow("all", all, std::chrono::duration<double>(Clock::now() - allStart).count());
    return failed ? 1 : 0;
}
