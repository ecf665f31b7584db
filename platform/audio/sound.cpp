#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/ogg_reader.h"

namespace hh {
namespace {

// Sounds decoded whole at load are effects and short tracks; anything longer than this is
// meant to be streamed (and a forged length must not make us allocate gigabytes).
constexpr std::int64_t maxLoadFrames = std::int64_t{Sound::sampleRate} * 60 * 10;

class PcmReader final : public SoundReader {
 public:
  explicit PcmReader(std::shared_ptr<const std::vector<float>> pcm) : pcm_(std::move(pcm)) {}

  int read(float* out, int frames) override {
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
  s->pcm = std::make_shared<const std::vector<float>>(std::move(samples));
  return s;
}

SoundPtr Sound::fromOgg(std::string name, std::vector<std::uint8_t> bytes, std::string* error) {
  std::string why;
  auto reader =
      OggReader::open(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), why);
  if (!reader) return fail(error, why);
  const std::int64_t declared = reader->frames();
  if (declared > maxLoadFrames) {
    return fail(error, "too long to decode at load (" + std::to_string(declared / sampleRate) +
                           " s); stream it instead");
  }
  // Grown as decoding goes, so a forged length in a tiny file costs nothing.
  std::vector<float> pcm;
  std::int64_t got = 0;
  while (got < declared) {
    const int n = static_cast<int>(std::min<std::int64_t>(declared - got, OggReader::block));
    pcm.resize(static_cast<std::size_t>(2 * (got + n)));
    const int r = reader->read(pcm.data() + 2 * got, n);
    got += r;
    if (r < n) break;
  }
  if (reader->damaged()) {
    return fail(error,
                "damaged Vorbis data (decoding failed near frame " + std::to_string(got) + ")");
  }
  if (got < declared) {
    return fail(error, "audio ends at frame " + std::to_string(got) + " of the declared " +
                           std::to_string(declared) + " (cut off or damaged)");
  }
  pcm.resize(static_cast<std::size_t>(2 * got));
  auto s = make(std::move(name), got);
  s->pcm = std::make_shared<const std::vector<float>>(std::move(pcm));
  return s;
}

SoundPtr Sound::streamOgg(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                          std::string* error) {
  std::string why;
  auto reader = OggReader::open(bytes, why);
  if (!reader) return fail(error, why);
  auto s = make(std::move(name), reader->frames());
  s->encoded = std::move(bytes);
  return s;
}

std::unique_ptr<SoundReader> Sound::openReader() const {
  if (encoded) {
    std::string ignored;
    // The bytes were checked when the sound was made, so this only fails on a broken build.
    if (auto r = OggReader::open(encoded, ignored)) return r;
  }
  static const auto empty = std::make_shared<const std::vector<float>>();
  return std::make_unique<PcmReader>(pcm ? pcm : empty);
}

}  // namespace hh
