#include "audio_output.h"

#include <dlfcn.h>
#include <pcaudiolib/audio.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

// espeak-ng 1.51 asks pcaudiolib for a sound device whenever its output is
// set up, synthesis into memory included, and pcaudiolib then connects to
// the sound server: PulseAudio's client makes ~/.config/pulse (or prints
// "Failed to create secure directory" for a user without a home) and sets up
// shared memory, all to write a WAV file. This program synthesises into
// memory and plays only through SystemAudioOutput below, so this definition
// answers espeak-ng's call instead: no device, as on a machine without sound,
// which espeak-ng handles (pcaudiolib's calls take a null device). The
// program's own symbols come first when the dynamic linker binds
// espeak-ng's call; speech/CMakeLists.txt exports this one for that.
extern "C" audio_object* create_audio_device_object(const char*, const char*, const char*) { return nullptr; }

namespace speech {
namespace {

// pcaudiolib's own function, behind the definition above, for playing.
audio_object* CreateSystemDevice(const char* application, const char* description) {
    using Create = audio_object* (*)(const char*, const char*, const char*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "create_audio_device_object"));
    return create != nullptr ? create(nullptr, application, description) : nullptr;
}

// Whether there is anything to play on: a PulseAudio (or PipeWire) server, or
// a sound card's playback device. Without either, opening would only fill the
// terminal with the sound library's complaints before it fails.
bool SoundSystemPresent() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (std::getenv("PULSE_SERVER") != nullptr) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        if (fs::exists(fs::path(runtime) / "pulse" / "native", error)) return true;
    }
    for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcm") && name.ends_with('p')) return true;  // pcmC0D0p: a playback device
    }
    return false;
}

class SystemAudioOutput : public AudioOutput {
public:
    ~SystemAudioOutput() override {
        Close();
        if (device_ != nullptr) audio_object_destroy(device_);
    }

    std::optional<std::string> Open(int sampleRate) override {
        if (!SoundSystemPresent()) return "this machine has no sound device and no sound server";
        if (device_ == nullptr) device_ = CreateSystemDevice("Zifferlinge", "Zahlw\xC3\xB6rter");
        if (device_ == nullptr) return "no sound system was found";
        const int error = audio_object_open(
            device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<std::uint32_t>(sampleRate), 1);
        if (error != 0) return audio_object_strerror(device_, error);
        open_ = true;
        stopped_ = false;
        return std::nullopt;
    }

    bool Write(const std::int16_t* samples, std::size_t count) override {
        if (!open_ || stopped_) return false;
        return audio_object_write(device_, samples, count * sizeof *samples) == 0 && !stopped_;
    }

    void Drain() override {
        if (open_ && !stopped_) audio_object_drain(device_);
    }

    void Stop() override {
        stopped_ = true;
        if (open_) audio_object_flush(device_);
    }

    void Close() override {
        if (!open_) return;
        audio_object_close(device_);
        open_ = false;
    }

private:
    audio_object* device_ = nullptr;
    std::atomic<bool> open_ = false;
    std::atomic<bool> stopped_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSystemAudioOutput() { return std::make_unique<SystemAudioOutput>(); }

}  // namespace speech
