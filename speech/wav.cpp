/*
 * Builds a complete WAV file in memory: a fixed 44-byte header whose size fields come from the
 * sample count, then the samples, with every number written by one little-endian helper.
 */
#include "wav.h"

#include <cstdint>

namespace speech {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WavBytes(const Audio& audio) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBitsPerSample = 16;
    const auto rate = static_cast<std::uint32_t>(audio.SampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(audio.Samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out "RIFF" and this field, 8 bytes together: 100 samples make 200 data
    // bytes, so 236 is written here and the file has 244.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * kChannels * kBitsPerSample / 8, 4);  // bytes per second
    PutLittleEndian(out, kChannels * kBitsPerSample / 8, 2);         // bytes per frame
    PutLittleEndian(out, kBitsPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : audio.Samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace speech
