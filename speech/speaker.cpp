/*
 * Speaks one utterance at a time on a worker thread. Speak first stops the previous utterance,
 * then opens a fresh output and starts the worker. The engine hands it sample blocks, which it
 * writes to the output until the text ends or the shared cancel flag is set.
 */
#include "speaker.h"

#include "synthesizer.h"

namespace speech {

Speaker::Speaker(OutputFactory makeOutput) : makeOutput_(std::move(makeOutput)) {}

Speaker::~Speaker() { Stop(); }

void Speaker::Stop() {
    std::lock_guard guard(lock_);
    // The flag is set before the output is stopped, so a worker released from a blocked Write sees
    // it and leaves without calling OnFinished. The worker holds a bare pointer to the output, so
    // output_ may only be reset after the join.
    if (cancel_) *cancel_ = true;
    if (output_) output_->Stop();
    if (worker_.joinable()) worker_.join();
    if (output_) output_->Close();
    output_.reset();
    cancel_.reset();
    speaking_ = false;
}

std::optional<std::string> Speaker::Speak(const std::string& voice, const std::string& utf8) {
    Stop();
    Synthesizer* engine = nullptr;
    try {
        engine = &Synthesizer::Instance();
    } catch (const SpeechError& e) {
        return e.what();
    }
    std::unique_ptr<AudioOutput> output = makeOutput_ ? makeOutput_() : nullptr;
    if (!output) return std::string("no sound output is configured");
    if (auto reason = output->Open(engine->SampleRate())) return reason;

    std::lock_guard guard(lock_);
    output_ = std::move(output);
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    speaking_ = true;
    worker_ = std::thread([this, engine, voice, utf8, out = output_.get(), cancel = cancel_] {
        std::string error;
        try {
            const bool complete = engine->Synthesize(voice, utf8, [&](const std::int16_t* samples, std::size_t count) {
                return !*cancel && out->Write(samples, count);
            });
            if (complete && !*cancel) out->Drain();
        } catch (const SpeechError& e) {
            error = e.what();
        }
        if (*cancel) return;
        speaking_ = false;
        if (OnFinished) OnFinished(error);
    });
    return std::nullopt;
}

}  // namespace speech
