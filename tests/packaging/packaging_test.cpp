// The app as a user installs it: the tree `cmake --install` leaves in a scratch DESTDIR (made
// by the packaging_install test before these run), the installed binary run headless from
// there and from a copy moved elsewhere, the desktop entry and metadata checked with Debian's
// own validators, and the Debian package built and read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/shell_word.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kStage = HH_STAGE_DIR;  // the DESTDIR; the prefix is /usr
const fs::path kUsr = kStage / "usr";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Result {
  int status = -1;
  std::string out;  // standard output and error together
};

// A path as one word of a shell command line, whatever it holds.
std::string q(const fs::path& p) {
  return hh::test::shellWord(p.string());
}

// Runs a shell command line, its output captured.
Result run(const std::string& command, const fs::path& scratch) {
  const fs::path out = scratch / "out.txt";
  int rc = std::system((command + " >" + q(out) + " 2>&1").c_str());
  Result r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = readFile(out);
  return r;
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() /
              ("hh_installed_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    ASSERT_TRUE(fs::exists(kUsr / "bin/hollyhop")) << "the packaging_install test has not run";
  }
  void TearDown() override { fs::remove_all(scratch); }

  // The installed binary run headless from `usr`: the splash, the home screen, a tap on play,
  // the selection screen. Nothing of the environment points it at its packs.
  Result launchToSelection(const fs::path& usr) {
    std::ofstream(scratch / "s.txt") << "waitfor ev=screen name=home timeout=20\n"
                                        "tap homePlayBtn\n"
                                        "wait 1\n"
                                        "quit\n";
    return run("env -u HOLLYHOP_ASSETS HOME=" + q(scratch) +
                   " XDG_CONFIG_HOME= " + q(usr / "bin/hollyhop") + " --headless --script " +
                   q(scratch / "s.txt") + " --trace " + q(scratch / "trace.jsonl"),
               scratch);
  }

  std::vector<json> trace() const {
    std::vector<json> events;
    std::istringstream in(readFile(scratch / "trace.jsonl"));
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
  }

  fs::path scratch;
};

TEST_F(Installed, EverythingIsInItsPlaceAndNothingElse) {
  const std::vector<std::string> files = {
      "bin/hollyhop",
      "share/hollyhop/assets/library.hhp",
      "share/hollyhop/assets/MerryChristmas.hhm",
      "share/hollyhop/assets/songs/merry_christmas.json",
      "share/hollyhop/assets/songs/jingle_bells.json",
      "share/hollyhop/assets/songs/twelve_days.json",
      "share/applications/hollyhop.desktop",
      "share/metainfo/app.hollyhop.hollyhop.metainfo.xml",
      "share/man/man6/hollyhop.6.gz",
      "share/icons/hicolor/scalable/apps/hollyhop.svg",
  };
  for (const std::string& f : files) EXPECT_TRUE(fs::is_regular_file(kUsr / f)) << f;
  // Only the app: no generator, no test, no build-tree leftovers.
  std::vector<std::string> programs;
  for (const auto& e : fs::directory_iterator(kUsr / "bin"))
    programs.push_back(e.path().filename());
  EXPECT_EQ(programs, std::vector<std::string>{"hollyhop"});
  for (const auto& e : fs::recursive_directory_iterator(kUsr / "share/hollyhop")) {
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
  // Each PNG icon has the size its folder says (width and height from the PNG header).
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string n = std::to_string(size);
    const std::string png =
        readFile(kUsr / ("share/icons/hicolor/" + n + "x" + n + "/apps/hollyhop.png"));
    ASSERT_GE(png.size(), 24u) << n;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
      return (unsigned(static_cast<unsigned char>(png[at])) << 24) |
             (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
             (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) |
             unsigned(static_cast<unsigned char>(png[at + 3]));
    };
    EXPECT_EQ(be32(16), unsigned(size));
    EXPECT_EQ(be32(20), unsigned(size));
  }
}

TEST_F(Installed, RunsHeadlessFromItsOwnPlaceToTheSelectionScreen) {
  Result r = launchToSelection(kUsr);
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> screens;
  bool started = false;
  for (const json& e : trace()) {
    if (e["ev"] == "screen") screens.push_back(e["name"]);
    if (e["ev"] == "analytics" && e["name"] == "Google Play: Hollyhop Started") started = true;
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"splash", "home", "selection"}));
  EXPECT_TRUE(started);
}

// Moved to another prefix the tree still runs, and it is its own packs it reads: with its
// library spoilt it stops, though intact packs lie in the first tree; HOLLYHOP_ASSETS still
// wins over its own.
TEST_F(Installed, TheTreeMovesWithItsPacks) {
  const fs::path moved = scratch / "opt";
  fs::copy(kUsr, moved, fs::copy_options::recursive);
  Result r = launchToSelection(moved);
  ASSERT_EQ(r.status, 0) << r.out;

  const fs::path library = moved / "share/hollyhop/assets/library.hhp";
  fs::resize_file(library, 100);
  r = launchToSelection(moved);
  EXPECT_EQ(r.status, 4) << "the intact packs elsewhere were not used: " << r.out;
  EXPECT_NE(r.out.find("library.hhp"), std::string::npos) << r.out;

  r = run("HOLLYHOP_ASSETS=" + q(kUsr / "share/hollyhop/assets") + " HOME=" + q(scratch) + " " +
              q(moved / "bin/hollyhop") + " --headless --script - </dev/null",
          scratch);
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(Installed, TheDesktopEntryValidates) {
  Result r =
      run("desktop-file-validate " + q(kUsr / "share/applications/hollyhop.desktop"), scratch);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("warning:"), std::string::npos) << r.out;
}

TEST_F(Installed, TheMetainfoValidates) {
  Result r = run("appstreamcli validate --no-net " +
                     q(kUsr / "share/metainfo/app.hollyhop.hollyhop.metainfo.xml"),
                 scratch);
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string xml = readFile(kUsr / "share/metainfo/app.hollyhop.hollyhop.metainfo.xml");
  EXPECT_NE(xml.find("<release version=\"" HH_VERSION "\""), std::string::npos)
      << "the release is the project's version";
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">hollyhop.desktop</launchable>"),
            std::string::npos);
}

// The .deb holds the same tree under /usr, with its library dependencies worked out from the
// binary by dpkg-shlibdeps, and installs the app where the desktop looks for it.
TEST_F(Installed, TheDebianPackageHoldsTheAppAndItsComputedDependencies) {
  Result r = run("cpack -G DEB -B " + q(scratch) + " --config " +
                     q(fs::path(HH_BUILD_DIR) / "CPackConfig.cmake"),
                 scratch);
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<fs::path> debs;
  for (const auto& e : fs::directory_iterator(scratch))
    if (e.path().extension() == ".deb") debs.push_back(e.path());
  ASSERT_EQ(debs.size(), 1u);
  const std::string name = debs[0].filename();
  EXPECT_EQ(name.rfind("hollyhop_" HH_VERSION "_", 0), 0u) << name;

  r = run("dpkg-deb --field " + q(debs[0]) + " Package Version Depends Section", scratch);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Package: hollyhop"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Section: games"), std::string::npos) << r.out;
  for (const char* lib : {"libsdl2-2.0-0", "libcairo2", "libvorbisfile3", "libc6", "libstdc++6"}) {
    EXPECT_NE(r.out.find(lib), std::string::npos) << lib << " in " << r.out;
  }
  for (const char* tool : {"libfluidsynth", "libespeak", "libgtest"}) {
    EXPECT_EQ(r.out.find(tool), std::string::npos) << "the app does not need " << tool;
  }

  r = run("dpkg-deb --contents " + q(debs[0]), scratch);
  ASSERT_EQ(r.status, 0) << r.out;
  for (const char* f : {"./usr/bin/hollyhop", "./usr/share/hollyhop/assets/library.hhp",
                        "./usr/share/applications/hollyhop.desktop",
                        "./usr/share/icons/hicolor/48x48/apps/hollyhop.png",
                        "./usr/share/man/man6/hollyhop.6.gz"}) {
    EXPECT_NE(r.out.find(f), std::string::npos) << f;
  }
}

}  // namespace
