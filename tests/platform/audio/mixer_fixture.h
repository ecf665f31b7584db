// Shared by the mixer tests: a loop, the trace captured in short text form, and tiny sounds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace hh::test {

struct Event {
  std::string text;  // "sound beep 1", "done 1", "stop 2", "stopall"
  double t;
};

class MixerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    trace::setClock([this] { return clockLoop ? clockLoop->now() : -1.0; });
    trace::setSink([this](const trace::Json& e) {
      std::string s = e["ev"];
      if (e.contains("asset")) s += " " + e["asset"].get<std::string>();
      if (e.contains("ch")) s += " " + std::to_string(e["ch"].get<int>());
      events.push_back({s, e["t"].get<double>()});
    });
  }
  void TearDown() override {
    trace::setSink({});
    trace::setClock({});
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.text);
    return out;
  }

  Loop loop;
  Loop* clockLoop = &loop;
  std::vector<Event> events;
};

// A stereo sound holding (left, right) in every frame.
inline SoundPtr constant(const std::string& name, int frames, float left, float right) {
  std::vector<float> pcm;
  for (int i = 0; i < frames; ++i) pcm.insert(pcm.end(), {left, right});
  return Sound::fromPcm(name, std::move(pcm));
}

inline SoundPtr silence(const std::string& name, double ms) {
  return constant(name, static_cast<int>(ms * Sound::sampleRate / 1000), 0, 0);
}

}  // namespace hh::test
