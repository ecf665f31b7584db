/*
 * Exercises the rules the pack builder holds its callers to and the pack it hands back. Art off
 * its stated origin and a name already taken throw at the call that registers them. A span naming
 * an unknown symbol or a movie without its root clip gets past registration and surfaces only in
 * check(), so check() has to run after the last symbol is added.
 */
#include "tools/assetgen/kit/pack_builder.h"

#include <gtest/gtest.h>

#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::kit {
namespace {

ShapeData box(double x, double y, double w, double h) {
  Pen p(test::palette());
  p.noOutline().rect(x, y, w, h);
  return p.shape();
}

TEST(PackBuilder, PicturesMustSitOnTheirStatedOrigin) {
  struct Case {
    const char* what;
    ShapeData art;
    Origin origin;
    bool ok;
  };
  // Boxes are x, y, width, height with y growing downwards. Feet art must end at y = 0: -50 + 50 =
  // 0 passes, -80 + 50 = -30 floats. Centred art must reach equally far both ways: -10..10 passes,
  // -2..18 does not.
  const Case cases[] = {
      {"standing on its feet", box(-20, -50, 40, 50), Origin::feet, true},
      {"floating above its feet", box(-20, -80, 40, 50), Origin::feet, false},
      {"beside its feet", box(5, -50, 40, 50), Origin::feet, false},
      {"a screen right and below", box(0, 0, 100, 60), Origin::topLeft, true},
      {"a screen off to the left", box(-30, 0, 100, 60), Origin::topLeft, false},
      {"round about its centre", box(-10, -12, 20, 24), Origin::centre, true},
      {"lopsided about its centre", box(-2, -12, 20, 24), Origin::centre, false},
      {"hanging from its top", box(-10, 0, 20, 30), Origin::top, true},
      {"a part anywhere", box(100, 100, 5, 5), Origin::joint, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new builder for each case lets them all register the name "x" without a clash.
    PackBuilder pb;
    if (c.ok) {
      EXPECT_NO_THROW(pb.shape("x", c.art, c.origin));
      EXPECT_EQ(pb.origin("x"), c.origin);
    } else {
      EXPECT_THROW(pb.shape("x", c.art, c.origin), Error);
    }
  }
}

TEST(PackBuilder, NamesAreTakenOnceAcrossLibraryAndMovies) {
  PackBuilder pb;
  pb.shape("tree", box(-5, -10, 10, 10), Origin::feet);
  EXPECT_THROW(pb.rect("tree", RectDef{1, 1, 0xffffffff}), Error);
  PackBuilder& movie = pb.movie("song", "root");
  EXPECT_THROW(movie.shape("tree", box(-5, -10, 10, 10), Origin::feet), Error);
  // Lookup in a movie falls through to the library, which is why the library's name counts as
  // taken there too.
  EXPECT_TRUE(movie.has("tree"));
  EXPECT_THROW(movie.movie("inner", "x"), Error);
}

TEST(PackBuilder, CheckFindsSpansOfUnknownSymbolsAndBadRoots) {
  PackBuilder pb;
  pb.shape("tree", box(-5, -10, 10, 10), Origin::feet);
  ClipBuilder scene(3);
  scene.part("tree", "tree1");
  PackBuilder& movie = pb.movie("song", "scenes");
  movie.clip("scenes", scene, Origin::topLeft);
  EXPECT_NO_THROW(pb.check());  // the movie uses a library symbol

  ClipBuilder broken(3);
  broken.part("no_such_symbol", "ghost");
  // Registering the clip succeeds despite its dangling span; the throw comes from check(), which
  // passed on this same builder a moment ago.
  pb.clip("broken", broken, Origin::feet);
  EXPECT_THROW(pb.check(), Error);

  PackBuilder other;
  other.movie("song", "missing_root");
  EXPECT_THROW(other.check(), Error);
}

TEST(PackBuilder, SymbolsKeepTheirOrderAndBlobsTheirNames) {
  PackBuilder pb;
  pb.font("Font1", {1, 2, 3}, true);
  pb.shape("b", box(-1, -1, 2, 2), Origin::centre);
  pb.sound("a", {4, 5}, true);
  const PackData& p = pb.pack();
  ASSERT_EQ(p.symbols.size(), 3u);
  EXPECT_EQ(p.symbols[0].name, "Font1");
  EXPECT_TRUE(p.symbols[0].bold);
  EXPECT_EQ(p.symbols[1].name, "b");
  EXPECT_TRUE(p.symbols[2].stream);
  EXPECT_EQ(p.blobs.at("Font1"), (std::vector<std::uint8_t>{1, 2, 3}));
  // The bytes are found through the symbol's blob field, which need not equal its name.
  EXPECT_EQ(p.blobs.at(p.symbols[2].blob), (std::vector<std::uint8_t>{4, 5}));
  EXPECT_EQ(p.fps, 24);
  EXPECT_EQ(p.movie, "");
}

}  // namespace
}  // namespace hh::kit
