/*
 * Checks that the same Ogg Vorbis bytes behave consistently when decoded whole, opened as an
 * effect or streamed. Good input is encoded on the spot from sines; most bad input is made by
 * cutting or patching those bytes, with pageStarts finding the pages to hit. readAll drains a
 * sound through a reader, so that streamed output can be compared with the whole decode sample by
 * sample. Random data comes from fixed seeds, which keeps failures repeatable. The last test
 * covers sounds built directly from PCM samples.
 */
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

#include "ogg_encode.h"
#include "platform/audio/sound.h"

namespace hh {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes halfSecondSine(int rate, int channels) {
  return test::encodeOgg(test::sine(rate, channels, 0.5, 440, 0.5f), channels, rate);
}

// Byte offsets of the pages of an Ogg file.
std::vector<std::size_t> pageStarts(const Bytes& b) {
  std::vector<std::size_t> starts;
  // Only the fixed 27-byte header is bounds-checked, so callers must pass complete, well-formed
  // pages.
  for (std::size_t pos = 0; pos + 27 <= b.size();) {
    starts.push_back(pos);
    // The last header byte counts the segment sizes that follow, and those sizes add up to the
    // body. Two segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
    std::size_t size = 27 + b[pos + 26];
    for (std::size_t i = 0; i < b[pos + 26]; ++i) size += b[pos + 27 + i];
    pos += size;
  }
  return starts;
}

// Reads a whole sound through a fresh reader, `chunk` frames at a time.
std::vector<float> readAll(const Sound& s, int chunk) {
  auto r = s.openReader();
  std::vector<float> out;
  // Readers deliver two floats per frame, even for a mono source.
  std::vector<float> buf(2 * chunk);
  while (true) {
    const int n = r->read(buf.data(), chunk);
    out.insert(out.end(), buf.begin(), buf.begin() + 2 * n);
    // A short read marks the end. 4800 frames in chunks of 1000 take four full reads and one of
    // 800; an exact multiple needs a further read that returns 0.
    if (n < chunk) break;
  }
  EXPECT_TRUE(r->finished());
  return out;
}

struct OggFormat {
  int rate;
  int channels;
};

class AudioOggDecode : public ::testing::TestWithParam<OggFormat> {};

TEST_P(AudioOggDecode, DecodesWholeAndStreamedAlike) {
  const auto [rate, channels] = GetParam();
  const Bytes bytes = halfSecondSine(rate, channels);

  std::string error;
  SoundPtr whole = Sound::fromOgg("beep", bytes, &error);
  ASSERT_NE(whole, nullptr) << error;
  EXPECT_EQ(whole->name, "beep");
  // Half a second is 500 ms whatever the source rate; the tolerance leaves room for rounding to
  // whole frames.
  EXPECT_NEAR(whole->durationMs, 500, 2);
  ASSERT_EQ(whole->samples()->size(), static_cast<std::size_t>(2 * whole->frames));

  // Compared with the same sine at 48 kHz, leaving out the codec's ramp at either end.
  const std::vector<float> want = test::sine(Sound::sampleRate, 2, 0.5, 440, 0.5f);
  const std::vector<float>& got = *whole->samples();
  double err = 0;
  int n = 0;
  // Skips 960 frames, 20 ms at 48 kHz, at each end. The factor 2 turns frames into indexes of
  // interleaved samples, and n counts samples, not frames.
  for (std::size_t i = 2 * 960; i + 2 * 960 < std::min(got.size(), want.size()); ++i, ++n) {
    err += (got[i] - want[i]) * (got[i] - want[i]);
  }
  // This is the root mean square error. A sine of amplitude 0.5 has an RMS of about 0.35, so 0.02
  // allows roughly 6 percent.
  EXPECT_LT(std::sqrt(err / n), 0.02) << "decoded samples do not follow the sine";
  // A mono source must arrive as two bit-identical channels, hence the exact comparison.
  if (channels == 1) {
    for (std::size_t i = 0; i < got.size(); i += 2) ASSERT_EQ(got[i], got[i + 1]) << i;
  }

  // An effect: its length read from the pages, its samples decoded when first asked for.
  SoundPtr effect = Sound::effectOgg("beep", bytes, &error);
  ASSERT_NE(effect, nullptr) << error;
  EXPECT_FALSE(effect->streamed());
  EXPECT_EQ(effect->frames, whole->frames);
  EXPECT_EQ(*effect->samples(), got);
  // Compares the pointers, not the contents: both calls must hand out the same buffer.
  EXPECT_EQ(effect->samples(), effect->samples()) << "decoded once, then kept";

  SoundPtr stream = Sound::streamOgg("beep", std::make_shared<const Bytes>(bytes), &error);
  ASSERT_NE(stream, nullptr) << error;
  EXPECT_TRUE(stream->streamed());
  EXPECT_EQ(stream->samples(), nullptr);
  EXPECT_EQ(stream->frames, whole->frames);
  EXPECT_DOUBLE_EQ(stream->durationMs, whole->durationMs);
  // Different read sizes move the boundaries between reads, and the output must not depend on
  // where they fall.
  for (int chunk : {777, 4096, 5000}) {
    const std::vector<float> streamed = readAll(*stream, chunk);
    ASSERT_EQ(streamed.size(), got.size()) << "chunk " << chunk;
    float worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
      worst = std::max(worst, std::fabs(streamed[i] - got[i]));
    EXPECT_LE(worst, 1e-6f) << "chunk " << chunk;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioOggDecode,
                         ::testing::Values(OggFormat{48000, 2}, OggFormat{44100, 1},
                                           OggFormat{22050, 2}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in such a
                           // name, for example 44100Hz1ch.
                           return std::to_string(info.param.rate) + "Hz" +
                                  std::to_string(info.param.channels) + "ch";
                         });

// A well-formed Ogg stream whose one packet is not Vorbis.
Bytes oggOfGarbage() {
  ogg_stream_state os;
  ogg_stream_init(&os, 7);
  unsigned char data[64] = "definitely not a vorbis identification header";
  ogg_packet p{};
  p.packet = data;
  p.bytes = sizeof data;
  // The only packet both begins and ends the stream, so the framing is complete and just the
  // content is wrong.
  p.b_o_s = 1;
  p.e_o_s = 1;
  ogg_stream_packetin(&os, &p);
  Bytes out;
  ogg_page og;
  // Flushing forces out a page that is not yet full. The page points into memory owned by the
  // stream state, so its bytes are copied before ogg_stream_clear.
  while (ogg_stream_flush(&os, &og)) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  }
  ogg_stream_clear(&os);
  return out;
}

TEST(AudioOggMalformed, RejectedWithAReason) {
  const Bytes good = halfSecondSine(48000, 2);
  Bytes random(4096);
  std::mt19937 rng(1);
  for (auto& b : random) b = static_cast<std::uint8_t>(rng());

  struct Case {
    const char* label;
    Bytes bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "no data"},
      {"random bytes", random, "not an Ogg stream"},
      {"cut in the middle", Bytes(good.begin(), good.begin() + good.size() / 2), "cut off"},
      {"last byte missing", Bytes(good.begin(), good.end() - 1), "cut off"},
      {"last page missing", Bytes(good.begin(), good.begin() + pageStarts(good).back()),
       "end-of-stream"},
      {"trailing garbage",
       [&] {
         Bytes b = good;
         b.insert(b.end(), {1, 2, 3, 4, 5});
         return b;
       }(),
       "garbage"},
      {"not vorbis", oggOfGarbage(), "not Vorbis"},
      {"three channels", test::encodeOgg(test::sine(48000, 3, 0.1, 440, 0.5f), 3, 48000),
       "channel count"},
  };
  // All three ways of opening must refuse the input for the same reason. The error is cleared in
  // between, so that an old message cannot satisfy the next check.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Sound::fromOgg("x", c.bytes, &error), nullptr) << c.label;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    error.clear();
    EXPECT_EQ(Sound::effectOgg("x", c.bytes, &error), nullptr) << c.label;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    error.clear();
    EXPECT_EQ(Sound::streamOgg("x", std::make_shared<const Bytes>(c.bytes), &error), nullptr)
        << c.label;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
  }
  std::string error;
  EXPECT_EQ(Sound::streamOgg("x", nullptr, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

// An effect's length comes from its last page's granule position without decoding, so a
// forged one is refused before it is converted to 48 kHz (at any source rate, where the
// conversion would overflow) or allocated.
TEST(AudioOggMalformed, AnEffectClaimingAnAbsurdLengthIsRefused) {
  for (int rate : {22050, 44100, 48000}) {
    for (std::uint64_t granule : {std::uint64_t{1} << 40, std::uint64_t{1} << 62}) {
      SCOPED_TRACE(std::to_string(rate) + " Hz, granule " + std::to_string(granule));
      Bytes bytes = halfSecondSine(rate, 2);
      const std::size_t last = pageStarts(bytes).back();
      // The granule position is 8 bytes, little-endian, at offset 6 of the page header. For 1 <<
      // 40 only the byte at i = 5 becomes 1, which claims about 265 days at 48 kHz.
      for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = std::uint8_t(granule >> (8 * i));
      std::string error;
      EXPECT_EQ(Sound::effectOgg("x", bytes, &error), nullptr);
      EXPECT_NE(error.find("implausible length"), std::string::npos) << error;
    }
  }
}

// Damage inside the audio passes the page check; decoding whole notices it, an effect plays
// silence where it cannot decode and lasts its full length, and a streamed playback just
// plays what it can.
TEST(AudioOggMalformed, DamagedAudioData) {
  Bytes bytes = test::encodeOgg(test::sine(48000, 2, 3.0, 440, 0.5f), 2, 48000);
  // Inside the body of an audio page in the middle, well past the headers.
  const std::vector<std::size_t> pages = pageStarts(bytes);
  // With at least five pages the index below stays in range: 5 / 2 + 1 = 3, while the last page is
  // 4.
  ASSERT_GE(pages.size(), 5u);
  const std::size_t page = pages[pages.size() / 2 + 1];
  const std::size_t body = page + 27 + bytes[page + 26];
  // XOR with a non-zero value is certain to change each of the 16 bytes. Header and segment table
  // stay as they were, so the page layout still adds up.
  for (std::size_t i = body + 10; i < body + 26; ++i) bytes[i] ^= 0x5a;

  std::string error;
  EXPECT_EQ(Sound::fromOgg("x", bytes, &error), nullptr);
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;

  SoundPtr effect = Sound::effectOgg("x", bytes, &error);
  ASSERT_NE(effect, nullptr) << error;
  // The effect must keep its full length despite the damage, whereas the stream below may lose
  // frames and gets only an upper bound.
  EXPECT_EQ(readAll(*effect, 1000).size(), static_cast<std::size_t>(2 * effect->frames));

  SoundPtr stream = Sound::streamOgg("x", std::make_shared<const Bytes>(bytes), &error);
  ASSERT_NE(stream, nullptr) << error;
  const std::vector<float> got = readAll(*stream, 1000);
  EXPECT_LE(got.size(), static_cast<std::size_t>(2 * stream->frames));
}

// Random cuts and byte changes never crash, and every refusal says why.
TEST(AudioOggMalformed, MutationsNeverCrash) {
  const Bytes good = halfSecondSine(44100, 1);
  std::mt19937 rng(42);
  for (int round = 0; round < 300; ++round) {
    Bytes b = good;
    // Every third round is also truncated, possibly to nothing; the empty check in the loop below
    // then prevents a modulo by zero.
    if (round % 3 == 0) b.resize(rng() % b.size());
    const int flips = 1 + static_cast<int>(rng() % 8);
    for (int f = 0; f < flips && !b.empty(); ++f)
      b[rng() % b.size()] = static_cast<std::uint8_t>(rng());

    std::string error;
    // A mutation may leave the data decodable, so success is accepted too; only a refusal without
    // a reason fails.
    if (!Sound::fromOgg("x", b, &error)) {
      EXPECT_FALSE(error.empty()) << round;
    }
    error.clear();
    if (SoundPtr e = Sound::effectOgg("x", b, &error)) {
      const std::vector<float> all = readAll(*e, 4096);
      EXPECT_EQ(all.size(), static_cast<std::size_t>(2 * e->frames)) << round;
      for (float v : all) ASSERT_TRUE(std::isfinite(v)) << round;
    } else {
      EXPECT_FALSE(error.empty()) << round;
    }
    error.clear();
    SoundPtr s = Sound::streamOgg("x", std::make_shared<const Bytes>(b), &error);
    if (!s) {
      EXPECT_FALSE(error.empty()) << round;
      continue;
    }
    const std::vector<float> got = readAll(*s, 4096);
    EXPECT_LE(got.size(), static_cast<std::size_t>(2 * s->frames)) << round;
    for (float v : got) ASSERT_TRUE(std::isfinite(v)) << round;
  }
}

TEST(AudioSoundFromPcm, ChecksItsSamples) {
  struct Case {
    std::vector<float> samples;
    double durationMs;  // < 0: rejected
    const char* reason;
  };
  // 2 * 4800 floats are 4800 stereo frames, or 100 ms at 48 kHz. No samples at all is valid and
  // lasts 0 ms. The reported sample number counts single floats from 0, so "sample 2" is the left
  // value of the second frame.
  const std::vector<Case> cases = {
      {std::vector<float>(2 * 4800, 0.25f), 100, ""},
      {{}, 0, ""},
      {{0.1f, 0.2f, 0.3f}, -1, "odd number"},
      {{0.1f, std::nanf(""), 0.3f, 0.4f}, -1, "sample 1"},
      {{0.1f, 0.2f, INFINITY, 0.4f}, -1, "sample 2"},
  };
  for (const Case& c : cases) {
    std::string error;
    SoundPtr s = Sound::fromPcm("p", c.samples, &error);
    if (c.durationMs < 0) {
      EXPECT_EQ(s, nullptr);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      continue;
    }
    ASSERT_NE(s, nullptr) << error;
    EXPECT_DOUBLE_EQ(s->durationMs, c.durationMs);
    // PCM input must come back through the reader bit for bit.
    EXPECT_EQ(readAll(*s, 1000), c.samples);
  }
}

}  // namespace
}  // namespace hh
