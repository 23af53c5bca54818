// espeak-ng, synthesising into memory. The engine is one per process and not
// reentrant, so this is its only door: every call holds one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

class SpeechError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 16-bit mono samples.
struct Audio {
    std::vector<std::int16_t> Samples;
    int SampleRate = 0;
};

// Receives the samples as they are made; returns false to stop the synthesis.
using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;

class Synthesizer {
public:
    // The engine, started on first use; throws SpeechError when espeak-ng or
    // its voice data cannot be loaded.
    static Synthesizer& Instance();

    int SampleRate() const { return sampleRate_; }

    // Speaks UTF-8 text with the named voice into `sink`. Throws SpeechError
    // for an unknown voice. False when the sink stopped it.
    bool Synthesize(std::string_view voice, std::string_view utf8, const SampleSink& sink);
    Audio Synthesize(std::string_view voice, std::string_view utf8);

    // The voice's phonemes for the text in espeak-ng's mnemonics. Where the
    // voice hands a word to another language it writes that language's code
    // in brackets, "(en)", and "(ja)" when it returns.
    std::string Phonemes(std::string_view voice, std::string_view utf8);

private:
    Synthesizer();
    void SelectVoice(std::string_view voice);
    std::mutex lock_;
    int sampleRate_ = 0;
};

}  // namespace speech
