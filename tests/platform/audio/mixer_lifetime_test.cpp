/*
 * Destroys the mixer or the loop while a sound plays and checks that the channel still held stays
 * usable, with its position kept and no completion. Each test runs on both clocks, and playQuarter
 * brings either to 250 ms.
 */
#include <gtest/gtest.h>

#include "mixer_fixture.h"

namespace hh {
namespace {

using Strings = std::vector<std::string>;

class AudioMixerLifetime : public test::MixerFixture,
                           public ::testing::WithParamInterface<Mixer::Clock> {
 protected:
  // Plays a 1 s sound and lets a quarter of it go by.
  ChannelPtr playQuarter(Loop& l, Mixer& m) {
    ChannelPtr ch = m.play(test::silence("s", 1000));
    ch->setOnComplete([this] { ++completions; });
    if (GetParam() == Mixer::Clock::virtualTime) {
      l.advanceTo(0.25);
    } else {
      // On the device clock only mixing moves playback: 12000 frames are a quarter second at 48
      // kHz.
      std::vector<float> out(2 * 12000);
      m.mix(out.data(), 12000);
    }
    return ch;
  }
  int completions = 0;
};

TEST_P(AudioMixerLifetime, MixerGoingFirstEndsItsChannelsQuietly) {
  auto mixer = std::make_unique<Mixer>(loop, GetParam());
  ChannelPtr ch = playQuarter(loop, *mixer);
  mixer.reset();

  EXPECT_FALSE(ch->playing());
  EXPECT_NEAR(ch->position(), 250, 1e-6);
  // The channel has ended, so this adds no "stop" event.
  ch->stop();
  loop.advanceTo(5);
  EXPECT_NEAR(ch->position(), 250, 1e-6);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(texts(), (Strings{"sound s 1"}));
}

TEST_P(AudioMixerLifetime, LoopGoingFirstCrashesNothing) {
  auto ownLoop = std::make_unique<Loop>();
  clockLoop = ownLoop.get();
  Mixer mixer(*ownLoop, GetParam());
  ChannelPtr ch = playQuarter(*ownLoop, mixer);
  EXPECT_NEAR(ch->position(), 250, 1e-6);  // the last position read is the one that stays
  // Cleared before the loop goes, as the trace clock reads through this pointer and falls back to
  // -1 on null.
  clockLoop = nullptr;
  ownLoop.reset();

  // On virtual time the loop would have brought the end, so losing it ends the channel.
  if (GetParam() == Mixer::Clock::virtualTime) {
    EXPECT_FALSE(ch->playing()) << "its end can no longer come";
    EXPECT_EQ(mixer.playingCount(), 0u);
  }
  EXPECT_NEAR(ch->position(), 250, 1e-6);
  ch->stop();
  EXPECT_NEAR(ch->position(), 250, 1e-6);
  EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AudioMixerLifetime,
                         ::testing::Values(Mixer::Clock::virtualTime, Mixer::Clock::device),
                         [](const auto& info) {
                           return info.param == Mixer::Clock::device ? "device" : "virtualTime";
                         });

}  // namespace
}  // namespace hh
