// Pieces the library's animals share: turning a group of parts together as one, poses that
// are held for a while, and a part that changes its look for a while (an open beak).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/params.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {

// The part whose joint is `joint` carried round `pivot` by the rotation of `turn` (a hen
// bending to peck, a body rocking on its feet): it turns by the same angle and moves so that
// it stays fixed to the turning group. The other offsets of `turn` are added as they are.
kit::motion::Motion turnAbout(const kit::motion::Motion& turn, Point pivot, Point joint);

// turnAbout for each named part of the rig, over the whole clip.
void turnGroup(kit::ClipBuilder& clip, const kit::Rig& rig, const std::vector<std::string>& parts,
               const kit::motion::Motion& turn, Point pivot);

// A pose struck and held: eases from rest to `angle` degrees, holds it for the `hold` share of
// the range (0..1), and eases back, `repeats` times.
kit::motion::Motion lean(double angle, double hold, int repeats);

// A clip of the rig in which `part` shows `other` instead of its own symbol on frames
// from..to (a beak open to honk, a mouth open to moo), moving by `m` laid over the whole clip
// throughout. Its spans all keep the part's name; find() gives only the first of them.
kit::ClipBuilder swapClip(const kit::Rig& rig, int frames, const std::string& part,
                          const std::string& other, int from, int to, const kit::motion::Motion& m);

// A four-legged walk on the spot from its `walk` parameters (frames, steps, legAngle, bob):
// diagonal legs (leg_fr with leg_bl, leg_fl with leg_br) swing together and the body bobs on
// every step. The head and tail, which differ from animal to animal, are the caller's.
kit::ClipBuilder fourLegWalk(const kit::Rig& rig, const kit::Params& walk);

// The idle loop from its `idle` parameters (frames, repeats, bob, stretch and `angleKey`): the
// body breathes carrying `carried`, and `swinging` rises with it while it swings by `angleKey`
// degrees, `swings` times (0: once per breath) — a tail that wags, a head that looks about.
kit::ClipBuilder swingingIdle(const kit::Rig& rig, const kit::Params& idle,
                              const std::vector<std::string>& carried, const std::string& swinging,
                              const std::string& angleKey, int swings);

}  // namespace hh::content
