// scene_views: every song's scenes as its player shows them on a display, to look at the art
// on a display's shape (the lyric line's band, what a 16:9 display cuts) before and beside the
// players' own screenshots.
//
//   scene_views OUT [--size WxH] [--recap] [--assets DIR] [--font FILE]
//                                 OUT/<movie>/sceneN.png; --recap: placed as the recaps place
//                                 them, the arrow hints on frame 61
#include <cstdio>
#include <filesystem>
#include <string>

#include "playback/scene_file/scene_file.h"
#include "tools/assetgen/generate.h"
#include "tools/assetgen/movies/twelve_days/overlays.h"
#include "tools/assetgen/sheets/scene_views.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: scene_views OUT [--size WxH] [--recap] [--assets DIR] [--font FILE]\n");
    return 2;
  }
  std::string out = argv[1], assets = HH_ASSETS_SOURCE_DIR, font = hh::kDefaultFontPath;
  hh::ViewOptions options;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--recap") {
      options.recap = true;
      options.arrowFrame = 61;
    } else if (i + 1 < argc && a == "--size") {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
    } else if (i + 1 < argc && a == "--assets") {
      assets = argv[++i];
    } else if (i + 1 < argc && a == "--font") {
      font = argv[++i];
    } else {
      return 2;
    }
  }
  try {
    hh::kit::PackBuilder pb;
    hh::generate(pb, assets, font);
    for (const auto& [movie, file] : hh::readSceneFiles(assets + "/scenes")) {
      hh::ViewOptions o = options;
      const hh::movies::DayData days(file);
      if (movie == "12DOCscenes") {
        const hh::kit::PackBuilder& m = *pb.movies().at(movie);
        o.overlays = [&m, &days](int day, double W, double H) {
          return hh::movies::tdoc::overlaysOf(m, days, day, W, H);
        };
      }
      const std::string dir = out + "/" + movie;
      std::filesystem::create_directories(dir);
      for (const std::string& path : hh::writeSceneViews(pb, dir, file, o))
        std::printf("%s\n", path.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scene_views: %s\n", e.what());
    return 1;
  }
  return 0;
}
