/*
 * Lays a movie's scene clips on one root layer, each on its own frame, and undoes the offset its
 * content was drawn with. registrationOf decides both the drawing space and the root placement, so
 * the two agree as long as scenes take their space from spaceOf.
 */
#include "tools/assetgen/movies/scene_kit/scene_root.h"

#include "tools/assetgen/kit/clip_builder.h"

namespace hh::movies {
namespace {

Placement rootPlacement(Registration r) {
  switch (r) {
    case Registration::topLeft:
      return {};
    case Registration::centred:
      // This is (640, 400): centred content is drawn shifted by (-640, -400), so main (0, 0) lands
      // back on the root's origin.
      return local(kSceneW / 2, kSceneH / 2);
    case Registration::standing:
      return local(0, kSceneH);
  }
  return {};
}

}  // namespace

Registration registrationOf(const ScenePlace& place) {
  switch (place.anchor) {
    case Anchor::centre:
      return Registration::centred;
    case Anchor::bottom:
      return Registration::standing;
    case Anchor::asPlaced:
    case Anchor::rootY:
      break;
  }
  return Registration::topLeft;
}

SceneSpace spaceOf(const ScenePlace& place) {
  return SceneSpace{registrationOf(place)};
}

void addSceneRoot(kit::PackBuilder& movie, const std::string& name, const SceneFile& scenes) {
  kit::ClipBuilder root(scenes.frames);
  int layer = root.layer();
  auto frame = [&](int f, const std::string& clip, const ScenePlace& place) {
    root.span(layer, clip, clip, f, f, rootPlacement(registrationOf(place)));
    root.stop(f);
  };
  for (const SceneData& scene : scenes.scenes) frame(scene.frame, scene.clip, scene.place);
  if (scenes.endPicture)
    frame(scenes.endPicture->frame, scenes.endPicture->clip, scenes.endPicture->place);
  movie.clip(name, root, kit::Origin::topLeft);
}

}  // namespace hh::movies
