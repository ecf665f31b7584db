// 16-bit WAV files of 48 kHz stereo, for listening to what the generator made.
#pragma once

#include <cstdint>
#include <vector>

namespace hh {

std::vector<std::uint8_t> encodeWav(const std::vector<float>& stereo48k);

}  // namespace hh
