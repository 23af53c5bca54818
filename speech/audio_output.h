// Where spoken audio goes. The system's sound output is one implementation;
// tests hand in their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace speech {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the output for 16-bit mono samples; the reason when there is no
    // sound output to open.
    virtual std::optional<std::string> Open(int sampleRate) = 0;
    // Plays samples, blocking while the output is busy; false when the output
    // failed or Stop was called.
    virtual bool Write(const std::int16_t* samples, std::size_t count) = 0;
    // Waits until everything written has been played.
    virtual void Drain() = 0;
    // From another thread: drops what is queued and makes Write return.
    virtual void Stop() = 0;
    virtual void Close() = 0;
};

// The system's sound output (PulseAudio or ALSA, through pcaudiolib).
std::unique_ptr<AudioOutput> MakeSystemAudioOutput();

}  // namespace speech
