// Ogg Vorbis encoding of 48 kHz stereo, byte for byte the same for the same samples (fixed
// stream serial number, no comments).
#pragma once

#include <cstdint>
#include <vector>

namespace hh {

// `quality` is libvorbisenc's VBR quality, -0.1..1 (0.3 is about 100 kbit/s for stereo).
// Samples beyond -1..1 are clipped.
std::vector<std::uint8_t> encodeOggVorbis(const std::vector<float>& stereo48k, float quality);

}  // namespace hh
