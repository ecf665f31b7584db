/*
 * Builds a one-frame scene from a list of spots, making each a hotspot either directly in the
 * scene or, for a dotted path, inside a carrier clip. Carriers are gathered while the spots are
 * read and are registered and placed afterwards, once their children are all in. Markers and the
 * arrow hint follow, and the scene is registered last.
 */
#include "tools/assetgen/movies/merry_placeholder.h"

#include <map>

#include "tools/assetgen/kit/motion.h"

namespace hh::movies {

void placeholderScene(kit::PackBuilder& movie, const std::string& name, Registration reg,
                      const std::string& arrow, const std::vector<PlaceholderSpot>& spots,
                      const std::vector<std::string>& markers) {
  SceneSpace s{reg};
  kit::ClipBuilder scene(1);
  std::map<std::string, kit::ClipBuilder> carriers;
  std::vector<std::string> carrierOrder;
  int i = 0;
  for (const PlaceholderSpot& spot : spots) {
    kit::ClipBuilder anim(1);
    // Spots shorter than four frames get a still, one-frame clip instead of the jump.
    if (spot.frames >= 4)
      anim = act(spot.symbol, spot.frames, kit::motion::jump(40, 1));
    else
      anim.part(spot.symbol, "body");
    auto dot = spot.path.find('.');
    // Six columns, 200 apart, in rows 180 apart: spot 7 lands on (320, 380). Spots in carriers
    // count too and leave their cell empty.
    double x = 120 + (i % 6) * 200, y = 200 + (i / 6) * 180;
    ++i;
    if (dot == std::string::npos) {
      hotspot(movie, scene, spot.path, anim, s.place(x, y, 0.6));
      continue;
    }
    std::string carrier = spot.path.substr(0, dot), child = spot.path.substr(dot + 1);
    auto [it, fresh] = carriers.try_emplace(carrier, 1);
    // The map sorts by name, so this list keeps the order in which carriers first appear, which
    // sets their places from left to right.
    if (fresh) carrierOrder.push_back(carrier);
    Placement at;
    at.x = 60.0 * static_cast<double>(carrierOrder.size() + i % 5);
    at.scaleX = at.scaleY = 0.5;
    hotspot(movie, it->second, child, anim, at);
  }
  for (std::size_t c = 0; c < carrierOrder.size(); ++c) {
    const std::string& carrier = carrierOrder[c];
    movie.clip("mc_" + carrier, carriers.at(carrier), kit::Origin::joint);
    scene.part("mc_" + carrier, carrier, s.place(300 + 400 * static_cast<double>(c), 600));
  }
  double mx = 100;
  for (const std::string& m : markers) {
    marker(scene, s, m, mx, 400);
    mx += 300;
  }
  arrowHint(scene, s, arrow, 640, 300);
  movie.clip(name, scene, kit::Origin::joint);
}

}  // namespace hh::movies
