#include "tools/soundgen/effect_render.h"

#include "tools/soundgen/effect_finish.h"
#include "tools/soundgen/fluid_engine.h"
#include "tools/soundgen/levels.h"
#include "tools/soundgen/resample.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/text_file.h"

namespace hh {
namespace {

bool renderNotes(const NotesRecipe& r, std::vector<float>& out, std::string& error) {
  FluidEngine* fluid = FluidEngine::shared(error);
  if (!fluid) return false;
  const int channel = r.drums ? drumChannel : 0;
  Score score;
  score.channels = {{channel, r.program, 110, 64, 40}};
  const double beat = 60.0 / r.bpm;
  double at = 0;
  for (const RecipeNote& n : r.notes) {
    const double len = n.beats * beat;
    for (int key : n.keys) {
      score.notes.push_back({toFrame(at), toFrame(at + len * r.gate), channel, key, n.velocity});
    }
    at += len;
  }
  out = fluid->render(score, toFrame(at + r.tail));
  return true;
}

bool renderVoice(const VoiceRecipe& r, std::vector<float>& out, std::string& error) {
  Espeak* espeak = Espeak::shared(error);
  Speech speech;
  if (!espeak || !espeak->speak(r.text, r.speech, speech, error)) return false;
  out = monoToStereo(resample(speech.samples, speech.sampleRate, renderRate));
  return true;
}

}  // namespace

bool renderEffectRaw(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error) {
  switch (recipe.kind) {
    case EffectKind::notes:
      return renderNotes(recipe.notes, stereo, error);
    case EffectKind::voice:
      return renderVoice(recipe.voice, stereo, error);
    case EffectKind::noise:
      return synthesizeNoise(recipe.noise, stereo, error);
  }
  return false;
}

bool renderEffect(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error) {
  if (!renderEffectRaw(recipe, stereo, error)) {
    error = "effect \"" + recipe.name + "\": " + error;
    return false;
  }
  if (peakLevel(stereo) <= 0) {
    error = "effect \"" + recipe.name + "\" is silent";
    return false;
  }
  finishEffect(stereo, recipe.maxSeconds);
  return true;
}

bool renderEffects(const std::string& path,
                   std::vector<std::pair<std::string, std::vector<float>>>& out,
                   std::string& error) {
  out.clear();
  std::string text;
  std::vector<EffectRecipe> recipes;
  if (!readTextFile(path, text, error)) return false;
  if (!parseEffectRecipes(text, recipes, error)) {
    error = path + ": " + error;
    return false;
  }
  for (const EffectRecipe& r : recipes) {
    std::vector<float> sound;
    if (!renderEffect(r, sound, error)) {
      error = path + ": " + error;
      return false;
    }
    out.emplace_back(r.name, std::move(sound));
  }
  return true;
}

}  // namespace hh
