#include "synthesizer.h"

#include <espeak-ng/espeak_ng.h>

namespace speech {
namespace {

std::string StatusText(espeak_ng_STATUS status) {
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

// Handed through espeak-ng to the callback with each synthesis.
struct Job {
    const SampleSink* sink;
    bool stopped = false;
};

int OnSamples(short* samples, int count, espeak_EVENT* events) {
    // The events of this block end with a terminator; each carries the job.
    Job* job = nullptr;
    for (espeak_EVENT* e = events; e != nullptr && job == nullptr; ++e) {
        job = static_cast<Job*>(e->user_data);
        if (e->type == espeakEVENT_LIST_TERMINATED) break;
    }
    if (job == nullptr || samples == nullptr || count <= 0) return 0;
    if (!(*job->sink)(samples, static_cast<std::size_t>(count))) {
        job->stopped = true;
        return 1;  // abort the synthesis
    }
    return 0;
}

}  // namespace

Synthesizer& Synthesizer::Instance() {
    static Synthesizer engine;  // a failed start throws and is tried again next time
    return engine;
}

Synthesizer::Synthesizer() {
    espeak_ng_InitializePath(nullptr);  // the installed voice data
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) throw SpeechError("espeak-ng cannot start: " + StatusText(status));
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) throw SpeechError("espeak-ng cannot synthesise: " + StatusText(status));
    espeak_SetSynthCallback(OnSamples);
    sampleRate_ = espeak_ng_GetSampleRate();
}

void Synthesizer::SelectVoice(std::string_view voice) {
    const espeak_ng_STATUS status = espeak_ng_SetVoiceByName(std::string(voice).c_str());
    if (status != ENS_OK)
        throw SpeechError("espeak-ng has no voice \"" + std::string(voice) + "\": " + StatusText(status));
}

bool Synthesizer::Synthesize(std::string_view voice, std::string_view utf8, const SampleSink& sink) {
    std::lock_guard guard(lock_);
    SelectVoice(voice);
    const std::string text(utf8);  // espeak-ng reads up to the terminating zero
    Job job{&sink};
    const espeak_ng_STATUS status = espeak_ng_Synthesize(
        text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &job);
    if (job.stopped) {
        espeak_ng_Cancel();  // drops what the stopped synthesis left queued for the next one
    } else if (status != ENS_OK) {
        throw SpeechError("espeak-ng failed: " + StatusText(status));
    }
    return !job.stopped;
}

Audio Synthesizer::Synthesize(std::string_view voice, std::string_view utf8) {
    Audio audio;
    audio.SampleRate = sampleRate_;
    Synthesize(voice, utf8, [&audio](const std::int16_t* samples, std::size_t count) {
        audio.Samples.insert(audio.Samples.end(), samples, samples + count);
        return true;
    });
    return audio;
}

std::string Synthesizer::Phonemes(std::string_view voice, std::string_view utf8) {
    std::lock_guard guard(lock_);
    SelectVoice(voice);
    const std::string text(utf8);
    const void* rest = text.c_str();
    std::string phonemes;
    // One clause per call, up to a comma or the end of a sentence.
    while (rest != nullptr) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (clause == nullptr) break;
        if (!phonemes.empty()) phonemes += ' ';
        phonemes += clause;
    }
    return phonemes;
}

}  // namespace speech
