/*
 * Applies motions to clip parts found by name. In the idle loop the body only stretches and the
 * carried parts only bob, with one shared repeat count so that they move together.
 */
#include "tools/assetgen/content/common.h"

namespace hh::content {

namespace motion = kit::motion;

void breatheIdle(kit::ClipBuilder& clip, const kit::Params& p, const std::string& body,
                 const std::vector<std::string>& carried) {
  int repeats = p.integer("repeats");
  clip.find(body).motion(motion::breathe(0, p.num("stretch"), repeats));
  for (const std::string& part : carried) {
    clip.find(part).motion(motion::breathe(p.num("bob"), 0, repeats));
  }
}

kit::ClipBuilder wholeBody(const std::string& symbol, int frames, const kit::motion::Motion& m) {
  kit::ClipBuilder clip(frames);
  // The symbol's name doubles as the instance name.
  clip.part(symbol, symbol).motion(m);
  return clip;
}

}  // namespace hh::content
