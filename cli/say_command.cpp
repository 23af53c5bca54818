#include "say_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio_output.h"
#include "numberwords/language_table.h"
#include "synthesizer.h"
#include "quoting.h"
#include "text_io.h"
#include "voices.h"
#include "wav.h"

namespace cli {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& message, int status = kExitFailed) {
    PrintError(message);
    if (status == kExitUsage) std::fputs("usage: zifferlinge-cli say LANGUAGE N [-o FILE.wav]\n", stderr);
    return status;
}

// Writes the whole file or nothing: a failed write removes what was begun.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    return false;
}

int Play(const speech::Audio& audio) {
    const std::unique_ptr<speech::AudioOutput> output = speech::MakeSystemAudioOutput();
    if (auto reason = output->Open(audio.SampleRate)) {
        return Fail("no sound output is available (" + *reason + "); use -o FILE.wav to write the speech to a file");
    }
    const bool played = output->Write(audio.Samples.data(), audio.Samples.size());
    if (played) output->Drain();
    output->Close();
    return played ? kExitOk : Fail("the sound output failed");
}

}  // namespace

int RunSay(const std::vector<std::string_view>& args) {
    std::vector<std::string_view> values;
    std::optional<std::string> wavPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= args.size()) return Fail(std::string(arg) + " needs a file name", kExitUsage);
            wavPath = args[++i];
        } else {
            values.push_back(arg);
        }
    }
    if (values.size() != 2) return Fail("say needs LANGUAGE N", kExitUsage);
    const auto position = IsUtf8(values[0]) ? numberwords::FindLanguage(values[0]) : std::nullopt;
    if (!position) return Fail("unknown language " + Quoted(values[0]), kExitUsage);
    const auto n = ParseInt32(values[1]);
    if (!n) return Fail("invalid number " + Quoted(values[1]) + " (a signed 32-bit decimal integer is expected)", kExitUsage);

    const speech::Voice& voice = speech::VoiceFor(*position);
    if (voice.Name.empty()) return Fail("no voice speaks " + std::string(numberwords::LanguageCode(*position)) + ": " + std::string(voice.Note));
    speech::Audio audio;
    try {
        audio = speech::Synthesizer::Instance().Synthesize(voice.Name, speech::SpeechText(*position, *n));
    } catch (const speech::SpeechError& e) {
        return Fail(e.what());
    }
    if (!wavPath) return Play(audio);
    if (!WriteFile(*wavPath, speech::WavBytes(audio))) return Fail("cannot write " + Quoted(*wavPath));
    return kExitOk;
}

}  // namespace cli
