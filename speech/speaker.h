// Speaking in the background: synthesis and playback run on a thread of
// their own, so that the window stays responsive; a new utterance stops the
// one before it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "audio_output.h"

namespace speech {

class Speaker {
public:
    using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;
    explicit Speaker(OutputFactory makeOutput = MakeSystemAudioOutput);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Stops what is being spoken, then starts speaking `utf8` with the named
    // voice. Returns at once: the reason when there is no sound output or the
    // speech engine cannot start, nullopt when speaking has begun.
    std::optional<std::string> Speak(const std::string& voice, const std::string& utf8);
    // Stops speaking and waits until the background thread has ended.
    void Stop();
    bool Speaking() const { return speaking_; }

    // Called on the background thread when an utterance ends, with the error
    // text if synthesis failed (empty otherwise); not called after Stop. Set
    // it before the first Speak: the background thread reads it.
    std::function<void(const std::string& error)> OnFinished;

private:
    OutputFactory makeOutput_;
    std::mutex lock_;  // guards output_ and worker_ against a Stop from another thread
    std::unique_ptr<AudioOutput> output_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::atomic<bool> speaking_ = false;
};

}  // namespace speech
