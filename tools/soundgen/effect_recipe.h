// The effect recipes of assets/sounds/effects.json: name -> how to make the sound.
//
//   "bell":  {"kind": "notes", "instrument": "tubular_bells", "bpm": 140,
//             "notes": [[76, 1], [[72, 79], 2, 90]]}   // key (or keys), beats, velocity
//   "drum":  {"kind": "drums", "bpm": 200, "notes": [[60, 1], [61, 0.5]]}   // GM drum keys
//   "hello": {"kind": "voice", "text": "hello!", "voice": "bright", "pitch": 70, "rate": 150}
//   "swish": {"kind": "noise", "shape": "whoosh", "duration": 0.6, "from": 300, "to": 3000}
//
// Every kind also takes "max" (seconds, default 2). A key of 0 is a rest. Voices are the files
// in tools/soundgen/voices ("bright", "deep", "gruff", "singer").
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

enum class EffectKind { notes, voice, noise };

struct EffectRecipe {
  std::string name;
  EffectKind kind = EffectKind::notes;
  double maxSeconds = 2.0;
  NotesRecipe notes;
  VoiceRecipe voice;
  NoiseRecipe noise;
};

// In name order; `error` names the recipe that is wrong.
bool parseEffectRecipes(const std::string& jsonText, std::vector<EffectRecipe>& out,
                        std::string& error);

}  // namespace hh
