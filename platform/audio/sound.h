// A sound asset: immutable once made and shared by every playback of it. Audio is always
// 48 kHz interleaved stereo float; other rates and mono are converted when the sound is made.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/shared_bytes.h"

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

  // The encoded Ogg Vorbis bytes of a streamed sound or of an effect not decoded yet; empty
  // for one made from samples.
  SharedBytes encoded;

  // Each factory returns null and, when `error` is given, says what is wrong, for data it
  // cannot use. None of them throws or crashes on malformed input.

  // 48 kHz interleaved stereo samples (an odd count or a non-finite sample is an error).
  static SoundPtr fromPcm(std::string name, std::vector<float> interleavedStereo,
                          std::string* error = nullptr);
  // Ogg Vorbis, decoded whole now (damage inside the audio is an error too).
  static SoundPtr fromOgg(std::string name, SharedBytes bytes, std::string* error = nullptr);
  // Ogg Vorbis for an effect: the pages, the identification header and the length are checked
  // now, from the pages alone; the audio is decoded whole the first time it is needed (into a
  // buffer of exactly its length) and kept. Audio found damaged then plays as silence of the
  // same length, so that a sound always lasts what it said it would.
  static SoundPtr effectOgg(std::string name, SharedBytes bytes, std::string* error = nullptr);
  // Ogg Vorbis kept encoded: each playback decodes ahead in small blocks. For recordings.
  // The length comes from the stream's last granule position, without decoding.
  static SoundPtr streamOgg(std::string name, SharedBytes bytes, std::string* error = nullptr);

  bool streamed() const { return stream_; }
  // Decoded samples, interleaved stereo; null for a streamed sound. An effect is decoded on
  // the first call, from any thread (once; later calls wait for it).
  std::shared_ptr<const std::vector<float>> samples() const;

  // A new reader positioned at the start; each playback has its own. The reader keeps what
  // it reads from alive, so it may outlive this Sound.
  std::unique_ptr<SoundReader> openReader() const;

  static double framesToMs(std::int64_t frames) { return frames * 1000.0 / sampleRate; }

 private:
  struct Decoded {
    std::once_flag once;
    std::shared_ptr<const std::vector<float>> pcm;
  };
  bool stream_ = false;
  std::shared_ptr<Decoded> decoded_ = std::make_shared<Decoded>();
};

}  // namespace hh
