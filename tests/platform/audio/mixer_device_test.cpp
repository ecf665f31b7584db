/*
 * Checks the mixer on the device clock, where playback moves by the frames mix() writes and not by
 * the loop's time. The tests call mix() themselves in place of the audio callback, then deliver(),
 * which lets the loop run what the audio side posted. Positions and delivered frame counts change
 * with mix(), while playing(), completion handlers and "done" events wait for deliver(), so the
 * two steps are checked apart. Only the last test mixes on a second thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <thread>

#include "mixer_fixture.h"
#include "ogg_encode.h"
#include "platform/audio/limiter.h"

namespace hh {
namespace {

using Strings = std::vector<std::string>;

// The expected output for a sum of channel samples. The limiter works on the total, so channels
// have to be added before the call: 0.1 and 0.15 give mixed(0.25), not two limited values added
// up.
float mixed(float sum) {
  return softLimit(sum * mixGain);
}

class AudioDeviceMixer : public test::MixerFixture {
 protected:
  // Runs the audio callback from the test thread.
  std::vector<float> mix(int frames) {
    // Two floats per frame, left then right. The odd fill value exposes frames that mix() fails to
    // write, which zeros would pass off as silence.
    std::vector<float> out(2 * frames, 123.0f);
    mixer.mix(out.data(), frames);
    return out;
  }
  // Delivers what the audio side posted to the loop.
  void deliver() { loop.advanceTo(loop.now()); }

  // Belongs to the derived fixture, so it is destroyed before the base's loop, which it was built
  // on.
  Mixer mixer{loop, Mixer::Clock::device};
};

TEST_F(AudioDeviceMixer, SumsPlayingChannelsAndEndsEachOnItsOwn) {
  ChannelPtr a = mixer.play(test::constant("a", 100, 0.1f, 0.2f));
  ChannelPtr b = mixer.play(test::constant("b", 60, 0.15f, -0.05f));
  int doneA = 0, doneB = 0;
  a->setOnComplete([&] { ++doneA; });
  b->setOnComplete([&] { ++doneB; });

  // Sound b ends inside this block. Up to frame 59 the left side is 0.1 + 0.15 = 0.25 and the
  // right 0.2 - 0.05 = 0.15; from frame 60 on only a is heard.
  std::vector<float> out = mix(80);
  for (int i = 0; i < 80; ++i) {
    const bool both = i < 60;
    ASSERT_FLOAT_EQ(out[2 * i], mixed(both ? 0.25f : 0.1f)) << i;
    ASSERT_FLOAT_EQ(out[2 * i + 1], mixed(both ? 0.15f : 0.2f)) << i;
  }
  EXPECT_EQ(a->framesDelivered(), 80);
  EXPECT_EQ(b->framesDelivered(), 60);
  // At 48 kHz a millisecond is 48 frames, so 80 frames are about 1.67 ms.
  EXPECT_DOUBLE_EQ(a->position(), 80 / 48.0);
  EXPECT_DOUBLE_EQ(b->position(), 60 / 48.0);
  EXPECT_TRUE(b->playing()) << "the end is reported on the loop, not in the callback";

  deliver();
  EXPECT_FALSE(b->playing());
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(texts(), (Strings{"sound a 1", "sound b 2", "done 2"}));

  out = mix(80);
  // Sound a has 100 - 80 = 20 frames left, then the block is exact silence.
  for (int i = 0; i < 80; ++i) ASSERT_FLOAT_EQ(out[2 * i], i < 20 ? mixed(0.1f) : 0.0f) << i;
  deliver();
  EXPECT_EQ(doneA, 1);
  EXPECT_DOUBLE_EQ(a->position(), a->durationMs);
  EXPECT_EQ(mixer.playingCount(), 0u);
  EXPECT_EQ(texts().back(), "done 1");
}

TEST_F(AudioDeviceMixer, ManyLoudOverlapsStayWithinFullScale) {
  std::vector<float> square;
  // The left side is a square wave of period 8, four frames up and four down; the right side stays
  // at 1. The 32 copies sum to 32 times full scale before the gain.
  for (int i = 0; i < 256; ++i) square.insert(square.end(), {i % 8 < 4 ? 1.0f : -1.0f, 1.0f});
  auto loud = Sound::fromPcm("loud", square);
  for (int i = 0; i < 32; ++i) mixer.play(loud);

  const std::vector<float> out = mix(256);
  float peak = 0;
  for (float v : out) {
    ASSERT_LE(std::fabs(v), 1.0f);
    peak = std::max(peak, std::fabs(v));
  }
  // Rules out a mixer that stays in range by simply turning everything down.
  EXPECT_GT(peak, 0.99f);
  // Index 8 is the left sample of frame 4, the first one of the low half.
  EXPECT_EQ(out[0], -out[8]) << "the limiter keeps the waveform's symmetry";
}

// Stopping before the end, and after the last frames went out but before the loop heard of
// the end: either way the playback goes quiet and never completes.
TEST_F(AudioDeviceMixer, StopSilencesFromTheNextMixAndNeverCompletes) {
  // 4800 frames are cut off early. 64 frames are used up by the first mix, so their end is already
  // posted when stop() comes, and the stop must win over it.
  for (int frames : {4800, 64}) {
    events.clear();
    ChannelPtr ch = mixer.play(test::constant("tone", frames, 0.3f, 0.3f));
    int completions = 0;
    ch->setOnComplete([&] { ++completions; });

    EXPECT_FLOAT_EQ(mix(64)[0], mixed(0.3f));
    ch->stop();
    EXPECT_DOUBLE_EQ(ch->position(), 64 / 48.0);
    // 64 frames of exact silence, 128 floats, even before the loop has run again.
    EXPECT_EQ(mix(64), std::vector<float>(128, 0.0f)) << frames;
    deliver();

    EXPECT_EQ(completions, 0) << frames;
    EXPECT_EQ(ch->framesDelivered(), 64);
    EXPECT_DOUBLE_EQ(ch->position(), 64 / 48.0);
    // The mixer is shared by both rounds and its ids go on, so the expected text takes the id from
    // the channel.
    EXPECT_EQ(texts(),
              (Strings{"sound tone " + std::to_string(ch->id), "stop " + std::to_string(ch->id)}))
        << frames;
  }
}

TEST_F(AudioDeviceMixer, LongBuffersAndLateStartsKeepEachPlaybacksOwnFrames) {
  std::vector<float> ramp;
  // Each frame has its own value and the sides have opposite signs, so a skipped or repeated frame
  // or swapped sides would show.
  for (int i = 0; i < 12000; ++i) ramp.insert(ramp.end(), {0.5f * i / 12000, -0.5f * i / 12000});
  auto rampSound = Sound::fromPcm("ramp", ramp);

  ChannelPtr first = mixer.play(rampSound);
  std::vector<float> out = mix(10000);  // more than one decode block
  for (int i = 0; i < 10000; ++i) ASSERT_FLOAT_EQ(out[2 * i + 1], mixed(ramp[2 * i + 1])) << i;

  ChannelPtr late = mixer.play(rampSound);
  out = mix(100);
  for (int i = 0; i < 100; ++i) {
    // The first playback goes on at frame 10000 while the late one starts at 0. For i = 0 the left
    // sum is 0.5 * 10000 / 12000 + 0, about 0.417.
    ASSERT_FLOAT_EQ(out[2 * i], mixed(ramp[2 * (10000 + i)] + ramp[2 * i])) << i;
  }
  EXPECT_EQ(first->framesDelivered(), 10100);
  EXPECT_EQ(late->framesDelivered(), 100);
}

TEST_F(AudioDeviceMixer, StreamedRecordingPlaysLikeTheDecodedOne) {
  // Encoded at 44100 Hz, below the mixer's rate, so the streamed path must convert the rate with
  // the same result as decoding whole.
  const auto bytes = test::encodeOgg(test::sine(44100, 2, 0.5, 330, 0.5f), 2, 44100);
  SoundPtr whole = Sound::fromOgg("rec", bytes);
  SoundPtr stream =
      Sound::streamOgg("rec", std::make_shared<const std::vector<std::uint8_t>>(bytes));
  ASSERT_TRUE(whole && stream);

  ChannelPtr ch = mixer.play(stream);
  std::vector<float> got;
  // Goes at least 1024 floats, or 512 frames, past the end to see that silence follows the last
  // sample.
  while (got.size() < whole->samples()->size() + 1024) {
    const std::vector<float> out = mix(512);
    got.insert(got.end(), out.begin(), out.end());
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    const float want = i < whole->samples()->size() ? mixed((*whole->samples())[i]) : 0.0f;
    ASSERT_NEAR(got[i], want, 1e-6) << i;
  }
  deliver();
  EXPECT_FALSE(ch->playing());
  EXPECT_DOUBLE_EQ(ch->position(), stream->durationMs);
  EXPECT_EQ(texts(), (Strings{"sound rec 1", "done 1"}));
}

// The music volume scales the streamed recordings, the effects volume the sounds held as
// samples, each by its percentage squared, and a change reaches sounds already playing.
TEST_F(AudioDeviceMixer, VolumesSetTheLevelsOfRecordingsAndEffectsApart) {
  const auto bytes = test::encodeOgg(test::sine(48000, 2, 0.5, 220, 0.4f), 2, 48000);
  SoundPtr reference = Sound::fromOgg("rec", bytes);  // the recording's samples, decoded whole
  SoundPtr recording =
      Sound::streamOgg("rec", std::make_shared<const std::vector<std::uint8_t>>(bytes));
  ASSERT_TRUE(reference && recording);
  SoundPtr effect = test::constant("fx", 48000, 0.2f, -0.1f);
  // Holding the samples here keeps the reference rec valid for the whole test.
  const auto decoded = reference->samples();
  const std::vector<float>& rec = *decoded;

  struct Case {
    int music, effects;
    float musicGain, effectsGain;
  };
  // 30 percent gives 0.3 * 0.3 = 0.09 and 80 percent 0.64. Out of range values are clamped before
  // squaring: -20 counts as 0 and 250 as 100.
  const Case cases[] = {
      {100, 100, 1, 1}, {50, 100, 0.25f, 1},    {100, 50, 1, 0.25f}, {0, 100, 0, 1},
      {100, 0, 1, 0},   {30, 80, 0.09f, 0.64f}, {-20, 250, 0, 1},  // clamped
  };
  constexpr int kFrames = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.effects));
    // A new mixer for each case starts both sounds at frame 0, so out[2 * i] lines up with rec[2 *
    // i].
    Mixer m(loop, Mixer::Clock::device);
    m.setVolumes(c.music, c.effects);
    m.play(recording);
    m.play(effect);
    std::vector<float> out(2 * kFrames);
    m.mix(out.data(), kFrames);
    double recLevel = 0, outLevel = 0;
    for (int i = 0; i < kFrames; ++i) {
      ASSERT_NEAR(out[2 * i], mixed(c.musicGain * rec[2 * i] + c.effectsGain * 0.2f), 1e-5) << i;
      ASSERT_NEAR(out[2 * i + 1], mixed(c.musicGain * rec[2 * i + 1] - c.effectsGain * 0.1f), 1e-5)
          << i;
      recLevel += rec[2 * i] * rec[2 * i];
      outLevel += out[2 * i] * out[2 * i];
    }
    // With the effect silent, the root of the energy ratio is the overall gain on the recording.
    // It comes out near mixGain because the limiter hardly changes so quiet a signal.
    if (c.effectsGain == 0) {
      EXPECT_NEAR(std::sqrt(outLevel / recLevel), mixGain * c.musicGain, 0.01) << "music alone";
    }
  }

  Mixer m(loop, Mixer::Clock::device);
  m.play(recording);
  m.play(effect);
  std::vector<float> out(2 * 100);
  m.mix(out.data(), 100);
  // Both sounds run far longer than 200 frames, so the silence comes from the volumes and not from
  // an end.
  m.setVolumes(0, 0);
  m.mix(out.data(), 100);
  EXPECT_EQ(out, std::vector<float>(200, 0.0f)) << "silent from the next block on";
}

TEST_F(AudioDeviceMixer, PositionSourceRefinesPlayingPositions) {
  ChannelPtr ch = mixer.play(test::silence("s", 100));
  // The source replaces the channel's own count, and its result is kept between 0 and the
  // duration. Before any mix it returns -5, read as 0; after 480 frames, which are 10 ms, it
  // returns 5.
  mixer.setPositionSource(
      [](const Channel& c) { return Sound::framesToMs(c.framesDelivered()) - 5; });
  EXPECT_EQ(ch->position(), 0) << "clamped at the start";
  mix(480);
  EXPECT_DOUBLE_EQ(ch->position(), 5);
  mixer.setPositionSource([](const Channel&) { return 1e9; });
  EXPECT_DOUBLE_EQ(ch->position(), 100) << "clamped at the end";
  // An empty function brings back the position counted from delivered frames.
  mixer.setPositionSource({});
  EXPECT_DOUBLE_EQ(ch->position(), 10);
}

// The audio thread mixes while the loop thread starts and stops sounds and steps the loop:
// every playback ends exactly once, by a stop or by its end.
TEST_F(AudioDeviceMixer, MixingOnAnotherThreadWhileControlling) {
  auto s = test::constant("s", 300, 0.01f, 0.01f);
  std::atomic<bool> run{true};
  std::thread audio([&] {
    std::vector<float> out(2 * 128);
    while (run.load()) mixer.mix(out.data(), 128);
  });
  std::vector<ChannelPtr> chs;
  for (int i = 0; i < 300; ++i) {
    chs.push_back(mixer.play(s));
    // The target is an earlier playback, index 3 when i is 6, and may have ended already; such a
    // stop must not add a second end.
    if (i % 3 == 0) chs[i / 2]->stop();
    if (i % 50 == 0) mixer.stopAll();
    deliver();
  }
  run = false;
  audio.join();
  // The audio thread is joined, so this thread may mix. 512 frames outlast the 300 of the sound,
  // so whatever still plays ends here and is reported by the last deliver().
  std::vector<float> out(2 * 512);
  mixer.mix(out.data(), 512);
  deliver();

  EXPECT_EQ(mixer.playingCount(), 0u);
  std::map<std::string, int> ends;
  for (const auto& e : events) {
    // Both prefixes are five characters long, leaving the id. "stopall" has no space after "stop"
    // and is not counted.
    if (e.text.starts_with("stop ") || e.text.starts_with("done ")) ++ends[e.text.substr(5)];
  }
  ASSERT_EQ(ends.size(), chs.size());
  for (const auto& [id, count] : ends) EXPECT_EQ(count, 1) << "channel " << id;
}

}  // namespace
}  // namespace hh
