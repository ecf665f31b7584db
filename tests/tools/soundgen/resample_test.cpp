/*
 * Checks that changing the sample rate leaves the sound as it was: same duration, pitch and level,
 * going up as well as down. A tone too high for the target rate has to vanish instead of turning
 * into another one.
 */
#include "tools/soundgen/resample.h"

#include <gtest/gtest.h>

#include "tests/tools/soundgen/signals.h"
#include "tools/soundgen/pitch_track.h"

namespace hh {
namespace {

struct RateCase {
  int from, to;
};

TEST(Resample, KeepsPitchLevelAndDuration) {
  for (RateCase r : {RateCase{22050, 48000}, RateCase{44100, 48000}, RateCase{48000, 22050}}) {
    const std::vector<float> in = test::voicedTone(300, 0.5, r.from);
    const std::vector<float> out = resample(in, r.from, r.to);
    // Rounding to whole samples may cost up to two samples at the output rate.
    EXPECT_NEAR(static_cast<double>(out.size()) / r.to, 0.5, 2.0 / r.to) << r.from << "->" << r.to;
    const std::size_t n = out.size();
    // Pitch and level are taken from the middle half, where the ends of the signal have no
    // influence.
    const double f = estimateF0(out.data() + n / 4, n / 2, r.to, 80, 1200);
    EXPECT_NEAR(f, 300, 1.0) << r.from << "->" << r.to;
    EXPECT_NEAR(test::rmsOf(out, n / 4, 3 * n / 4),
                test::rmsOf(in, in.size() / 4, 3 * in.size() / 4), 0.01)
        << r.from << "->" << r.to;
  }
}

TEST(Resample, FiltersWhatTheLowerRateCannotHold) {
  // 15 kHz fits 48 kHz but not 22050 Hz.
  std::vector<float> in(48000);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 15000 * i / 48000.0));
  const std::vector<float> out = resample(in, 48000, 22050);
  // At 22050 Hz nothing above 11025 Hz can be held. Unfiltered, the tone would fold down to 22050
  // - 15000 = 7050 Hz and keep its RMS of about 0.35. The first and last 1000 samples are left out
  // because the cut ends of the tone spread over all frequencies.
  EXPECT_LT(test::rmsOf(out, 1000, out.size() - 1000), 0.01);
}

}  // namespace
}  // namespace hh
