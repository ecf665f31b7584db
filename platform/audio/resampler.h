// Streaming rate conversion of interleaved stereo to 48 kHz by cubic (Catmull-Rom)
// interpolation. Good enough for speech and music made at 44.1 kHz; downsampling does not
// filter, so sources far above 48 kHz may alias.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hh {

class Resampler {
 public:
  static constexpr int outRate = 48000;

  explicit Resampler(int srcRate) : srcRate_(srcRate) {}

  // Output frames for a source of `srcFrames` frames: every output instant before its end.
  static std::int64_t outFrames(std::int64_t srcFrames, int srcRate) {
    return (srcFrames * outRate + srcRate - 1) / srcRate;
  }

  // Writes up to `frames` output frames, pulling source frames with `pull(float* out, int
  // frames) -> int` (0 at the end). Fewer frames only once the source has ended.
  template <class Pull>
  int read(Pull&& pull, float* out, int frames) {
    int done = 0;
    while (done < frames) {
      std::int64_t num = next_ * srcRate_;
      std::int64_t idx = num / outRate;
      float t = static_cast<float>(num % outRate) / outRate;
      while (!eof_ && end() < idx + 3) fill(pull);
      if (idx >= end()) break;
      for (int c = 0; c < 2; ++c) {
        float p0 = at(idx - 1, c), p1 = at(idx, c), p2 = at(idx + 1, c), p3 = at(idx + 2, c);
        out[2 * done + c] =
            p1 +
            0.5f * t *
                (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
      }
      ++done;
      ++next_;
      compact(idx - 1);
    }
    return done;
  }

 private:
  static constexpr int block = 1024;

  std::int64_t end() const { return base_ + static_cast<std::int64_t>(buf_.size() / 2); }

  // Source sample, holding the first and last frames beyond the ends.
  float at(std::int64_t i, int c) const {
    i = std::clamp(i, base_, end() - 1);
    return buf_[static_cast<std::size_t>(2 * (i - base_) + c)];
  }

  template <class Pull>
  void fill(Pull& pull) {
    std::size_t old = buf_.size();
    buf_.resize(old + 2 * block);
    int got = pull(buf_.data() + old, block);
    buf_.resize(old + 2 * static_cast<std::size_t>(std::max(got, 0)));
    if (got <= 0) eof_ = true;
  }

  // Drops frames before `keep` once enough have piled up, so the buffer stays small.
  void compact(std::int64_t keep) {
    std::int64_t drop = keep - base_;
    if (drop < 4 * block) return;
    buf_.erase(buf_.begin(), buf_.begin() + 2 * drop);
    base_ += drop;
  }

  int srcRate_;
  std::vector<float> buf_;  // source frames from index base_ on
  std::int64_t base_ = 0;
  std::int64_t next_ = 0;  // index of the next output frame
  bool eof_ = false;
};

}  // namespace hh
