// Synthesized effect noises: whooshes, splashes, poofs, pops, rustles, a train's chuffs and
// whistle, a plane's drone, a spring's boing, a fire's crackle, bubbles, a flying saucer's
// warble and a balloon's burst, and the animals' calls of animal_calls.h. Each is 48 kHz
// interleaved stereo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

struct NoiseRecipe {
  // whoosh, splash, poof, pop, rustle, chuff, steam_whistle, drone, boing, crackle, bubbles,
  // warble, burst, and the animal calls
  std::string shape;
  double duration = 0;      // seconds; 0 takes the shape's own
  double from = 0, to = 0;  // Hz: the sweep, the pitch or the filters, 0 takes the shape's own
  double rate = 0;          // chuffs, crackles or wobbles per second
  int count = 0;            // chuffs, droplets of a splash, or bubbles
  std::uint64_t seed = 1;
};

// A shape's own duration and frequencies (used where a recipe gives 0) and how it is made
// into 48 kHz interleaved stereo sized to the recipe's duration.
struct NoiseShape {
  double duration, from, to;
  void (*make)(const NoiseRecipe&, std::vector<float>&);
};

bool synthesizeNoise(const NoiseRecipe& recipe, std::vector<float>& stereo, std::string& error);

// The shapes synthesizeNoise knows.
const std::vector<std::string>& noiseShapes();

}  // namespace hh
