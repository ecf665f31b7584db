/*
 * Checks the Ogg Vorbis encoder by decoding its output again with the game's own Sound::fromOgg.
 * Equal input has to give equal bytes, the decoded length has to match to the frame, and the
 * decoded wave has to stay close to the original. Samples outside the normal range and the effect
 * of the quality setting are tested separately.
 */
#include "tools/oggenc/ogg_encode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/sound.h"

namespace hh {
namespace {

std::vector<float> chirp(std::size_t frames) {
  std::vector<float> x(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / 48000;
    // The phase is (300 + 400t)t, so the pitch heard is its slope, 300 + 800t: 300 Hz at the start
    // and 1100 Hz after one second. The right channel holds a steady 523 Hz, so swapped channels
    // would show up in the comparison.
    x[2 * i] = static_cast<float>(0.4 * std::sin(2 * 3.14159265 * (300 + 400 * t) * t));
    x[2 * i + 1] = static_cast<float>(0.3 * std::sin(2 * 3.14159265 * 523 * t));
  }
  return x;
}

TEST(OggEncode, SameSamplesGiveSameBytesAndDecodeToTheSameLength) {
  // A single frame and a length that is no round number test that the end of the stream is cut
  // exactly, without padding left over.
  for (std::size_t frames : {1u, 1000u, 48000u + 17u, 3u * 48000u}) {
    const std::vector<float> x = chirp(frames);
    const std::vector<std::uint8_t> a = encodeOggVorbis(x, 0.3f);
    const std::vector<std::uint8_t> b = encodeOggVorbis(x, 0.3f);
    ASSERT_FALSE(a.empty()) << frames;
    EXPECT_EQ(a, b) << frames << " frames";
    std::string error;
    SoundPtr s = Sound::fromOgg("test", a, &error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->frames, static_cast<std::int64_t>(frames));
    // The two short signals are checked for length only.
    if (frames < 48000) continue;
    // And it sounds like what went in.
    double err = 0, sig = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      err += std::pow((*s->samples())[i] - x[i], 2);
      sig += x[i] * x[i];
    }
    // The codec is lossy, so samples cannot be compared for equality. At -15 dB the energy of the
    // error is about 3% of the signal's.
    EXPECT_LT(10 * std::log10(err / sig), -15) << frames;
  }
}

TEST(OggEncode, ClipsOutOfRangeSamples) {
  std::vector<float> x = chirp(4800);
  // The channels now peak at about 1.6 and 1.2, both beyond full scale.
  for (float& v : x) v *= 4;
  std::string error;
  SoundPtr s = Sound::fromOgg("loud", encodeOggVorbis(x, 0.3f), &error);
  ASSERT_NE(s, nullptr) << error;
  float peak = 0;
  for (float v : *s->samples()) peak = std::max(peak, std::abs(v));
  // A clipped wave can overshoot 1 a little after lossy coding, hence the slack. The left channel
  // at its unclipped 1.6 would still fail.
  EXPECT_LT(peak, 1.3f);
}

TEST(OggEncode, QualityChangesTheSize) {
  const std::vector<float> x = chirp(48000);
  EXPECT_LT(encodeOggVorbis(x, 0.0f).size(), encodeOggVorbis(x, 0.8f).size());
}

}  // namespace
}  // namespace hh
