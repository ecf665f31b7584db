// The build fails when a pack does not hold what the app's code addresses in it.
#include "tools/assetgen/structure_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/pen.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using kit::ClipBuilder;
using kit::Origin;
using kit::PackBuilder;

// A library with a 10-frame clip `boy`, and a movie `song` whose 2-frame root shows a scene
// clip `Sc1` holding the boy on frame 1 only.
struct Packs {
  PackBuilder pb;
  Packs() {
    kit::Pen pen(test::palette());
    pen.noOutline().rect(-5, -10, 10, 10);
    pb.shape("dot", pen.shape(), Origin::feet);
    ClipBuilder boy(10);
    boy.part("dot", "body");
    pb.clip("boy", boy, Origin::feet);
    ClipBuilder scene(1);
    // The symbol is "boy", but paths in the expectations address the instance name given here.
    scene.part("boy", "merrych_boy_sc1");
    // The movie belongs to the library builder, so its scene can use the library's boy without
    // registering him again.
    PackBuilder& movie = pb.movie("song", "root");
    movie.clip("Sc1", scene, Origin::topLeft);
    ClipBuilder root(2);
    // The scene covers frame 1 of 2, so the same path resolves on frame 1 and finds nothing on
    // frame 2.
    root.span(root.layer(), "Sc1", "Merry_Sc1", 1, 1);
    movie.clip("root", root, Origin::topLeft);
  }
};

struct StructureCheck : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("hh_structure_" + std::to_string(::getpid()));
  void SetUp() override {
    // Opening an output stream does not create folders, so both must exist before check() writes
    // into one of them.
    fs::create_directories(dir / "structure");
    fs::create_directories(dir / "scenes");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The error text, or "" when the packs meet the expectations.
  std::string check(const std::string& expectations, const std::string& folder = "structure") {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before checkStructure reads it. Opening it also truncates, so each case replaces the
    // one before.
    std::ofstream(dir / folder / "song.json") << expectations;
    Packs packs;
    try {
      // A mismatch arrives as a kit::Error whose text becomes the result. Exceptions of other
      // types are not caught and fail the test.
      checkStructure(packs.pb, dir.string());
    } catch (const kit::Error& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(StructureCheck, MatchesAndMismatches) {
  struct Case {
    const char* what;
    const char* json;
    const char* error;  // "" : it holds
  };
  // Without "movie", a path starts at a library symbol, as in boy.body; with it, at a child of the
  // movie's root. A trigger must lie below the clip's last frame: in the 10-frame boy, 9 holds and
  // 10 is refused.
  const Case cases[] = {
      {"library child and frames",
       R"({"expect": [{"path": "boy.body"}, {"path": "boy", "frames": 10, "triggers": [9]}]})", ""},
      {"movie child on its frame",
       R"({"movie": "song", "frames": 2,
           "expect": [{"path": "Merry_Sc1.merrych_boy_sc1", "frame": 1, "triggers": [3, 9]}]})",
       ""},
      {"trigger on the last frame", R"({"expect": [{"path": "boy", "triggers": [10]}]})",
       "boy: trigger frame 10 is not below the last frame 10"},
      {"child missing on that frame",
       R"({"movie": "song", "expect": [{"path": "Merry_Sc1.merrych_boy_sc1", "frame": 2}]})",
       "Merry_Sc1.merrych_boy_sc1 on frame 2: nothing there"},
      {"wrong movie length", R"({"movie": "song", "frames": 9, "expect": []})",
       "the movie has 2 frames, expected 9"},
      {"too few frames", R"({"expect": [{"path": "boy", "minFrames": 160}]})",
       "boy: 10 frames, expected at least 160"},
      {"a picture where a clip is needed", R"({"expect": [{"path": "dot", "frames": 2}]})",
       "dot: not a clip"},
      {"unknown symbol", R"({"expect": [{"path": "girl"}]})", "girl: no symbol girl"},
      {"unknown movie", R"({"movie": "other", "expect": []})", "no scene movie other"},
  };
  for (const Case& c : cases) {
    std::string error = check(c.json);
    // An empty expectation is compared whole, so an unexpected error is printed. Otherwise only a
    // part is searched for, because the message also carries the file's name.
    if (*c.error == 0) {
      EXPECT_EQ(error, "") << c.what;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
      EXPECT_NE(error.find("song.json"), std::string::npos) << "names the file: " << error;
    }
  }
}

// A song's scene file is what its player addresses: the check reads it, not a list of its own.
TEST_F(StructureCheck, ReadsTheScenesFromTheSongsSceneFile) {
  // Wraps one hotspot in a scene file that otherwise holds, so a case can fail only through its
  // hotspot. The hotspot's path is relative to the scene's clip, which is why errors name
  // Merry_Sc1.merrych_boy_sc1.
  auto song = [](const std::string& hotspot) {
    return R"({"song": "t", "movie": "song", "frames": 2, "scenes": [
      {"clip": "Merry_Sc1", "frame": 1, "hotspots": [)" +
           hotspot + "]}]}";
  };
  struct Case {
    const char* what;
    std::string json;
    const char* error;  // "" : it holds
  };
  // The limits differ by use: a trigger has to be below the last frame, while a frame to play from
  // may be any of 1..10, so 12 is outside. A tap target is looked up in the scene beside the
  // hotspot, not inside it, hence Merry_Sc1.cover.
  const Case cases[] = {
      {"a hotspot with its triggers",
       song(R"({"path": "merrych_boy_sc1", "sound": "s", "triggers": [3, 9]})"), ""},
      {"a trigger on the last frame",
       song(R"({"path": "merrych_boy_sc1", "sound": "s", "triggers": [10]})"),
       "Merry_Sc1.merrych_boy_sc1 on frame 1: trigger frame 10 is not below the last frame 10"},
      {"a frame an action goes to", song(R"({"path": "merrych_boy_sc1", "end": {"playFrom": 12}})"),
       "Merry_Sc1.merrych_boy_sc1 on frame 1: frame 12 is outside 1..10"},
      {"a tap target that is not there",
       song(R"({"path": "merrych_boy_sc1", "tapTarget": "cover"})"),
       "Merry_Sc1.cover on frame 1: nothing there"},
      {"a hotspot that is not there", song(R"({"path": "merrych_girl_sc1"})"),
       "Merry_Sc1.merrych_girl_sc1 on frame 1: nothing there"},
      {"a wrong movie length",
       R"({"song": "t", "movie": "song", "frames": 9, "scenes": [{"clip": "Merry_Sc1", "frame": 1, "hotspots": []}]})",
       "the movie has 2 frames, expected 9"},
  };
  for (const Case& c : cases) {
    std::string error = check(c.json, "scenes");
    if (*c.error == 0) {
      EXPECT_EQ(error, "") << c.what;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
      EXPECT_NE(error.find("song.json"), std::string::npos) << "names the file: " << error;
    }
  }
  // Unreadable JSON must also come out as a kit::Error naming the file, since check() catches
  // nothing else.
  EXPECT_NE(check("{", "scenes").find("song.json: not JSON"), std::string::npos);
}

}  // namespace
}  // namespace hh
