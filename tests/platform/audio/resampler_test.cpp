#include "platform/audio/resampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/limiter.h"

namespace hh {
namespace {

TEST(AudioResampler, OutputLengthCoversTheSource) {
  struct Case {
    std::int64_t src;
    int rate;
    std::int64_t out;
  };
  for (const Case& c : std::vector<Case>{
           {48000, 48000, 48000}, {44100, 44100, 48000}, {1, 22050, 3}, {0, 44100, 0}}) {
    EXPECT_EQ(Resampler::outFrames(c.src, c.rate), c.out) << c.src << " @ " << c.rate;
  }
}

// Cubic interpolation reproduces a straight line exactly, so a ramp shows whether output
// frame j samples the source at j * srcRate / 48000, across odd pull and read sizes.
TEST(AudioResampler, SamplesTheSourceAtTheRightInstants) {
  for (int rate : {44100, 32000, 96000}) {
    const int total = rate / 4;
    int pulled = 0;
    auto pull = [&](float* out, int frames) {
      const int n = std::min({frames, 7, total - pulled});
      for (int i = 0; i < n; ++i, ++pulled) {
        out[2 * i] = static_cast<float>(pulled);
        out[2 * i + 1] = -static_cast<float>(pulled);
      }
      return n;
    };
    Resampler r(rate);
    std::vector<float> out;
    float buf[2 * 100];
    while (int n = r.read(pull, buf, 100)) out.insert(out.end(), buf, buf + 2 * n);

    ASSERT_EQ(static_cast<std::int64_t>(out.size() / 2), Resampler::outFrames(total, rate));
    for (std::size_t j = 0; j < out.size() / 2; ++j) {
      const double at = static_cast<double>(j) * rate / Resampler::outRate;
      if (at < 1 || at > total - 3) continue;  // the ends hold the edge frames
      ASSERT_NEAR(out[2 * j], at, 1e-2) << rate << " frame " << j;
      ASSERT_NEAR(out[2 * j + 1], -at, 1e-2) << rate << " frame " << j;
    }
  }
}

TEST(AudioLimiter, TransparentWhenQuietBoundedWhenLoud) {
  float previous = -2;
  for (float x = -40; x <= 40; x += 0.001f) {
    const float y = softLimit(x);
    ASSERT_LE(std::fabs(y), 1.0f) << x;
    ASSERT_GE(y, previous) << "not monotonic at " << x;
    ASSERT_EQ(softLimit(-x), -y) << x;
    if (std::fabs(x) <= limiterKnee) {
      ASSERT_EQ(y, x);
    }
    previous = y;
  }
  // No step at the knee, and loud input comes out near full scale.
  EXPECT_NEAR(softLimit(limiterKnee + 1e-4f), limiterKnee + 1e-4f, 1e-5f);
  EXPECT_GT(softLimit(3.0f), 0.99f);
}

}  // namespace
}  // namespace hh
