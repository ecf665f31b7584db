/*
 * Synthesizes sine waves and encodes them in memory, which gives decoding tests known input
 * without audio files.
 */
#include "tests/platform/audio/ogg_encode.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/oggenc/ogg_encode.h"

namespace hh::test {

std::vector<float> sine(int rate, int channels, double seconds, double hz, float amplitude) {
  // Rounding keeps an inexact product on the intended frame: 0.1 s at 48000 Hz gives 4800.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  std::vector<float> out(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = v;
  }
  return out;
}

std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int rate) {
  std::vector<std::uint8_t> bytes = encodeOggVorbis(interleaved, channels, rate, 0.6f);
  // Throwing stops a test here, before an empty buffer can pass for encoded input.
  if (bytes.empty()) throw std::runtime_error("the Ogg Vorbis encoder refused the format");
  return bytes;
}

}  // namespace hh::test
