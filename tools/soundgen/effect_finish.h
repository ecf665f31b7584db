// Makes every effect sound alike in how it starts, ends and how loud it is: it starts at
// once, fades out without a click and sits at one loudness, under the singing.
#pragma once

#include <vector>

namespace hh {

// dBFS RMS over the sounding part: a little under the recordings (-17), loud enough to be
// heard over them when a child taps during the singing.
constexpr double effectRmsDb = -19;
constexpr double effectMaxSeconds = 2.0;  // unless a recipe asks for longer
constexpr double effectFadeSeconds = 0.04;

// Interleaved stereo, 48 kHz, in place.
void finishEffect(std::vector<float>& stereo, double maxSeconds);

}  // namespace hh
