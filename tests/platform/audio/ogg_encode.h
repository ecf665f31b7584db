// Test helpers: sample generators and an Ogg Vorbis encoder for decoding tests.
#pragma once

#include <cstdint>
#include <vector>

namespace hh::test {

// Interleaved samples of a sine, `channels` wide, at `rate`.
std::vector<float> sine(int rate, int channels, double seconds, double hz, float amplitude);

// Encodes interleaved samples as one Ogg Vorbis stream (deterministic for equal input).
std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int rate);

}  // namespace hh::test
