// The audio clock: device callbacks at given times → positions heard in between.
#include "platform/backend/sdl/audio_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace hh {
namespace {

// 480-frame buffers at 48 kHz: one buffer is 10 ms, which keeps the numbers readable.
constexpr double kRate = 48000;
constexpr int kBuffer = 480;
constexpr double kMs = kRate / 1000;  // frames per millisecond

// One step: a callback asking for `frames` at `t`, or (frames == 0) a reading at `t` that must
// lie within [lo, hi].
struct Step {
  double t;
  std::int64_t frames;
  double lo = 0, hi = 0;
};
Step callback(double t, std::int64_t frames = kBuffer) {
  return {t, frames};
}
Step heard(double t, double frames) {
  return {t, 0, frames, frames};
}
Step heardWithin(double t, double lo, double hi) {
  return {t, 0, lo, hi};
}

struct Case {
  std::string name;
  double extraLatencyMs;
  std::vector<Step> steps;
};

// Callbacks every `period` seconds from `t0`, each followed by a reading just before the next.
std::vector<Step> regular(int count, double period, double t0 = 0) {
  std::vector<Step> s;
  for (int i = 0; i < count; ++i) {
    s.push_back(callback(t0 + i * period));
    s.push_back(heardWithin(t0 + (i + 0.999) * period, 0, std::numeric_limits<double>::max()));
  }
  return s;
}

std::vector<Step> concat(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Case> cases() {
  const double inf = std::numeric_limits<double>::max();
  return {
      {"nothing heard before the first callback", 0, {heard(0.5, 0), callback(1), heard(1, 0)}},
      {"steady callbacks interpolate and trail by one buffer",
       0,
       {callback(0.00), heard(0.005, 0),  // the first buffer is still in the device
        callback(0.01), heard(0.015, 240), callback(0.02), heard(0.025, 720)}},
      {"configured latency comes on top of the buffer",
       5,
       {callback(0.00), callback(0.01), callback(0.02), heard(0.025, 720 - 5 * kMs)}},
      {"a stalled device holds the position at what was delivered",
       0,
       {callback(0.00), callback(0.01), heard(0.05, 960 - kBuffer), heard(5.0, 960 - kBuffer),
        callback(5.0), heard(5.005, 960 - kBuffer + 240)}},
      // After 20 ms of steady play the device takes a big block at once (it refilled a queue).
      {"more than 100 ms off: jumps onto the device's position",
       0,
       {callback(0.00), callback(0.01), callback(0.02), callback(0.021, 200 * kMs), callback(0.022),
        heard(0.022, 3 * kBuffer + 200 * kMs - kBuffer)}},
      {"less than 100 ms off: moves only part of the way",
       0,
       {callback(0.00), callback(0.01), callback(0.02), callback(0.021, 80 * kMs), callback(0.022),
        // free-running it would have heard about 14 ms, the device says 100 ms
        heardWithin(0.022, 16 * kMs, 98 * kMs)}},
      {"a device faster than the clock is followed closely", 0,
       concat(regular(200, 0.0098),
              // right at a callback: within 1 ms of what the device has taken
              {callback(200 * 0.0098),
               heardWithin(200 * 0.0098, 200 * kBuffer - kBuffer - kMs, 200 * kBuffer - kBuffer)})},
      {"a device slower than the clock never runs ahead", 0,
       concat(regular(200, 0.0102), {callback(200 * 0.0102), heard(200 * 0.0102, 199 * kBuffer)})},
      {"a reading later than the next callback's time is not taken back",
       0,
       {callback(0.00), callback(0.01), heard(0.018, 384),
        callback(0.015),  // stamped before the reading: the estimate falls behind it
        heard(0.016, 384), heardWithin(0.03, 385, inf)}},
  };
}

TEST(AudioClockTest, PositionsFollowTheCallbacks) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    AudioClock clock({kRate, kBuffer, c.extraLatencyMs});
    double previous = 0;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      if (s.frames > 0) {
        clock.onCallback(s.t, s.frames);
        continue;
      }
      SCOPED_TRACE("reading " + std::to_string(i) + " at t=" + std::to_string(s.t));
      double h = clock.heardFrames(s.t);
      EXPECT_GE(h, s.lo - 1e-6);
      EXPECT_LE(h, s.hi + 1e-6);
      // Whatever the case: never back, never past what was delivered less the latency.
      EXPECT_GE(h, previous);
      EXPECT_LE(h, std::max(0.0, clock.delivered() - clock.latencyFrames()) + 1e-6);
      previous = h;
    }
  }
}

TEST(AudioClockTest, LatencyIsAtLeastOneBuffer) {
  EXPECT_DOUBLE_EQ(AudioClock({kRate, 1024, 0}).latencyFrames(), 1024);
  EXPECT_DOUBLE_EQ(AudioClock({kRate, 1024, 20}).latencyFrames(), 1024 + 20 * kMs);
  EXPECT_DOUBLE_EQ(AudioClock({kRate, 1024, -50}).latencyFrames(), 1024);  // never less
}

}  // namespace
}  // namespace hh
