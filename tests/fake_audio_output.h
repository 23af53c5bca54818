// A sound output for tests: it records what it is given, can refuse to open
// (a machine without sound), or can hold every write until it is stopped (a
// slow sound card).
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "audio_output.h"

// Test and output share the Log through a shared_ptr, so the counts stay readable after the output
// is destroyed. Its mutex guards the counts and also the output's own stopped flag.
struct FakeOutput : speech::AudioOutput {
    struct Log {
        std::mutex lock;
        std::condition_variable changed;
        std::size_t samples = 0;
        int stops = 0;
        bool drained = false;

        std::size_t Samples() {
            std::lock_guard guard(lock);
            return samples;
        }
        int Stops() {
            std::lock_guard guard(lock);
            return stops;
        }
        bool Drained() {
            std::lock_guard guard(lock);
            return drained;
        }
    };

    FakeOutput(std::shared_ptr<Log> log, std::optional<std::string> refusal = std::nullopt, bool hold = false)
        : log(std::move(log)), refusal(std::move(refusal)), hold(hold) {}

    std::optional<std::string> Open(int) override { return refusal; }
    bool Write(const std::int16_t*, std::size_t count) override {
        std::unique_lock guard(log->lock);
        // Counted before any holding, so a test can see that a write has arrived while it is still
        // blocked.
        log->samples += count;
        log->changed.notify_all();
        // Waiting gives up the lock, which lets Stop take it and set the flag. The predicate
        // covers spurious wakeups and a Stop that came before this write; without a Stop the call
        // never returns.
        if (hold) log->changed.wait(guard, [&] { return stopped; });
        return !stopped;
    }
    void Drain() override {
        std::lock_guard guard(log->lock);
        log->drained = true;
        log->changed.notify_all();
    }
    void Stop() override {
        std::lock_guard guard(log->lock);
        stopped = true;
        ++log->stops;
        log->changed.notify_all();
    }
    void Close() override {}

    std::shared_ptr<Log> log;
    std::optional<std::string> refusal;
    bool hold;
    // Nothing resets it, so after one Stop each later Write returns false.
    bool stopped = false;
};
