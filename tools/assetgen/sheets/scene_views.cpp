/*
 * Renders one picture for each scene of a song, going through the same placing code that playback
 * uses. The library and the song's movie are loaded into one symbol space; then each scene gets a
 * fresh root clip, is sent to its frame, placed, overlaid with any characters asked for and
 * written out. A missing movie, clip or symbol ends the run with kit::Error, and pictures already
 * written stay on disk.
 */
#include "tools/assetgen/sheets/scene_views.h"

#include "platform/assets/symbol_space.h"
#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/render/png.h"
#include "playback/scene_placement.h"
#include "tools/assetgen/kit/error.h"

namespace hh {
std::vector<std::string> writeSceneViews(const kit::PackBuilder& pb, const std::string& dir,
                                         const SceneFile& file, const ViewOptions& o) {
  auto movie = pb.movies().find(file.movie);
  if (movie == pb.movies().end()) throw kit::Error("views: no scene movie " + file.movie);
  SymbolSpace space;
  std::string error;
  if (!space.addPack(pb.pack(), "", error) ||
      !space.addPack(movie->second->pack(), file.movie, error))
    throw kit::Error("views: " + error);
  std::vector<std::string> written;
  for (const SceneData& s : file.scenes) {
    auto root = space.createClip(movie->second->pack().rootSymbol);
    // The root must stand on the scene's frame before the scene's clip is looked up, as the lookup
    // finds what is on display there.
    root->gotoAndStop(s.frame);
    ClipPtr scene = root->findAs<Clip>(s.clip);
    if (!scene) throw kit::Error("views: " + s.where + ": no clip " + s.clip);
    if (o.arrowFrame > 0 && !s.arrow.empty()) {
      // An arrow that is missing or is not a clip is passed over without an error.
      if (auto* arrow = dynamic_cast<Clip*>(root->find(s.clip + "." + s.arrow).get()))
        arrow->gotoAndStop(o.arrowFrame);
    }
    // A recap view falls back to the ordinary place for a scene that has no recap place of its
    // own.
    const ScenePlace& place = o.recap && s.recapPlace ? *s.recapPlace : s.place;
    const DisplayMetrics metrics{double(o.width), double(o.height)};
    placeSceneClip(*scene, s.fit, place, metrics, root.get(), false);
    auto display = std::make_shared<Container>();
    display->addChild(root);
    if (o.overlays) {
      for (const movies::Standing& c : o.overlays(s.number, o.width, o.height)) {
        DisplayPtr character = space.create(c.symbol);
        if (!character) throw kit::Error("views: no symbol " + c.symbol);
        // Scales the character to the width asked for: 150 wanted from a natural width of 300
        // gives 0.5. Mirroring negates the horizontal scale alone, so the figure flips about its
        // own origin.
        const double k = c.width / character->width();
        character->scaleX = c.mirrored ? -k : k;
        character->scaleY = k;
        character->x = c.at.x;
        character->y = c.at.y;
        display->addChild(character);
      }
    }
    const std::string path = dir + "/scene" + std::to_string(s.number) + ".png";
    if (!writePng(*display, o.width, o.height, path, &error)) throw kit::Error("views: " + error);
    written.push_back(path);
  }
  return written;
}

}  // namespace hh
