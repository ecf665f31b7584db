// What a FluidSynth pass plays: channel set-ups and note events placed on 48 kHz frames.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace hh {

constexpr int renderRate = 48000;
constexpr int drumChannel = 9;

inline std::int64_t toFrame(double seconds) {
  return std::llround(seconds * renderRate);
}
inline double toSeconds(std::int64_t frame) {
  return static_cast<double>(frame) / renderRate;
}

struct ChannelSetup {
  int channel = 0;
  int program = 0;   // General MIDI program, 0-based; ignored on the drum channel
  int volume = 100;  // controller 7
  int pan = 64;      // controller 10
  int reverb = 40;   // controller 91
};

struct NoteEvent {
  std::int64_t start = 0, end = 0;  // frames; the note sounds from start until end
  int channel = 0;
  int key = 60;
  int velocity = 100;
};

struct Score {
  std::vector<ChannelSetup> channels;
  std::vector<NoteEvent> notes;
};

}  // namespace hh
