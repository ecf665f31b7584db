// The effect recipes of assets/sounds/effects.json: name -> how to make the sound.
//
//   "bell":  {"kind": "notes", "instrument": "tubular_bells", "bpm": 140,
//             "notes": [[76, 1], [[72, 79], 2, 90]]}   // key (or keys), beats, velocity
//   "drum":  {"kind": "drums", "bpm": 200, "notes": [[60, 1], [61, 0.5]]}   // GM drum keys
//   "hello": {"kind": "voice", "text": "hello!", "voice": "bright", "pitch": 70, "rate": 150}
//   "swish": {"kind": "noise", "shape": "whoosh", "duration": 0.6, "from": 300, "to": 3000}
//   "toot":  {"kind": "mix", "parts": [{"kind": "noise", "shape": "steam_whistle"},
//             {"at": 0.8, "gain": -3, "kind": "noise", "shape": "chuff"}]}
//
// Every kind also takes "max" (seconds, default 2) and "band" ([low, high] Hz, to sound through
// a megaphone or a telephone). A key of 0 is a rest. Voices are the files in
// tools/soundgen/voices ("bright", "deep", "gruff"). The parts of a mix are recipes
// of the other kinds, each brought to one loudness, then started "at" seconds in and turned
// "gain" dB up or down.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/espeak_engine.h"
#include "tools/soundgen/noise_synth.h"

namespace hh {

struct RecipeNote {
  std::vector<int> keys;  // empty: a rest
  double beats = 1;
  int velocity = 100;
};

struct NotesRecipe {
  int program = 0;     // GM program, 0-based
  bool drums = false;  // keys are GM percussion
  double bpm = 120;
  double gate = 0.9;  // how much of each note's beats it sounds
  double tail = 0.8;  // seconds after the last note, for it to ring out
  std::vector<RecipeNote> notes;
};

struct VoiceRecipe {
  std::string text;
  SpeechSettings speech;
};

enum class EffectKind { notes, voice, noise, mix };

struct EffectRecipe {
  std::string name;
  EffectKind kind = EffectKind::notes;
  double maxSeconds = 2.0;
  double bandLow = 0, bandHigh = 0;  // Hz; 0 leaves that side open
  NotesRecipe notes;
  VoiceRecipe voice;
  NoiseRecipe noise;
  std::vector<EffectRecipe> parts;  // a mix's sounds
  double at = 0, gainDb = 0;        // as a part of a mix: where it starts, how loud
};

// In name order; `error` names the recipe that is wrong.
bool parseEffectRecipes(const std::string& jsonText, std::vector<EffectRecipe>& out,
                        std::string& error);

}  // namespace hh
