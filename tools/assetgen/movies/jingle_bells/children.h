// The children of Jingle Bells, each in colours of their own (the library's child figure,
// content/child.h): parts leg_l, leg_r, body, arm_l, arm_r and head, about 205 units tall with
// the hat, origin between the feet, breathing at rest, with a laughing face for their voice.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/verbs_calls.h"

namespace hh::movies {

// Who is who: the coat a child is known by.
enum class Kid { pinkGirl, redGirl, tealGirl, greenBoy, purpleBoy, goldBoy, blueBoy };

// Something a figure holds: a picture drawn in the space of the part it follows (its joint at
// the origin), drawn over the part `over`, and carried with `follows` in every act.
struct Held {
  std::string symbol, name, follows, over;
};

// A figure's pose at rest: its arms turned this far from hanging (arm_l +, arm_r − lift them).
struct Pose {
  double armL = 0, armR = 0;
};

struct Child {
  std::vector<kit::Part> parts;
  std::string idle;  // the breathing clip, for Performer::idle
  kit::Voice voice;  // the head, laughing
  std::vector<Held> held;
  // A performer of this child, resting on its idle clip (`frames` 0: as long as the act).
  kit::Performer performer(int frames = 0) const;
  // The act's clip, what the child holds shown throughout.
  kit::ClipBuilder build(kit::Performer& p) const;
};

// Draws the child once per movie (under "jb_<kid>") and returns it.
Child child(kit::PackBuilder& movie, const content::Sources& src, Kid kid);

// A figure (a child, Santa, an animal) holding things in a pose of its own: its idle clip is
// `idle`'s parts so posed and holding them, breathing, registered as `name`.
Child holding(kit::PackBuilder& movie, const content::Sources& src, const Child& figure,
              const std::string& name, const std::vector<Held>& held, const Pose& pose = {});
// Any library figure as a Child: its parts, its idle clip and its voice ("": none).
Child figure(const kit::PackBuilder& movie, const std::string& clip, const std::string& voice);

}  // namespace hh::movies
