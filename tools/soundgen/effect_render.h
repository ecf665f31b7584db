// Renders effect recipes into finished sounds (48 kHz interleaved stereo).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/soundgen/effect_recipe.h"

namespace hh {

// The raw sound of one recipe, before trimming and levelling.
bool renderEffectRaw(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error);

// The finished sound: trimmed to start at once, faded out, at the common effect loudness.
bool renderEffect(const EffectRecipe& recipe, std::vector<float>& stereo, std::string& error);

// Every recipe of an effects file, in name order.
bool renderEffects(const std::string& effectsJsonPath,
                   std::vector<std::pair<std::string, std::vector<float>>>& out,
                   std::string& error);

}  // namespace hh
