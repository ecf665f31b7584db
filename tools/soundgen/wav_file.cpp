/*
 * Builds the whole WAV image in memory: a 44-byte header, then the clamped samples as
 * little-endian 16-bit integers.
 */
#include "tools/soundgen/wav_file.h"

#include <algorithm>
#include <cmath>

namespace hh {
namespace {

void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void tag(std::vector<std::uint8_t>& out, const char (&t)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& stereo) {
  // A stereo frame takes 4 bytes; the halving drops an unpaired last sample, as the loop below
  // does, so header and data agree.
  const auto dataBytes = static_cast<std::uint32_t>(stereo.size() / 2 * 4);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  tag(out, "RIFF");
  // The RIFF size counts what follows this field: 36 more header bytes plus the data.
  put(out, 36 + dataBytes, 4);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 2, 2);
  put(out, 48000, 4);
  put(out, 48000 * 4, 4);
  put(out, 4, 2);
  put(out, 16, 2);
  tag(out, "data");
  put(out, dataBytes, 4);
  const std::size_t samples = stereo.size() / 2 * 2;
  for (std::size_t i = 0; i < samples; ++i) {
    const float v = std::clamp(stereo[i], -1.0f, 1.0f);
    // The unsigned cast keeps the two's complement bits: -1.0 becomes -32767, stored as 0x8001.
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
  }
  return out;
}

}  // namespace hh
