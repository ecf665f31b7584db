// Level measures and gain helpers on float sample buffers (mono, or interleaved stereo).
#pragma once

#include <cstddef>
#include <vector>

namespace hh {

double dbToGain(double db);
double gainToDb(double gain);

double peakLevel(const std::vector<float>& x);

// RMS over the sounding part: 10 ms blocks within `rangeDb` of the loudest block, so that
// silences and tails do not count. 0 for silence.
double activeRms(const std::vector<float>& x, int channels, int rate, double rangeDb = 30);

void scaleBy(std::vector<float>& x, float gain);
// Holds interleaved audio's peaks at or under `ceiling` without clipping them: the gain glides
// down over the 1.5 ms before a peak and back up over about 50 ms after it. Audio that stays
// under the ceiling is left as it is.
void limitPeaks(std::vector<float>& x, int channels, int rate, double ceiling);
// dst += gain * src, over the shorter of the two.
void addScaled(std::vector<float>& dst, const std::vector<float>& src, float gain);
// Interleaved stereo from mono, centred.
std::vector<float> monoToStereo(const std::vector<float>& mono);
// Linear fades over the first and last frames of interleaved audio.
void fadeEnds(std::vector<float>& x, int channels, std::size_t inFrames, std::size_t outFrames);

}  // namespace hh
