/*
 * Takes an effects file from its path to finished sounds: read, parse, render each recipe by kind,
 * limit its band, then trim and level it. Raw rendering is kept apart from finishing because a mix
 * renders its parts raw, sums them and is finished once as a whole. The first failure stops the
 * work, and each level puts its own place in front of the error.
 */
#include "tools/soundgen/effect_render.h"

#include <algorithm>

#include "tools/soundgen/dsp.h"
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
      // The keys of a chord share one start and end, and a rest adds no notes. At 120 bpm a note
      // of 2 beats lasts 1 s; with a gate of 0.9 it sounds for 0.9 s, and the next note still
      // starts at 1 s.
      score.notes.push_back({toFrame(at), toFrame(at + len * r.gate), channel, key, n.velocity});
    }
    at += len;
  }
  // `at` is now the end of the last note's full beats, so the tail is counted from there and not
  // from where the gate closed it.
  out = fluid->render(score, toFrame(at + r.tail));
  return true;
}

bool renderVoice(const VoiceRecipe& r, std::vector<float>& out, std::string& error) {
  Espeak* espeak = Espeak::shared(error);
  Speech speech;
  // The engine pointer is tested first, since starting espeak-ng can fail; the error then already
  // says why.
  if (!espeak || !espeak->speak(r.text, r.speech, speech, error)) return false;
  out = monoToStereo(resample(speech.samples, speech.sampleRate, renderRate));
  return true;
}

// Each part brought to the common effect loudness, then placed at its start and gain, summed:
// a part's gain says how it sits against the others, whatever its instrument's own level.
bool renderMix(const std::vector<EffectRecipe>& parts, std::vector<float>& out,
               std::string& error) {
  out.clear();
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::vector<float> sound;
    if (!renderEffectRaw(parts[k], sound, error)) {
      error = "part " + std::to_string(k + 1) + ": " + error;
      return false;
    }
    // Frames are doubled to index interleaved samples: a part at 0.8 s starts at frame 38,400,
    // sample 76,800 at 48 kHz.
    const auto from = static_cast<std::size_t>(toFrame(parts[k].at)) * 2;
    // The mix only ever grows, so a short part after a long one cannot cut it off, and any gap is
    // filled with zeros.
    out.resize(std::max(out.size(), from + sound.size()), 0.0f);
    const double level = activeRms(sound, 2, renderRate);
    // Dividing by the part's own level brings it to the common loudness plus its gain: -3 dB aims
    // at -22 dBFS. A silent part gets a gain of 0 instead of a division by zero.
    const auto gain =
        static_cast<float>(level > 0 ? dbToGain(effectRmsDb + parts[k].gainDb) / level : 0.0);
    for (std::size_t i = 0; i < sound.size(); ++i) out[from + i] += gain * sound[i];
  }
  return true;
}

// Fourth-order edges, steep enough to hear a megaphone's or a telephone's narrow band.
void limitBand(std::vector<float>& stereo, double low, double high) {
  // Each channel has its own filters because a Biquad remembers earlier samples, and sharing one
  // would mix left into right.
  for (int c = 0; c < 2; ++c) {
    Biquad hp[2], lp[2];
    for (Biquad& b : hp) b.highpass(low, 0.7071, renderRate);
    for (Biquad& b : lp) b.lowpass(high, 0.7071, renderRate);
    for (std::size_t i = static_cast<std::size_t>(c); i < stereo.size(); i += 2) {
      double v = stereo[i];
      // An open side must be skipped and not filtered at 0 Hz: the cutoff is clamped to at least
      // 10 Hz, so a lowpass would remove nearly the whole sound.
      if (low > 0) v = hp[1].process(hp[0].process(v));
      if (high > 0) v = lp[1].process(lp[0].process(v));
      stereo[i] = static_cast<float>(v);
    }
  }
}

}  // namespace

bool renderEffectRaw(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error) {
  bool ok = false;
  switch (recipe.kind) {
    case EffectKind::notes:
      ok = renderNotes(recipe.notes, stereo, error);
      break;
    case EffectKind::voice:
      ok = renderVoice(recipe.voice, stereo, error);
      break;
    case EffectKind::noise:
      ok = synthesizeNoise(recipe.noise, stereo, error);
      break;
    case EffectKind::mix:
      ok = renderMix(recipe.parts, stereo, error);
      break;
  }
  // This runs for parts as well, so a part can have a band of its own and the mix can be limited
  // again as a whole.
  if (ok && (recipe.bandLow > 0 || recipe.bandHigh > 0)) {
    limitBand(stereo, recipe.bandLow, recipe.bandHigh);
  }
  return ok;
}

bool renderEffect(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error) {
  if (!renderEffectRaw(recipe, stereo, error)) {
    error = "effect \"" + recipe.name + "\": " + error;
    return false;
  }
  // Tested before finishing, which would turn silence into a short blank sound and let the recipe
  // pass.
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
    // Parsing kept the recipes in name order, and the sounds follow it.
    out.emplace_back(r.name, std::move(sound));
  }
  return true;
}

}  // namespace hh
