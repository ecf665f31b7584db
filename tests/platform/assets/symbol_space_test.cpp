/*
 * Checks how SymbolSpace turns packs into display objects, sounds and fonts, and which packs it
 * refuses. The SymbolSpaceTest cases start from a space holding the library under owner "" and the
 * movie under "MerryChristmas"; the library goes in first because the movie's clips refer to its
 * symbols. They create instances by name, step clips through frames and look at the children, then
 * remove the movie or list its live objects. The SymbolSpaceErrors cases build their own spaces
 * and check that a refused addPack returns false and says why in the error string.
 */
#include "platform/assets/symbol_space.h"

#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "tests/platform/assets/sample_pack.h"

namespace hh {
namespace {

const std::vector<std::uint8_t>& ogg() {
  // Encoded on first use and kept until exit, so the tests that ask for it pay for one encoding
  // and can hold the reference.
  static const std::vector<std::uint8_t> bytes = test::sampleOgg();
  return bytes;
}

class SymbolSpaceTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture, so a test may remove packs without touching the next
  // one. A fatal failure here skips the test body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(space.addPack(test::sampleLibrary(ogg()), "", error)) << error;
    ASSERT_TRUE(space.addPack(test::sampleMovie(ogg()), "MerryChristmas", error)) << error;
  }

  // Keeps the order of children(), so the comparisons also pin which layer's child comes first.
  std::vector<std::string> childNames(const Container& c) {
    std::vector<std::string> names;
    for (const auto& child : c.children()) names.push_back(child->name);
    return names;
  }

  SymbolSpace space;
};

TEST_F(SymbolSpaceTest, CreatesEachKindInItsAuthoredStateNamedAfterItsSymbol) {
  struct Case {
    std::string name;
    std::function<void(const DisplayPtr&)> check;
  };
  // A cast to the wrong kind gives null, which the ASSERT catches before the pointer is used. An
  // ASSERT inside a check returns only from that lambda, so the remaining cases still run.
  const std::vector<Case> cases = {
      {"star",
       [](const DisplayPtr& o) {
         auto s = std::dynamic_pointer_cast<Shape>(o);
         ASSERT_TRUE(s);
         EXPECT_EQ(s->data->paths.size(), 2u);
         EXPECT_FALSE(s->localBounds().empty);  // computed when the pack was added
       }},
      {"homePlayBtn",
       [](const DisplayPtr& o) {
         auto c = std::dynamic_pointer_cast<Clip>(o);
         ASSERT_TRUE(c);
         EXPECT_EQ(c->totalFrames(), 2);
         EXPECT_EQ(c->currentFrame(), 1);
         EXPECT_TRUE(c->isPlaying());
         ASSERT_EQ(c->numChildren(), 1);
         // No frame was stepped yet: a new clip must already have built frame 1 and applied the
         // key's mirroring.
         EXPECT_EQ(c->children()[0]->scaleX, -1);  // placed by its first key
       }},
      {"scoreText",
       [](const DisplayPtr& o) {
         auto t = std::dynamic_pointer_cast<TextField>(o);
         ASSERT_TRUE(t);
         EXPECT_EQ(t->text(), "Hello \xc3\xa9l\xc3\xa8ve");
         EXPECT_EQ(t->format.size, 30.5);
         EXPECT_TRUE(t->format.bold);
         EXPECT_EQ(t->format.color, 0x112233ffu);
       }},
      {"merrych_cover",
       [](const DisplayPtr& o) {
         auto r = std::dynamic_pointer_cast<FilledRect>(o);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->w, 1280);
         EXPECT_EQ(r->color, 0xffffff80u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayPtr obj = space.create(c.name);
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->name, c.name);
    c.check(obj);
  }
  // A sound and a font are known symbols with nothing to display, and "ghost" is no symbol at all;
  // all three give null rather than an error.
  for (const char* notShown : {"click", "Font1", "ghost"}) {
    EXPECT_FALSE(space.create(notShown)) << notShown;
  }
  // The symbol exists but is a shape, so asking for it as a clip gives null too.
  EXPECT_FALSE(space.createClip("star"));
}

TEST_F(SymbolSpaceTest, InstancesShareShapeDataAndTimelines) {
  auto a = std::dynamic_pointer_cast<Shape>(space.create("star"));
  auto b = std::dynamic_pointer_cast<Shape>(space.create("star"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Compares pointers, so equal copies would fail: the two distinct objects must refer to one data
  // object.
  EXPECT_EQ(a->data, b->data);
  auto btn1 = space.createClip("homePlayBtn"), btn2 = space.createClip("homePlayBtn");
  EXPECT_EQ(btn1->timeline(), btn2->timeline());
  // The star inside the clip is reached through a span, yet shares its data with a star created
  // directly.
  auto face = std::dynamic_pointer_cast<Shape>(btn1->getChildByName("face"));
  ASSERT_TRUE(face);
  EXPECT_EQ(face->data, a->data);
}

TEST_F(SymbolSpaceTest, ClipChildrenAreNamedByTheirSpansAndMayBeLibrarySymbols) {
  auto boy = space.createClip("merrych_boy_sc1");
  // Children carry the span's name, not the symbol's: "playBtn" is an instance of homePlayBtn.
  EXPECT_EQ(childNames(*boy), (std::vector<std::string>{"arm", "playBtn"}));
  auto btn = boy->findAs<Clip>("playBtn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->timeline(), space.createClip("homePlayBtn")->timeline());
  EXPECT_EQ(btn->x, 5);
  // Frame 5 is the first of "arm2" and the one after the last of "arm", so the swap must happen
  // exactly here, while "playBtn" spans 1 to 10 and stays.
  boy->gotoAndStop(5);
  EXPECT_EQ(childNames(*boy), (std::vector<std::string>{"arm2", "playBtn"}));

  auto root = space.createClip("merrych_root");
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"merrych_boy_sc1"}));
  root->gotoAndStop(3);
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"endscreen"}));
  // A dotted path descends one child per part: "endscreen" in the root, then "title" inside it.
  EXPECT_TRUE(root->find("endscreen.title"));
}

TEST_F(SymbolSpaceTest, SoundsAreDecodedOrKeptEncodedAndFontsAreListed) {
  // Both come from Ogg bytes, but the effect is decoded to samples while the recording stays
  // encoded, with its duration known before it plays. A name that is not a sound gives null.
  SoundPtr click = space.sound("click"), rec = space.sound("merrych_rec");
  ASSERT_TRUE(click && rec);
  EXPECT_EQ(click->name, "click");
  EXPECT_FALSE(click->streamed());
  EXPECT_TRUE(click->samples());
  EXPECT_TRUE(rec->streamed());
  EXPECT_GT(rec->durationMs, 0);
  EXPECT_FALSE(space.sound("star"));

  // The symbol Font1Bold is listed under the family name Font1 with the bold flag set, so name and
  // flag together identify a face.
  std::vector<FontBlob> fonts = space.fonts();
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].name, "Font1");
  EXPECT_FALSE(fonts[0].bold);
  EXPECT_EQ(fonts[1].name, "Font1");  // the bold face of the same font
  EXPECT_TRUE(fonts[1].bold);
  EXPECT_EQ(fonts[1].bytes.back(), 2);
}

TEST_F(SymbolSpaceTest, RemovingAMovieKeepsTheLibraryAndLiveInstancesWorking) {
  // Created before the removal and still on frame 1, so the other scenes have not been shown when
  // their symbols lose their names.
  auto root = space.createClip("merrych_root");
  space.removeOwner("MerryChristmas");
  EXPECT_FALSE(space.has("merrych_root"));
  EXPECT_FALSE(space.has("merrych_tree"));
  EXPECT_TRUE(space.has("homePlayBtn"));
  // The instance builds children from symbols that are gone from the space.
  root->gotoAndStop(2);
  EXPECT_TRUE(root->find("merrych_sc2.cover"));
  root->gotoAndStop(1);
  // Crosses both owners: a removed movie clip holds a library clip, which holds the star.
  EXPECT_TRUE(root->find("merrych_boy_sc1.playBtn.face"));

  std::string error;
  // Succeeds only if the removal freed all the movie's names; a leftover would be reported as
  // already defined.
  EXPECT_TRUE(space.addPack(test::sampleMovie(), "MerryChristmas", error)) << error;
}

TEST_F(SymbolSpaceTest, LiveInstancesAreTheMoviesObjectsStillAlive) {
  auto boy = space.createClip("merrych_boy_sc1");  // with its "arm" (a movie symbol)
  auto tree = space.create("merrych_tree");
  auto dropped = space.create("merrych_cover");
  // Releases the only reference held here, so the object must be missing from the list below.
  dropped.reset();
  auto libraryOnly = space.create("star");

  std::vector<DisplayPtr> live = space.liveInstances("MerryChristmas");
  auto holds = [&](const DisplayObject* o) {
    return std::find_if(live.begin(), live.end(), [&](auto& p) { return p.get() == o; }) !=
           live.end();
  };
  EXPECT_TRUE(holds(boy.get()));
  EXPECT_TRUE(holds(boy->getChildByName("arm").get()));
  EXPECT_TRUE(holds(tree.get()));
  EXPECT_FALSE(holds(libraryOnly.get()));
  EXPECT_FALSE(holds(boy->getChildByName("playBtn").get()));  // a library symbol
  // The three are the boy, its "arm" and the tree. "arm2" does not count, as the boy is on frame
  // 1, and the dropped cover would make it four.
  EXPECT_EQ(live.size(), 3u);
  // Library objects are alive at this point, the star and the button among them, but asking for
  // the library's owner lists none.
  EXPECT_TRUE(space.liveInstances("").empty());
}

// A clip symbol whose one layer holds the given symbols, one frame each.
SymbolDef clipOf(std::string name, std::vector<std::vector<std::string>> layers) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::clip;
  s.name = std::move(name);
  for (const auto& symbols : layers) {
    LayerDef layer;
    int f = 0;
    for (const auto& sym : symbols) {
      ++f;
      // The symbol at position f fills frame f alone, under the name "c" plus f. {{"star",
      // "ghost"}} gives "c1" on frame 1 and "c2" on frame 2.
      layer.spans.push_back(SpanDef{f, f, "c" + std::to_string(f), sym, {Keyframe{f}}});
    }
    // The longest layer sets the length; with no layers the default stays.
    s.clip.totalFrames = std::max(s.clip.totalFrames, f);
    s.clip.layers.push_back(layer);
  }
  return s;
}

PackData movieWith(std::vector<SymbolDef> symbols) {
  PackData p;
  p.movie = "jingleBells";
  // The first symbol becomes the root, so the list must not be empty, and its name has to be read
  // before the move below empties the list.
  p.rootSymbol = symbols.front().name;
  p.symbols = std::move(symbols);
  return p;
}

TEST(SymbolSpaceErrors, BadPacksAddNothing) {
  struct Case {
    const char* what;
    PackData pack;
    std::vector<std::string> words;
  };
  // chain nests 71 clips, deep0 to deep70, past the limit of 64. doubling is only 18 levels deep,
  // so it can fail on the object count alone. Each ends in an empty clip, without which the last
  // reference would be unresolved and give another error.
  std::vector<SymbolDef> chain, doubling;
  for (int i = 0; i < 70; ++i) {
    chain.push_back(clipOf("deep" + std::to_string(i), {{"deep" + std::to_string(i + 1)}}));
  }
  chain.push_back(clipOf("deep70", {}));
  // Two layers each holding the next: 2^17 objects at once.
  for (int i = 0; i < 17; ++i) {
    std::string next = "wide" + std::to_string(i + 1);
    doubling.push_back(clipOf("wide" + std::to_string(i), {{next}, {next}}));
  }
  doubling.push_back(clipOf("wide17", {}));
  PackData badSound = movieWith({clipOf("jb_root", {})});
  SymbolDef bell;
  bell.kind = SymbolDef::Kind::sound;
  bell.name = "jb_bell";
  bell.blob = "bell.ogg";
  badSound.symbols.push_back(bell);
  // The signature that opens an Ogg page with no page behind it, so decoding fails.
  badSound.blobs["bell.ogg"] = {'O', 'g', 'g', 'S', 0};
  PackData badFont = movieWith({clipOf("jb_root", {})});
  SymbolDef font;
  font.kind = SymbolDef::Kind::font;
  font.name = "jb_font";
  font.blob = "f.ttf";
  badFont.symbols.push_back(font);
  badFont.blobs["f.ttf"] = std::vector<std::uint8_t>(64, 'x');

  // Each of the words must occur in the error. Spans and layers are counted from 0 there: "ghost"
  // is the second symbol of the second layer, reported as span 1 of layer 1. The cycle is reported
  // from jb_a, since jb_root leads to it without being part of it.
  const std::vector<Case> cases = {
      {"unresolved reference",
       movieWith({clipOf("jb_root", {{"jb_sleigh"}, {"star", "ghost"}}), clipOf("jb_sleigh", {})}),
       {"symbol jb_root: span 1 of layer 1 refers to 'ghost'", "neither this pack nor"}},
      {"name taken by the library",
       movieWith({clipOf("jb_root", {}), clipOf("star", {})}),
       {"symbol star", "already defined by the library"}},
      {"span showing a sound",
       movieWith({clipOf("jb_root", {{"click"}})}),
       {"symbol jb_root", "sound 'click'", "cannot be shown"}},
      {"clip containing itself",
       movieWith({clipOf("jb_root", {{"jb_a"}}), clipOf("jb_a", {{"star", "jb_b"}}),
                  clipOf("jb_b", {{"jb_a"}})}),
       {"symbol jb_a: contains itself (jb_a -> jb_b -> jb_a)"}},
      {"clips nested too deep", movieWith(chain), {"nest more than 64 deep"}},
      {"too many objects in one instance",
       movieWith(doubling),
       {"more than 50000 display objects"}},
      {"sound that does not decode", badSound, {"symbol jb_bell", "bad sound", "bell.ogg"}},
      {"font that is not one", badFont, {"symbol jb_font", "not a TrueType"}},
      {"invalid span",
       [] {
         // clipOf makes the span cover frame 1 only; moving its last frame to 9 takes it past the
         // clip's end.
         PackData p = movieWith({clipOf("jb_root", {{"star"}})});
         p.symbols[0].clip.layers[0].spans[0].last = 9;
         return p;
       }(),
       {"symbol jb_root", "ends at frame 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymbolSpace space;
    std::string error;
    ASSERT_TRUE(space.addPack(test::sampleLibrary(ogg()), "", error)) << error;
    // Taken after the library went in, so an equal size later means the bad pack left nothing.
    // jb_root is checked by name because it can be valid itself, as when only "star" clashes.
    const std::size_t before = space.size();
    EXPECT_FALSE(space.addPack(c.pack, "jingleBells", error));
    for (const std::string& w : c.words) EXPECT_NE(error.find(w), std::string::npos) << error;
    EXPECT_EQ(space.size(), before);
    EXPECT_FALSE(space.has("jb_root"));
  }
}

TEST(SymbolSpaceErrors, AMovieNeedsTheLibraryAddedFirst) {
  SymbolSpace space;
  std::string error;
  EXPECT_FALSE(space.addPack(test::sampleMovie(), "MerryChristmas", error));
  EXPECT_NE(error.find("refers to 'homePlayBtn'"), std::string::npos) << error;
  // Symbols that need no library are held back as well: a pack is added whole or not at all.
  EXPECT_EQ(space.size(), 0u);
}

TEST(SymbolSpaceErrors, MoviesCannotShareNames) {
  SymbolSpace space;
  std::string error;
  ASSERT_TRUE(space.addPack(test::sampleLibrary(), "", error)) << error;
  ASSERT_TRUE(space.addPack(test::sampleMovie(), "MerryChristmas", error)) << error;
  // A different owner does not make the names different; the error says which movie holds them.
  EXPECT_FALSE(space.addPack(test::sampleMovie(), "MerryChristmas2", error));
  EXPECT_NE(error.find("already defined by movie MerryChristmas"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
