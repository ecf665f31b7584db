// The app whose song and scene files were read ahead on a thread of their own (as the screen
// has them read while its window opens) starts as the app that reads them itself: the same
// trace and exit status, faults and all, on the built packs and on damaged copies of them.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/app_factory.h"
#include "app/library_structure.h"
#include "platform/backend/headless/headless_runner.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Outcome {
  int status = -1;
  std::string trace;
};

class Preloading : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hh-preloading-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "home.txt") << "waitfor ev=screen name=home timeout=30\nquit\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // A copy of the built packs under `name`: the library and a movie linked, the song and scene
  // files copied.
  fs::path packs(const std::string& name) {
    const fs::path to = dir / name;
    fs::create_directories(to);
    for (const char* f : {"library.hhp", "MerryChristmas.hhm"})
      fs::create_symlink(fs::path(HH_PACK_DIR) / f, to / f);
    for (const char* folder : {"songs", "scenes"})
      fs::copy(fs::path(HH_PACK_DIR) / folder, to / folder, fs::copy_options::recursive);
    return to;
  }

  // From the launch to the home screen with this app on these packs.
  Outcome run(const fs::path& packs, const AppFactory& app) {
    HeadlessConfig config;
    config.seed = 1;
    config.assetsDir = packs.string();
    config.libraryStructure = kLibraryStructure;
    config.script = (dir / "home.txt").string();
    config.trace = (dir / "trace.jsonl").string();
    Outcome r;
    r.status = runHeadless(config, app);
    r.trace = readAll(config.trace);
    return r;
  }

  fs::path dir;
};

TEST_F(Preloading, TheAppStartsAsTheOneThatReadsItsOwnFiles) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    int status;
  };
  const std::vector<Case> cases = {
      {"the built packs", [](const fs::path&) {}, 0},
      {"a song file missing, a scene file garbled",
       [](const fs::path& p) {
         fs::remove(p / "songs" / "merry_christmas.json");
         std::ofstream(p / "scenes" / "jingle_bells.json") << "{\"song\": ";
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "packs");
    const fs::path p = packs("packs");
    c.damage(p);
    const Outcome own = run(p, makeApp(Settings{}));
    EXPECT_EQ(own.status, c.status);
    EXPECT_EQ(own.trace.find("\"ev\":\"error\"") != std::string::npos, c.status != 0) << own.trace;
    PreloadedApp app = makePreloadedApp(Settings{}, p.string());
    std::thread(app.preload).join();
    const Outcome ahead = run(p, app.factory);
    EXPECT_EQ(ahead.status, own.status);
    EXPECT_EQ(ahead.trace, own.trace);
  }
}

// Files read ahead from another folder than the one the app is then given are not used: the
// app reads its own.
TEST_F(Preloading, FilesReadFromAnotherFolderAreLeftUnused) {
  const fs::path intact = packs("intact"), damaged = packs("damaged");
  fs::remove(damaged / "songs" / "jingle_bells.json");
  const Outcome own = run(damaged, makeApp(Settings{}));
  ASSERT_EQ(own.status, 4);
  PreloadedApp app = makePreloadedApp(Settings{}, intact.string());
  app.preload();
  const Outcome ahead = run(damaged, app.factory);
  EXPECT_EQ(ahead.status, 4);
  EXPECT_EQ(ahead.trace, own.trace);
}

}  // namespace
}  // namespace hh::test
