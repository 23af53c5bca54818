// Speech: the voice of every language speaks its own words without falling
// back to another language, synthesis gives real audio that grows with the
// text, the Japanese words reach the voice as kana, and the background
// speaker reports a missing sound output and stops one utterance for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "kana.h"
#include "numberwords/language_table.h"
#include "numberwords/spell.h"
#include "speaker.h"
#include "synthesizer.h"
#include "voices.h"

namespace {

// Small and large numbers, every place value, the teens and the round ones.
const std::int32_t kSamples[] = {1,       2,        7,        10,        11,        13,       17,     20,     21,
                                 38,      99,       100,      101,       300,       600,      800,    999,    1000,
                                 3000,    8000,     8888,     10000,     12000,     12345,    100000, 123456, 1000000,
                                 2000000, 10000000, 99999999, 100000000, 987654321, 999999999};

int Peak(const speech::Audio& audio) {
    int peak = 0;
    for (std::int16_t s : audio.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(Speech, EveryVoiceReadsItsLanguageWithoutSwitching) {
    auto& engine = speech::Synthesizer::Instance();
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const speech::Voice& voice = speech::VoiceFor(p);
        ASSERT_FALSE(voice.Name.empty()) << p;
        for (std::int32_t n : kSamples) {
            const std::string text = speech::SpeechText(p, n);
            const std::string phonemes = engine.Phonemes(voice.Name, text);
            // A bracketed language code marks a word handed to another voice.
            EXPECT_EQ(phonemes.find('('), std::string::npos)
                << numberwords::LanguageCode(p) << " " << n << ": " << text << " -> " << phonemes;
        }
    }
}

TEST(Speech, SwitchMarksAreSeen) {
    // The Japanese voice names a numeral sign in English: the check above
    // would see it.
    const std::string phonemes = speech::Synthesizer::Instance().Phonemes(
        "ja", numberwords::SpellJapaneseSigns(0) + "\xE4\xB8\x80\xE4\xB8\x87");
    EXPECT_NE(phonemes.find("(en)"), std::string::npos) << phonemes;
}

TEST(Speech, AudioIsAudibleAndGrowsWithTheText) {
    auto& engine = speech::Synthesizer::Instance();
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const std::string_view voice = speech::VoiceFor(p).Name;
        const speech::Audio shortAudio = engine.Synthesize(voice, speech::SpeechText(p, 2));
        const speech::Audio longAudio = engine.Synthesize(voice, speech::SpeechText(p, 987654321));
        EXPECT_EQ(shortAudio.SampleRate, engine.SampleRate());
        EXPECT_GT(Peak(shortAudio), 1000) << numberwords::LanguageCode(p);
        EXPECT_GT(Peak(longAudio), 1000) << numberwords::LanguageCode(p);
        EXPECT_GT(longAudio.Samples.size(), 3 * shortAudio.Samples.size()) << numberwords::LanguageCode(p);
    }
}

TEST(Speech, UnknownVoiceIsAnError) {
    EXPECT_THROW(speech::Synthesizer::Instance().Synthesize("no-such-voice", "eins"), speech::SpeechError);
}

TEST(Speech, JapaneseReachesTheVoiceAsKana) {
    // "ichi-man ni-sen " (12,000, with the converter's trailing blank) is read
    // well as these kana.
    EXPECT_EQ(speech::RomajiToKana(numberwords::SpellJapaneseRomaji(12000)),
              "\xE3\x81\x84\xE3\x81\xA1\xE3\x81\xBE\xE3\x82\x93 \xE3\x81\xAB\xE3\x81\x9B\xE3\x82\x93 ");
    for (std::size_t p : {std::size_t{7}, std::size_t{8}}) {
        for (std::int32_t n : kSamples) {
            EXPECT_EQ(speech::SpeechText(p, n), speech::RomajiToKana(numberwords::SpellJapaneseRomaji(n))) << n;
        }
    }
    for (std::int32_t n : kSamples) EXPECT_TRUE(speech::RomajiToKana(numberwords::SpellJapaneseRomaji(n))) << n;
    EXPECT_FALSE(speech::RomajiToKana("ichi-million"));
}

TEST(Speaker, MissingSoundOutputIsReported) {
    auto log = std::make_shared<FakeOutput::Log>();
    speech::Speaker speaker([&] { return std::make_unique<FakeOutput>(log, "no sound card", false); });
    EXPECT_EQ(speaker.Speak("de", "eins"), "no sound card");
    EXPECT_FALSE(speaker.Speaking());
    EXPECT_EQ(log->samples, 0u);
}

TEST(Speaker, PlaysInTheBackgroundAndANewUtteranceStopsTheOld) {
    auto first = std::make_shared<FakeOutput::Log>();
    auto second = std::make_shared<FakeOutput::Log>();
    int made = 0;
    std::atomic<int> finished = 0;
    speech::Speaker speaker([&]() -> std::unique_ptr<speech::AudioOutput> {
        // The first output holds its first write, as a slow sound card would.
        return ++made == 1 ? std::make_unique<FakeOutput>(first, std::nullopt, true)
                           : std::make_unique<FakeOutput>(second, std::nullopt, false);
    });
    speaker.OnFinished = [&](const std::string& error) {
        EXPECT_EQ(error, "");
        ++finished;
        std::lock_guard guard(second->lock);
        second->changed.notify_all();
    };

    ASSERT_EQ(speaker.Speak("de", "neunhundertneunundneunzigtausend"), std::nullopt);
    {
        std::unique_lock guard(first->lock);
        first->changed.wait(guard, [&] { return first->samples > 0; });  // Speak returned while it plays
    }
    EXPECT_TRUE(speaker.Speaking());

    ASSERT_EQ(speaker.Speak("de", "zwei"), std::nullopt);
    {
        std::unique_lock guard(second->lock);
        second->changed.wait(guard, [&] { return second->drained && finished == 1; });
    }
    EXPECT_EQ(first->stops, 1);
    EXPECT_FALSE(first->drained);
    EXPECT_GT(second->samples, 0u);
    EXPECT_EQ(finished, 1);  // only the second utterance ended on its own
}

}  // namespace
