// 16-bit mono PCM audio as a RIFF WAVE file.
#pragma once

#include <string>

#include "synthesizer.h"

namespace speech {

// The whole file: the 44-byte header and the samples, little-endian.
std::string WavBytes(const Audio& audio);

}  // namespace speech
