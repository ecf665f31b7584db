/*
 * Makes the figures the scenes act with, each a Child that bundles parts, an idle clip, a voice
 * and held things. A figure is drawn or looked up first, may then be given things to hold, and
 * performer() and build() bracket each act: verbs are applied to the performer in between. Idle
 * clips are registered in the movie by name and reused when the name is already there.
 */
#include "tools/assetgen/movies/jingle_bells/children.h"

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/voices.h"

namespace hh::movies {
namespace {

// The table below fills these fields by position, so changing their order would quietly swap
// colours between garments. From skin on they are palette names, looked up in child().
struct Look {
  Kid kid;
  const char* name;
  const char* base;  // the library look it starts from: "girl" or "boy"
  const char *skin, *hair, *coat, *hat, *scarf, *stripe, *mittens;
};

// Coats and hats that tell the children apart at a glance, on the palette's names.
constexpr Look kLooks[] = {
    {Kid::pinkGirl, "pinkgirl", "girl", "skinFair", "hairBlond", "softPink", "plum", "teal", "snow",
     "teal"},
    {Kid::redGirl, "redgirl", "girl", "skinPeach", "hairAuburn", "holly", "softPink", "gold",
     "holly", "pine"},
    {Kid::tealGirl, "tealgirl", "girl", "skinDeep", "hairBlack", "teal", "gold", "holly", "snow",
     "gold"},
    {Kid::greenBoy, "greenboy", "boy", "skinTan", "hairBrown", "pine", "holly", "gold", "holly",
     "holly"},
    {Kid::purpleBoy, "purpleboy", "boy", "skinFair", "hairAuburn", "plum", "teal", "gold", "snow",
     "teal"},
    {Kid::goldBoy, "goldboy", "boy", "skinBrown", "hairBlack", "gold", "holly", "sky", "snow",
     "holly"},
    {Kid::blueBoy, "blueboy", "boy", "skinPeach", "hairBlond", "sky", "holly", "holly", "snow",
     "pine"},
};

const Look& lookOf(Kid kid) {
  for (const Look& l : kLooks)
    if (l.kid == kid) return l;
  return kLooks[0];
}

}  // namespace

kit::Performer Child::performer(int frames) const {
  kit::Performer p(parts, frames);
  p.idle(idle);
  for (const Held& h : held) p.overlay(h.symbol, h.name, h.follows, h.over);
  return p;
}

// The overlays were declared by performer(); here they are switched on from frame 2 to the last
// but one. An idle clip made by holding() carries the held pictures itself.
kit::ClipBuilder Child::build(kit::Performer& p) const {
  for (const Held& h : held) p.show(h.name, 2, p.frames() - 1);
  return p.build();
}

// Works on a copy, so the figure passed in stays as it was. The pose is added to the rest rotation
// of the parts, so later acts start from it too, and holding something twice adds up both the
// things and the turns.
Child holding(kit::PackBuilder& movie, const content::Sources& src, const Child& figure,
              const std::string& name, const std::vector<Held>& held, const Pose& pose) {
  Child c = figure;
  c.idle = name;
  c.held.insert(c.held.end(), held.begin(), held.end());
  for (kit::Part& part : c.parts) {
    if (part.name == "arm_l") part.rest.rotation += pose.armL;
    if (part.name == "arm_r") part.rest.rotation += pose.armR;
  }
  // An existing clip is reused unseen, so each mix of figure, things and pose needs a name of its
  // own.
  if (!movie.has(name)) {
    kit::Performer still(c.parts, 48);
    for (const Held& h : c.held) still.overlay(h.symbol, h.name, h.follows, h.over);
    for (const Held& h : c.held) still.show(h.name, 1, 48);
    still.loops();
    const kit::Params idle = src.motions.at("child").at("idle");
    const int repeats = idle.integer("repeats");
    // Frame 49 is frame 1 of the next round in this 48-frame loop, so the breath closes without a
    // repeated frame.
    still.move("body", kit::motion::breathe(0, idle.num("stretch"), repeats), 1, 49);
    for (const char* part : {"arm_l", "arm_r", "head"}) {
      if (still.has(part))
        still.move(part, kit::motion::breathe(idle.num("bob"), 0, repeats), 1, 49);
    }
    movie.clip(name, still.build(), kit::Origin::feet);
  }
  return c;
}

Child figure(const kit::PackBuilder& movie, const std::string& clip, const std::string& voice) {
  Child c;
  c.parts = kit::partsOf(movie, clip);
  c.idle = clip;
  // With no voice named, the Voice defaults stay: the head as its part and no overlay.
  if (!voice.empty()) c.voice = content::voiceOf(voice);
  return c;
}

Child child(kit::PackBuilder& movie, const content::Sources& src, Kid kid) {
  const kit::Palette& pal = src.palette;
  const Look& l = lookOf(kid);
  const std::string name = std::string("jb_") + l.name;
  content::ChildLook look = content::childLook(src.looks.at("children").at(l.base), pal);
  look.skin = pal.named(l.skin);
  look.hair = pal.named(l.hair);
  look.coat = pal.named(l.coat);
  look.hat = pal.named(l.hat);
  look.scarf = pal.named(l.scarf);
  look.scarfStripe = pal.named(l.stripe);
  look.mittens = pal.named(l.mittens);
  Child c;
  c.idle = name + "_idle";
  if (!movie.has(c.idle)) {
    kit::Rig rig = content::drawChild(movie, pal, name, look);
    kit::ClipBuilder still = rig.clip(48);
    content::breatheIdle(still, src.motions.at("child").at("idle"), "body",
                         {"arm_l", "arm_r", "head"});
    movie.clip(c.idle, still, kit::Origin::feet);
  }
  // Read back from the registered clip, so the parts are the same whether it was drawn just now or
  // on an earlier call.
  c.parts = kit::partsOf(movie, c.idle);
  c.voice = content::childVoice(movie, pal, name, look.skin);
  return c;
}

}  // namespace hh::movies
