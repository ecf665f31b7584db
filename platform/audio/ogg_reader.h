// Decodes Ogg Vorbis from bytes in memory, block by block, converted to 48 kHz stereo.
// Each playback of a streamed sound owns one; loading a sound whole runs one to the end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/resampler.h"
#include "platform/audio/shared_bytes.h"
#include "platform/audio/sound.h"

namespace hh {

class OggReader final : public SoundReader {
 public:
  using Bytes = SharedBytes;

  // Checks the pages and the Vorbis headers and finds the length from the last granule
  // position. Null, with the reason in `error`, for data it cannot play.
  static std::unique_ptr<OggReader> open(Bytes bytes, std::string& error);
  ~OggReader() override;
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  int read(float* out, int frames) override;
  bool finished() const override { return done_ >= frames_; }

  int sourceRate() const { return rate_; }
  std::int64_t frames() const { return frames_; }  // at 48 kHz
  // Set when the decoder skipped damaged data or stopped on an error.
  bool damaged() const { return damaged_; }

  // The source rates a reader converts from; whether a length in source frames is one an
  // asset can have (a forged last granule position can claim up to 2^63 samples); and a
  // plausible length in source frames at 48 kHz.
  static bool supportedRate(int rate);
  static bool plausibleLength(std::int64_t sourceFrames, int rate);
  static std::int64_t framesAt48k(std::int64_t sourceFrames, int rate);

  // Reads at most this many frames from the decoder at once.
  static constexpr int block = 4096;

 private:
  struct Source {
    Bytes bytes;
    std::size_t pos = 0;
  };
  struct Decoder;

  OggReader() = default;
  int decode(float* out, int frames);  // source rate, stereo; 0 at the end

  Source src_;
  std::unique_ptr<Decoder> dec_;
  int rate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t done_ = 0;
  bool eof_ = false;
  bool damaged_ = false;
  std::optional<Resampler> resampler_;  // only when the source is not at 48 kHz
};

}  // namespace hh
