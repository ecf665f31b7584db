/*
 * Builds sounds from samples or Ogg Vorbis and gives each playback its own reader. A sound is in
 * one of three states: samples present from the start, encoded bytes decoded on first use, or
 * encoded bytes that each reader decodes for itself. The once flag in the shared Decoded block
 * tells them apart: factories that need no later decoding use it up at once, so the decoding step
 * in samples() runs for effects alone. Whole decoding goes through one helper, whether at load or
 * on first use.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/ogg_pages.h"
#include "platform/audio/ogg_reader.h"

namespace hh {
namespace {

// Sounds decoded whole at load are effects and short tracks; anything longer than this is
// meant to be streamed (and a forged length must not make us allocate gigabytes).
constexpr std::int64_t maxLoadFrames = std::int64_t{Sound::sampleRate} * 60 * 10;

// Plays samples already in memory. It shares ownership of the vector, so it does not depend on the
// Sound staying alive.
class PcmReader final : public SoundReader {
 public:
  explicit PcmReader(std::shared_ptr<const std::vector<float>> pcm) : pcm_(std::move(pcm)) {}

  int read(float* out, int frames) override {
    // pos_ counts frames while the vector counts floats, hence the halving. pos_ never exceeds the
    // frame count, so the subtraction cannot wrap; a negative request reads nothing.
    const std::size_t n = std::min<std::size_t>(std::max(frames, 0), pcm_->size() / 2 - pos_);
    if (n > 0) std::memcpy(out, pcm_->data() + 2 * pos_, n * 2 * sizeof(float));
    pos_ += n;
    return static_cast<int>(n);
  }
  bool finished() const override { return pos_ * 2 >= pcm_->size(); }

 private:
  std::shared_ptr<const std::vector<float>> pcm_;
  std::size_t pos_ = 0;  // in frames
};

// Returns null so that a factory can report and leave in one statement; a caller that passed no
// error string just gets the null.
SoundPtr fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return nullptr;
}

std::shared_ptr<Sound> make(std::string name, std::int64_t frames) {
  auto s = std::make_shared<Sound>();
  s->name = std::move(name);
  s->frames = frames;
  s->durationMs = Sound::framesToMs(frames);
  return s;
}

// Decodes a whole stream. The buffer is sized for the declared length up front, unless that
// is out of all proportion to the bytes (a forged length in a tiny file), when it grows as
// decoding goes instead.
std::vector<float> decodeWhole(OggReader& reader, std::size_t encodedBytes, bool& damaged) {
  // Taken before the loop because read() lowers the reader's own frame count when the data ends
  // early.
  const std::int64_t declared = reader.frames();
  std::vector<float> pcm;
  // At most 64 frames are reserved per encoded byte. A 1000-byte file claiming 28800000 frames
  // reserves 128000 floats instead of 57600000.
  pcm.reserve(static_cast<std::size_t>(
      2 * std::min<std::int64_t>(declared, 64 * static_cast<std::int64_t>(encodedBytes))));
  std::int64_t got = 0;
  while (got < declared) {
    const int n = static_cast<int>(std::min<std::int64_t>(declared - got, OggReader::block));
    // The vector must have its full size before read() writes through the raw pointer; the resize
    // after the loop cuts off the part that was not filled.
    pcm.resize(static_cast<std::size_t>(2 * (got + n)));
    const int r = reader.read(pcm.data() + 2 * got, n);
    got += r;
    // A reader returns fewer frames than asked only at its end, so a short block is the last one.
    if (r < n) break;
  }
  pcm.resize(static_cast<std::size_t>(2 * got));
  damaged = reader.damaged();
  return pcm;
}

}  // namespace

SoundPtr Sound::fromPcm(std::string name, std::vector<float> samples, std::string* error) {
  if (samples.size() % 2 != 0) {
    return fail(error, "odd number of samples (" + std::to_string(samples.size()) +
                           ") for interleaved stereo");
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!std::isfinite(samples[i])) {
      return fail(error, "sample " + std::to_string(i) + " is not a finite number");
    }
  }
  auto s = make(std::move(name), static_cast<std::int64_t>(samples.size() / 2));
  s->decoded_->pcm = std::make_shared<const std::vector<float>>(std::move(samples));
  // Uses up the flag. Otherwise the first samples() call would try to decode the empty encoded
  // bytes and replace these samples with silence.
  std::call_once(s->decoded_->once, [] {});
  return s;
}

SoundPtr Sound::fromOgg(std::string name, SharedBytes bytes, std::string* error) {
  std::string why;
  // Passing a copy shares the bytes rather than duplicating them, and their size is still needed
  // below.
  auto reader = OggReader::open(bytes, why);
  if (!reader) return fail(error, why);
  // Kept from before decoding, since the reader's count shrinks to what was delivered and could
  // not reveal a short stream afterwards.
  const std::int64_t declared = reader->frames();
  if (declared > maxLoadFrames) {
    return fail(error, "too long to decode at load (" + std::to_string(declared / sampleRate) +
                           " s); stream it instead");
  }
  bool damaged = false;
  std::vector<float> pcm = decodeWhole(*reader, bytes.size(), damaged);
  const auto got = static_cast<std::int64_t>(pcm.size() / 2);
  if (damaged) {
    return fail(error,
                "damaged Vorbis data (decoding failed near frame " + std::to_string(got) + ")");
  }
  if (got < declared) {
    return fail(error, "audio ends at frame " + std::to_string(got) + " of the declared " +
                           std::to_string(declared) + " (cut off or damaged)");
  }
  return fromPcm(std::move(name), std::move(pcm));
}

SoundPtr Sound::effectOgg(std::string name, SharedBytes bytes, std::string* error) {
  std::string why;
  OggFacts facts;
  // The facts come from the pages alone and no decoder is opened here. The checks below repeat the
  // limits of OggReader::open, so the two must be changed together.
  if (!checkOggPages(bytes.span(), why, &facts)) return fail(error, why);
  if (facts.channels < 1 || facts.channels > 2) {
    return fail(error, "unsupported channel count " + std::to_string(facts.channels) +
                           " (mono or stereo only)");
  }
  // This has to come before the length checks, which divide by the rate.
  if (!OggReader::supportedRate(facts.rate)) {
    return fail(error, "unsupported sample rate " + std::to_string(facts.rate) + " Hz");
  }
  // plausibleLength tests only the upper bound, so a negative position must be turned away first.
  if (facts.lastGranule < 0) {
    return fail(error, "cannot find the stream's length (no valid last granule position)");
  }
  if (!OggReader::plausibleLength(facts.lastGranule, facts.rate)) {
    return fail(error,
                "implausible length of " + std::to_string(facts.lastGranule / facts.rate) + " s");
  }
  const std::int64_t frames = OggReader::framesAt48k(facts.lastGranule, facts.rate);
  if (frames > maxLoadFrames) {
    return fail(error, "too long to decode at load (" + std::to_string(frames / sampleRate) +
                           " s); stream it instead");
  }
  auto s = make(std::move(name), frames);
  s->encoded = std::move(bytes);
  return s;
}

SoundPtr Sound::streamOgg(std::string name, SharedBytes bytes, std::string* error) {
  std::string why;
  // This reader serves only to check the data and find the length; openReader() opens a fresh one
  // for each playback.
  auto reader = OggReader::open(bytes, why);
  if (!reader) return fail(error, why);
  auto s = make(std::move(name), reader->frames());
  s->encoded = std::move(bytes);
  s->stream_ = true;
  // With the flag used up and no samples stored, samples() returns null for a stream instead of
  // decoding it whole.
  std::call_once(s->decoded_->once, [] {});
  return s;
}

std::shared_ptr<const std::vector<float>> Sound::samples() const {
  // Concurrent first callers wait here until one of them has finished decoding. If decoding
  // throws, for lack of memory say, the flag stays unused and a later call tries again.
  std::call_once(decoded_->once, [this] {
    // An effect: decoded now, to exactly its declared length. Damage found only now plays as
    // silence where the audio could not be decoded.
    std::vector<float> pcm;
    std::string ignored;
    if (auto reader = OggReader::open(encoded, ignored)) {
      bool damaged = false;
      pcm = decodeWhole(*reader, encoded.size(), damaged);
    }
    // Fits the result to the length announced when the sound was made. With 48000 frames announced
    // and 30000 decoded, 18000 silent frames follow; if opening failed, the whole sound is
    // silence.
    pcm.resize(static_cast<std::size_t>(2 * frames), 0.0f);
    pcm.shrink_to_fit();
    decoded_->pcm = std::make_shared<const std::vector<float>>(std::move(pcm));
  });
  return decoded_->pcm;
}

std::unique_ptr<SoundReader> Sound::openReader() const {
  if (stream_) {
    std::string ignored;
    // The bytes were checked when the sound was made, so this only fails on a broken build.
    if (auto r = OggReader::open(encoded, ignored)) return r;
  }
  // Stands in for the null that samples() gives for a stream, so the caller still gets a reader,
  // one that is finished from the start.
  static const auto empty = std::make_shared<const std::vector<float>>();
  auto pcm = samples();
  return std::make_unique<PcmReader>(pcm ? pcm : empty);
}

}  // namespace hh
