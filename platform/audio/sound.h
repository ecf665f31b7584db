// A sound asset: immutable once made and shared by every playback of it. Audio is always
// 48 kHz interleaved stereo float; other rates and mono are converted when the sound is made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hh {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

// One playback's source of samples. Used by the mixer on the audio thread only.
class SoundReader {
 public:
  virtual ~SoundReader() = default;
  // Writes up to `frames` stereo frames; fewer only when the sound has ended.
  virtual int read(float* out, int frames) = 0;
  // True once every frame has been read.
  virtual bool finished() const = 0;
};

class Sound {
 public:
  static constexpr int sampleRate = 48000;
  static constexpr int channels = 2;

  std::string name;         // the asset name, as the trace reports it
  std::int64_t frames = 0;  // length in stereo frames at 48 kHz
  double durationMs = 0;

  // Decoded samples, interleaved stereo; null for a streamed sound.
  std::shared_ptr<const std::vector<float>> pcm;
  // The encoded Ogg Vorbis bytes of a streamed sound; null for one held as samples.
  std::shared_ptr<const std::vector<std::uint8_t>> encoded;

  // Each factory returns null and, when `error` is given, says what is wrong, for data it
  // cannot use. None of them throws or crashes on malformed input.

  // 48 kHz interleaved stereo samples (an odd count or a non-finite sample is an error).
  static SoundPtr fromPcm(std::string name, std::vector<float> interleavedStereo,
                          std::string* error = nullptr);
  // Ogg Vorbis, decoded whole at load: for effect sounds.
  static SoundPtr fromOgg(std::string name, std::vector<std::uint8_t> bytes,
                          std::string* error = nullptr);
  // Ogg Vorbis kept encoded: each playback decodes ahead in small blocks. For recordings.
  // The length comes from the stream's last granule position, without decoding.
  static SoundPtr streamOgg(std::string name,
                            std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                            std::string* error = nullptr);

  bool streamed() const { return encoded != nullptr; }

  // A new reader positioned at the start; each playback has its own. The reader keeps what
  // it reads from alive, so it may outlive this Sound.
  std::unique_ptr<SoundReader> openReader() const;

  static double framesToMs(std::int64_t frames) { return frames * 1000.0 / sampleRate; }
};

}  // namespace hh
