// FluidSynth without an audio driver: the General-MIDI soundfont loaded once per process, and
// each score rendered by a fresh synth (reverb and chorus keep state that a reset does not
// clear, so a shared synth would make a render depend on the one before), counting frames
// between events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/soundgen/score.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_sfont_t;

namespace hh {

// The soundfont to use: $HH_SOUNDFONT, else the first MIT-licensed GM font installed.
std::string soundfontPath();

class FluidEngine {
 public:
  // The process's engine, made on first use; null with `error` when the soundfont is missing.
  static FluidEngine* shared(std::string& error);

  ~FluidEngine();
  FluidEngine(const FluidEngine&) = delete;
  FluidEngine& operator=(const FluidEngine&) = delete;

  // Plays `score` on a new synth and returns `frames` interleaved stereo frames.
  // Events take effect at the synth's next 64-frame block, so at most 1.3 ms late.
  std::vector<float> render(const Score& score, std::int64_t frames);

 private:
  FluidEngine() = default;
  bool load(const std::string& path, std::string& error);

  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* loader_ = nullptr;  // owns the soundfont
  _fluid_sfont_t* font_ = nullptr;
};

}  // namespace hh
