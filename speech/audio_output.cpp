#include "audio_output.h"

#include <pcaudiolib/audio.h>

#include <atomic>

namespace speech {
namespace {

class SystemAudioOutput : public AudioOutput {
public:
    ~SystemAudioOutput() override {
        Close();
        if (device_ != nullptr) audio_object_destroy(device_);
    }

    std::optional<std::string> Open(int sampleRate) override {
        if (device_ == nullptr) device_ = create_audio_device_object(nullptr, "Zifferlinge", "Zahlw\xC3\xB6rter");
        if (device_ == nullptr) return "no sound system was found";
        const int error = audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<std::uint32_t>(sampleRate), 1);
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
