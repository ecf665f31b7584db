// The animals' own sounds, synthesized with the pitch and noise shapes of the real calls: a
// dog's bark (a fox's yip, higher), a cat's meow, a cow's moo, a horse's whinny, a rooster's
// crow, a hen's clucks, a goose's honks, a mouse's squeaks, a bird's tweets, a squirrel's
// chatter and its nibbling, a hippo's grunts and an elephant's trumpet. They are noise shapes
// like the others: `from` sets the animal's pitch (its size), `count` how many calls.
#pragma once

#include <map>
#include <string>

#include "tools/soundgen/noise_synth.h"

namespace hh {

const std::map<std::string, NoiseShape>& animalShapes();

}  // namespace hh
