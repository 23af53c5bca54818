// The practice of the page, through the library's own code (practice/):
// sessions of the SM-2 scheduler, the checking of answers with their marks,
// the word-building cases and the summary of progress. The page keeps the
// cards and answers (in IndexedDB) and hands them in; nothing of the
// scheduling or the checking is done twice.
//
// Texts cross as in exports.cpp: the caller writes its input into the
// practice input buffer, and a call leaves its answer in the practice result
// buffer, little-endian: numbers as 32 bits, a text as its byte length (32
// bits) and its UTF-8 bytes. Days are days since 1970-01-01, which fit 32 bits.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checking.h"
#include "directions.h"
#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "progress.h"
#include "session.h"
#include "voices.h"
#include "word_cases.h"

namespace {

std::string practiceInput;
std::string practiceResult;
std::vector<std::unique_ptr<practice::Session>> sessions;

void PutU32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) practiceResult += static_cast<char>((value >> shift) & 0xFF);
}
void PutI32(std::int64_t value) { PutU32(static_cast<std::uint32_t>(static_cast<std::int32_t>(value))); }
void PutText(std::string_view text) {
    PutU32(static_cast<std::uint32_t>(text.size()));
    practiceResult += text;
}
void PutCard(const practice::Card& card) {
    for (const std::int64_t value : {std::int64_t{card.Number},
                                     std::int64_t{card.Repetitions},
                                     std::int64_t{card.Easiness},
                                     std::int64_t{card.IntervalDays},
                                     card.DueDay,
                                     card.LastDay,
                                     std::int64_t{card.LastQuality}}) {
        PutI32(value);
    }
}
void PutSegments(const std::vector<practice::Segment>& segments) {
    PutU32(static_cast<std::uint32_t>(segments.size()));
    for (const practice::Segment& segment : segments) {
        PutU32(segment.Differs ? 1 : 0);
        PutText(segment.Text);
    }
}
std::int32_t ReadI32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return static_cast<std::int32_t>(value);
}

practice::Session* SessionAt(int handle) {
    const auto at = static_cast<std::size_t>(handle);
    return handle >= 0 && at < sessions.size() ? sessions[at].get() : nullptr;
}

}  // namespace

extern "C" {

char* zl_practice_input(std::size_t size) {
    practiceInput.resize(size);
    return practiceInput.data();
}
const char* zl_practice_result() { return practiceResult.data(); }
std::size_t zl_practice_result_size() { return practiceResult.size(); }

// Result: per direction its code, label, whether it is heard and whether
// its answer is words (a number each).
void zl_practice_directions() {
    practiceResult.clear();
    PutU32(practice::kDirections.size());
    for (const practice::DirectionInfo& info : practice::kDirections) {
        PutText(info.Code);
        PutText(info.Label);
        PutU32(info.Hearing ? 1 : 0);
        PutU32(info.AnswerInWords ? 1 : 0);
    }
}

// A session over the bounds in the input (its first `fromSize` bytes the
// lower bound's text, the rest the upper's), corrected as the listing
// corrects them. Returns its handle. Result: the range's first and last number.
int zl_practice_open(int position, std::size_t fromSize, double seed) {
    const std::string_view all = practiceInput;
    const listing::Bounds bounds = listing::CorrectBounds(all.substr(0, fromSize), all.substr(fromSize));
    auto session = std::make_unique<practice::Session>(
        static_cast<std::size_t>(position), bounds.From, bounds.To, static_cast<std::uint64_t>(seed));
    practiceResult.clear();
    PutI32(session->From());
    PutI32(session->To());
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        if (!sessions[i]) {
            sessions[i] = std::move(session);
            return static_cast<int>(i);
        }
    }
    sessions.push_back(std::move(session));
    return static_cast<int>(sessions.size() - 1);
}

void zl_practice_close(int handle) {
    if (SessionAt(handle) != nullptr) sessions[static_cast<std::size_t>(handle)].reset();
}

// The input: cards of 7 numbers each, as zl_practice_answer gives them.
void zl_practice_load(int handle, int today) {
    std::vector<practice::Card> cards;
    const std::string_view bytes = practiceInput;
    for (std::size_t at = 0; at + 28 <= bytes.size(); at += 28) {
        practice::Card card;
        card.Number = ReadI32(bytes, at);
        card.Repetitions = ReadI32(bytes, at + 4);
        card.Easiness = ReadI32(bytes, at + 8);
        card.IntervalDays = ReadI32(bytes, at + 12);
        card.DueDay = ReadI32(bytes, at + 16);
        card.LastDay = ReadI32(bytes, at + 20);
        card.LastQuality = ReadI32(bytes, at + 24);
        cards.push_back(card);
    }
    SessionAt(handle)->Load(cards, today);
}

int zl_practice_next(int handle, int today) { return SessionAt(handle)->Next(today); }

// Result: the card the answer left (7 numbers).
void zl_practice_answer(int handle, int number, int quality, int today) {
    const practice::Card card = SessionAt(handle)->Answer(number, quality, today);
    practiceResult.clear();
    PutCard(card);
}

// Result: how many cases the range meets and the cards meet, then the due numbers.
void zl_practice_due(int handle, int today) {
    const practice::Session& session = *SessionAt(handle);
    const std::vector<std::int32_t> due = session.Due(today);
    practiceResult.clear();
    PutU32(static_cast<std::uint32_t>(session.CasesInRange()));
    PutU32(static_cast<std::uint32_t>(session.CasesMet()));
    PutU32(static_cast<std::uint32_t>(due.size()));
    for (const std::int32_t n : due) PutI32(n);
}

// The input: the answer (UTF-8). Result: verdict, grade, whether read as
// kana, the expected answer, what the marks compare, the marked segments of
// both, and what the answer stands for.
void zl_practice_check(int position, int direction, int number, int heardAgain) {
    const practice::Checked checked = practice::Check(static_cast<std::size_t>(position),
                                                      static_cast<practice::Direction>(direction),
                                                      number,
                                                      practiceInput,
                                                      heardAgain != 0);
    practiceResult.clear();
    PutU32(static_cast<std::uint32_t>(checked.Result));
    PutU32(static_cast<std::uint32_t>(checked.Quality));
    PutU32(checked.InKana ? 1 : 0);
    PutText(checked.Expected);
    PutText(checked.Compared);
    PutSegments(checked.RightMarks);
    PutSegments(checked.AnswerMarks);
    PutU32(static_cast<std::uint32_t>(checked.AnswerMeans.size()));
    for (const std::int32_t n : checked.AnswerMeans) PutI32(n);
}

// Result: the words as practice shows them, the grouped numeral, the kana
// (empty but for the Japanese languages), the voice's name and what it is
// given, and the names of the number's cases.
void zl_practice_shown(int position, int number) {
    const auto p = static_cast<std::size_t>(position);
    practiceResult.clear();
    PutText(practice::ShownWords(p, number));
    PutText(practice::GroupedNumeral(number));
    PutText(practice::TakesKana(p) ? practice::KanaOf(number) : std::string());
    PutText(speech::VoiceFor(p).Name);
    PutText(speech::SpeechText(p, number));
    const std::vector<std::string_view> names = practice::CaseNamesOf(p, number);
    PutU32(static_cast<std::uint32_t>(names.size()));
    for (const std::string_view name : names) PutText(name);
}

// The input: answers of 3 numbers each (day, number, right as 1 or 0).
// Result: the days (day, answers, right) and the cases missed most (name,
// answers, wrong).
void zl_practice_summary(int position) {
    std::vector<practice::AnswerRecord> answers;
    const std::string_view bytes = practiceInput;
    for (std::size_t at = 0; at + 12 <= bytes.size(); at += 12) {
        answers.push_back({ReadI32(bytes, at), ReadI32(bytes, at + 4), ReadI32(bytes, at + 8) != 0});
    }
    const practice::Progress progress = practice::Summarize(static_cast<std::size_t>(position), answers);
    practiceResult.clear();
    PutU32(static_cast<std::uint32_t>(progress.Days.size()));
    for (const practice::DayTally& day : progress.Days) {
        PutI32(day.Day);
        PutI32(day.Answers);
        PutI32(day.Right);
    }
    PutU32(static_cast<std::uint32_t>(progress.MostMissed.size()));
    for (const practice::CaseTally& tally : progress.MostMissed) {
        PutText(tally.Name);
        PutI32(tally.Answers);
        PutI32(tally.Wrong);
    }
}

}  // extern "C"
