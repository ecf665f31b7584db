// Rate conversion of mono samples by windowed-sinc interpolation (espeak-ng's 22050 Hz to the
// recordings' 48 kHz).
#pragma once

#include <vector>

namespace hh {

std::vector<float> resample(const std::vector<float>& input, int fromRate, int toRate);

}  // namespace hh
