/*
 * Decodes Vorbis through libvorbisfile from bytes in memory and delivers stereo floats at 48 kHz.
 * Opening turns unusable data away step by step, pages first, and fixes the frame count that later
 * reads run up to. A read takes samples straight from the decoder or, when the source rate
 * differs, through the resampler, which pulls from the decoder and keeps unused source frames
 * between calls. Position, length and end are state of the reader, so each reader makes a single
 * pass from the start.
 */
#include "platform/audio/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/audio/ogg_pages.h"

namespace hh {

struct OggReader::Decoder {
  OggVorbis_File vf;
};

namespace {

constexpr int minRate = 8000;
constexpr int maxRate = 192000;
// A bound against a forged last granule position: no asset is anywhere near this long.
constexpr std::int64_t maxSeconds = 6 * 60 * 60;
// Consecutive damaged stretches after which the rest of a stream is given up.
constexpr int maxHoles = 64;

std::string openError(int rc) {
  switch (rc) {
    case OV_EREAD:
      return "read error in the Ogg data";
    case OV_ENOTVORBIS:
      return "not Vorbis audio";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "bad Vorbis header";
    case OV_EFAULT:
      return "Vorbis decoder fault";
    default:
      return "cannot open the Vorbis stream (error " + std::to_string(rc) + ")";
  }
}

// A NaN or infinity would spread through the resampler's cubic into neighbouring output frames, so
// it is turned into silence first.
float finiteOrZero(float v) {
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

std::unique_ptr<OggReader> OggReader::open(Bytes bytes, std::string& error) {
  if (!checkOggPages(bytes.span(), error)) return nullptr;

  std::unique_ptr<OggReader> r(new OggReader());
  r->src_.bytes = std::move(bytes);

  // The decoder reads the bytes in memory through these; seeking lets it find the last
  // granule position without decoding.
  ov_callbacks cb{};
  cb.read_func = [](void* ptr, size_t size, size_t n, void* ds) -> size_t {
    auto* s = static_cast<Source*>(ds);
    if (size == 0) return 0;
    // pos stays at or below the size, so the subtraction cannot wrap. Only whole items are copied:
    // with 10 bytes left and items of 4, count is at most 2.
    const std::size_t count = std::min(n, (s->bytes.size() - s->pos) / size);
    if (count > 0) std::memcpy(ptr, s->bytes.data() + s->pos, count * size);
    s->pos += count * size;
    return count;
  };
  cb.seek_func = [](void* ds, ogg_int64_t offset, int whence) -> int {
    auto* s = static_cast<Source*>(ds);
    const auto size = static_cast<ogg_int64_t>(s->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
      base = static_cast<ogg_int64_t>(s->pos);
    } else if (whence == SEEK_END) {
      base = size;
    } else if (whence != SEEK_SET) {
      return -1;
    }
    // Checking before adding keeps base + offset from overflowing and pos within the buffer. With
    // 100 bytes and pos at 40, SEEK_CUR accepts offsets from -40 to 60.
    if (offset < -base || offset > size - base) return -1;
    s->pos = static_cast<std::size_t>(base + offset);
    return 0;
  };
  // The bytes belong to src_, so ov_clear has nothing to close.
  cb.close_func = nullptr;
  cb.tell_func = [](void* ds) -> long { return static_cast<long>(static_cast<Source*>(ds)->pos); };

  r->dec_ = std::make_unique<Decoder>();
  // libvorbisfile keeps the address of src_ for its callbacks, so the reader must not move in
  // memory while it is open.
  if (int rc = ov_open_callbacks(&r->src_, &r->dec_->vf, nullptr, 0, cb); rc < 0) {
    r->dec_.reset();  // a failed open has already released the decoder's state
    error = openError(rc);
    return nullptr;
  }
  OggVorbis_File* vf = &r->dec_->vf;
  // From here on an early return destroys the reader with dec_ set, and the destructor clears the
  // decoder. Having a single stream means the rate and channel count read below hold to its end.
  if (!ov_seekable(vf) || ov_streams(vf) != 1) {
    error = "expected one seekable Vorbis stream";
    return nullptr;
  }
  const vorbis_info* vi = ov_info(vf, -1);
  if (!vi || vi->channels < 1 || vi->channels > 2) {
    error = "unsupported channel count " + std::to_string(vi ? vi->channels : 0) +
            " (mono or stereo only)";
    return nullptr;
  }
  // Clamping before the narrowing to int keeps a huge rate from wrapping into the supported range;
  // anything above the maximum becomes 192001 and fails.
  if (!supportedRate(static_cast<int>(std::clamp<long>(vi->rate, 0, maxRate + 1)))) {
    error = "unsupported sample rate " + std::to_string(vi->rate) + " Hz";
    return nullptr;
  }
  r->rate_ = static_cast<int>(vi->rate);
  r->channels_ = vi->channels;
  const ogg_int64_t total = ov_pcm_total(vf, -1);
  if (total < 0) {
    error = "cannot find the stream's length (no valid last granule position)";
    return nullptr;
  }
  // The bound also keeps the multiplication by 48000 in framesAt48k well inside 64 bits.
  if (!plausibleLength(total, r->rate_)) {
    error = "implausible length of " + std::to_string(total / r->rate_) + " s";
    return nullptr;
  }
  r->frames_ = framesAt48k(total, r->rate_);
  if (r->rate_ != Sound::sampleRate) r->resampler_.emplace(r->rate_);
  return r;
}

bool OggReader::supportedRate(int rate) {
  return rate >= minRate && rate <= maxRate;
}

bool OggReader::plausibleLength(std::int64_t sourceFrames, int rate) {
  return sourceFrames <= maxSeconds * rate;
}

// Conversion rounds up: 1 frame at 44100 Hz gives (48000 + 44099) / 44100 = 2 frames.
std::int64_t OggReader::framesAt48k(std::int64_t sourceFrames, int rate) {
  return rate == Sound::sampleRate ? sourceFrames : Resampler::outFrames(sourceFrames, rate);
}

OggReader::~OggReader() {
  if (dec_) ov_clear(&dec_->vf);
}

int OggReader::read(float* out, int frames) {
  const std::int64_t want = std::min<std::int64_t>(std::max(frames, 0), frames_ - done_);
  auto pull = [this](float* o, int n) { return decode(o, n); };
  std::int64_t got = 0;
  // The source may return fewer frames than asked without being at its end, so only a result of 0
  // or less stops the loop. A request for 10000 frames starts by asking for 4096.
  while (got < want) {
    const int n = static_cast<int>(std::min<std::int64_t>(want - got, block));
    float* dst = out + 2 * got;
    const int r = resampler_ ? resampler_->read(pull, dst, n) : decode(dst, n);
    if (r <= 0) break;
    got += r;
  }
  done_ += got;
  // Without this, finished() would stay false for a stream that was cut off.
  if (got < want) frames_ = done_;  // the data ended before the declared length
  return static_cast<int>(got);
}

int OggReader::decode(float* out, int frames) {
  if (frames <= 0) return 0;
  int holes = 0;
  while (!eof_) {
    float** pcm = nullptr;
    int link = 0;
    const long n = ov_read_float(&dec_->vf, &pcm, std::min(frames, block), &link);
    // A hole is an interruption that decoding can continue after, so the loop tries again. The
    // 65th in one call sets eof_, which ends the loop with 0.
    if (n == OV_HOLE) {
      damaged_ = true;
      if (++holes > maxHoles) eof_ = true;
      continue;
    }
    const vorbis_info* vi = n > 0 ? ov_info(&dec_->vf, -1) : nullptr;
    if (!vi || vi->channels < 1) {
      damaged_ = n != 0;  // 0 is the regular end
      eof_ = true;
      break;
    }
    const bool stereo = vi->channels > 1;
    for (long i = 0; i < n; ++i) {
      // The library returns one array per channel; they are interleaved here, and mono goes to
      // both sides.
      const float l = finiteOrZero(pcm[0][i]);
      out[2 * i] = l;
      out[2 * i + 1] = stereo ? finiteOrZero(pcm[1][i]) : l;
    }
    return static_cast<int>(n);
  }
  return 0;
}

}  // namespace hh
