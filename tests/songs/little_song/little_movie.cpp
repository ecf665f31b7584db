/*
 * Turns a scene file into a movie of plain rectangles whose clip names, frame numbers and trigger
 * frames come from that file. addLittleMovie defines the shared shapes first, then each scene's
 * hotspot clips and the scene clip that places them, and last the root timeline that shows them.
 * littleMoviePack runs it on a fresh library and encodes the result.
 */
#include "tests/songs/little_song/little_movie.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/assets/pack_io.h"

namespace hh::test {
namespace {

using kit::ClipBuilder;
using kit::Origin;

Placement at(double x, double y) {
  Placement p;
  p.x = x;
  p.y = y;
  return p;
}

// Where the children the hooks name stand: the cloud glides from the right to the left.
Placement roleAt(const std::string& role) {
  static const std::map<std::string, Placement> places = {
      {"glider", at(1100, 100)}, {"from", at(1100, 100)}, {"to", at(100, 100)}};
  auto it = places.find(role);
  return it == places.end() ? at(640, 100) : it->second;
}

// A hotspot: a body on every frame and a spark on each trigger frame, three frames past the
// last frame the file addresses.
ClipBuilder hotspot(const SceneFile& f, const SceneData& s, const std::string& path) {
  // With 10 as the last addressed frame the clip gets 13 frames; with 2, or with none, it gets the
  // minimum of 6. used.back() is taken as the highest frame, so framesUsed must return them in
  // ascending order.
  const std::vector<int> used = f.framesUsed(s.clip, path);
  const int last = used.empty() ? 6 : std::max(6, used.back() + 3);
  ClipBuilder clip(last);
  clip.part("little_body", "body");
  int sparks = clip.layer();
  for (int t : f.triggers(s.clip, path))
    clip.span(sparks, "little_spark", "spark", t, t, at(40, -40));
  return clip;
}

}  // namespace

void addLittleMovie(kit::PackBuilder& library, const SceneFile& f) {
  kit::PackBuilder& movie = library.movie(f.movie, f.movie);
  movie.rect("little_back", {1280, 800, 0xcce0ffff});
  movie.rect("little_body", {120, 120, 0x3366ccff});
  movie.rect("little_spark", {40, 40, 0xffcc00ff});
  movie.rect("little_dot", {4, 4, 0x000000ff});
  ClipBuilder arrow(4);
  arrow.part("little_spark", "tip");
  movie.clip("little_arrow", arrow, Origin::topLeft);

  ClipBuilder root(f.frames);
  int layer = root.layer();
  // A picture spans a single frame and stops there, so the root holds it until something moves the
  // playhead.
  auto frame = [&](int n, const std::string& clip) {
    root.span(layer, clip, clip, n, n);
    root.stop(n);
  };
  for (const SceneData& s : f.scenes) {
    ClipBuilder scene(1);
    scene.part("little_back", "back");
    std::set<std::string> drawn;
    for (const HotspotData& h : s.hotspots) {
      // Several hotspot rows can share a path; its clip is drawn for the first one alone.
      if (!drawn.insert(h.path).second) continue;
      const std::string symbol = s.clip + "_" + h.path;
      movie.clip(symbol, hotspot(f, s, h.path), Origin::topLeft);
      // The path is already in drawn, so size() - 1 starts at 0: hotspots stand at x = 100, 350,
      // 600, and a repeated path leaves no gap.
      scene.part(symbol, h.path, at(100 + 250.0 * (drawn.size() - 1), 300));
    }
    if (!s.arrow.empty()) scene.part("little_arrow", s.arrow, at(1100, 650));
    for (const auto& [role, paths] : s.children) {
      for (const std::string& p : paths) {
        // A child that is also a hotspot keeps its hotspot clip and place.
        if (drawn.insert(p).second)
          scene.part(role == "glider" ? "little_body" : "little_dot", p, roleAt(role));
      }
    }
    movie.clip(s.clip, scene, Origin::topLeft);
    frame(s.frame, s.clip);
  }
  if (f.endPicture) {
    ClipBuilder end(1);
    end.part("little_back", "back");
    movie.clip(f.endPicture->clip, end, Origin::topLeft);
    frame(f.endPicture->frame, f.endPicture->clip);
  }
  movie.clip(f.movie, root, Origin::topLeft);
}

std::vector<std::uint8_t> littleMoviePack(const SceneFile& scenes) {
  kit::PackBuilder library;
  addLittleMovie(library, scenes);
  library.check();
  return encodePack(library.movies().at(scenes.movie)->pack());
}

}  // namespace hh::test
