// zifferlinge-cli say LANGUAGE N [-o FILE.wav]: a number's words spoken
// through the sound output, or written to a WAV file.
#include <memory>
#include <optional>
#include <string>

#include "audio_output.h"
#include "command.h"
#include "number_text.h"
#include "numberwords/language_table.h"
#include "options.h"
#include "output.h"
#include "platform_io.h"
#include "quoting.h"
#include "synthesizer.h"
#include "voices.h"
#include "wav.h"

namespace cli {
namespace {

ExitStatus Fail(const std::string& message) {
    Message(message);
    return ExitStatus::Failed;
}

// The sound output is opened here only: writing a file never touches it.
ExitStatus Play(const speech::Audio& audio) {
    const std::unique_ptr<speech::AudioOutput> output = speech::MakeSystemAudioOutput();
    if (auto reason = output->Open(audio.SampleRate)) {
        return Fail("no sound output is available (" + *reason + "); use -o FILE.wav to write the speech to a file");
    }
    // Drain runs only after a write that succeeded, while Close runs on both paths, before the
    // status is chosen.
    const bool played = output->Write(audio.Samples.data(), audio.Samples.size());
    if (played) output->Drain();
    output->Close();
    return played ? ExitStatus::Ok : Fail("the sound output failed");
}

}  // namespace

// Wrong usage leaves as a thrown UsageError, before any speech is made; what fails after that is
// reported through Fail and returned as a status.
ExitStatus RunSay(Arguments args) {
    static constexpr Option kOptions[] = {{.name = "--output", .needs = "a file name", .alias = "-o"}};
    CommandLine line(args, kOptions);
    // Taking the language first leaves only N to count: for "say de 21" the one value left is
    // "21".
    const std::size_t position = line.TakeLanguage();
    if (line.Values().size() != 1) throw UsageError("say needs LANGUAGE N");
    const std::string_view number = line.Values().front();
    const auto n = ParseInt32(number);
    if (!n) throw UsageError("invalid number " + Quoted(number) + " (a signed 32-bit decimal integer is expected)");

    const speech::Voice& voice = speech::VoiceFor(position);
    // An empty name marks a language without a voice, and its Note then supplies the reason shown
    // to the user.
    if (voice.Name.empty()) {
        return Fail("no voice speaks " + std::string(numberwords::LanguageCode(position)) + ": " +
                    std::string(voice.Note));
    }
    speech::Audio audio;
    try {
        // Speech is made in full before the output is chosen, so a SpeechError leaves a file
        // already at the -o path untouched and the sound output unopened.
        audio = speech::Synthesizer::Instance().Synthesize(voice.Name, speech::SpeechText(position, *n));
    } catch (const speech::SpeechError& e) {
        return Fail(e.what());
    }
    const auto path = line.Value("--output");
    if (!path) return Play(audio);
    // A value here is the reason for a failure; nullopt means the whole file was written.
    if (const auto reason = WriteFileWhole(std::string(*path), speech::WavBytes(audio))) {
        return Fail("cannot write " + Quoted(*path) + ": " + *reason);
    }
    return ExitStatus::Ok;
}

}  // namespace cli
