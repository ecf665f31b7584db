// Ogg Vorbis encoding, byte for byte the same for the same samples (fixed stream serial
// number, no comments).
#pragma once

#include <cstdint>
#include <vector>

namespace hh {

// Interleaved samples of `channels` channels at `rate` Hz. `quality` is libvorbisenc's VBR
// quality, -0.1..1 (0.3 is about 100 kbit/s for stereo). Samples beyond -1..1 are clipped.
// Empty when the encoder refuses the format.
std::vector<std::uint8_t> encodeOggVorbis(const std::vector<float>& interleaved, int channels,
                                          int rate, float quality);

// 48 kHz stereo, as the generator renders everything.
inline std::vector<std::uint8_t> encodeOggVorbis(const std::vector<float>& stereo48k,
                                                 float quality) {
  return encodeOggVorbis(stereo48k, 2, 48000, quality);
}

}  // namespace hh
