/*
 * Checks that a library pack on disk is loaded into a SymbolSpace together with its frame rate,
 * that a bad one is refused without side effects, and how the assets folder is chosen. The tests
 * write their files below a temporary folder of their own, using encodePack on the sample packs
 * for realistic contents.
 */
#include "platform/assets/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/assets_dir.h"
#include "platform/assets/pack_io.h"
#include "tests/platform/assets/sample_pack.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "hh_library_XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, which
    // afterwards holds the real folder name.
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    dir = tmpl;
  }
  void TearDown() override {
    // The error_code form keeps a failed clean-up from throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string write(const fs::path& rel, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((dir / rel).parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(dir / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return (dir / rel).string();
  }
  fs::path dir;
};

TEST_F(LibraryTest, LoadsTheLibraryAndItsFrameRate) {
  PackData lib = test::sampleLibrary();
  lib.fps = 30;
  const std::string path = write("library.hhp", encodePack(lib));
  SymbolSpace space;
  double fps = 0;
  std::string error;
  ASSERT_TRUE(loadLibrary(path, space, fps, error)) << error;
  EXPECT_EQ(fps, 30);
  EXPECT_TRUE(space.create("homePlayBtn"));
  // The pointer from create() above is dropped with its statement, so no instance may remain
  // listed.
  EXPECT_TRUE(space.liveInstances("").empty());
}

TEST_F(LibraryTest, FailuresNameTheFile) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;  // empty: no file at all
    std::vector<std::string> words;
  };
  // Well-formed as a file, but one span refers to a symbol that does not exist. The expected
  // message relies on symbols[1] of the sample being homePlayBtn.
  std::vector<std::uint8_t> badSymbol = [] {
    PackData lib = test::sampleLibrary();
    lib.symbols[1].clip.layers[0].spans[0].symbol = "nothing";
    return encodePack(lib);
  }();
  const std::vector<Case> cases = {
      {"missing", {}, {"library.hhp: cannot open"}},
      {"a scene movie",
       encodePack(test::sampleMovie()),
       {"library.hhp: holds scene movie MerryChristmas"}},
      {"damaged", {'H', 'H'}, {"library.hhp: not an asset pack"}},
      {"unresolved", badSymbol, {"library.hhp: symbol homePlayBtn", "'nothing'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous row's file; removing one that is not there is no error.
    fs::remove(dir / "library.hhp");
    if (!c.bytes.empty()) write("library.hhp", c.bytes);
    SymbolSpace space;
    // A value no pack here supplies, so the check below shows that a failed load leaves fps
    // untouched.
    double fps = -1;
    std::string error;
    EXPECT_FALSE(loadLibrary((dir / "library.hhp").string(), space, fps, error));
    for (const std::string& w : c.words) EXPECT_NE(error.find(w), std::string::npos) << error;
    EXPECT_EQ(space.size(), 0u);
    EXPECT_EQ(fps, -1);
  }
}

TEST_F(LibraryTest, AssetsDirFollowsTheEnvironmentThenTheExecutable) {
  // <dir>/prefix/bin/app with <dir>/prefix/assets/library.hhp, <dir>/tree/app with
  // <dir>/tree/assets/library.hhp, and an installed <dir>/usr/bin/app with
  // <dir>/usr/share/hollyhop/assets/library.hhp.
  write("prefix/assets/library.hhp", {1});
  // One byte is enough: the folder is chosen without the pack having to be readable.
  write("tree/assets/library.hhp", {1});
  write("usr/share/hollyhop/assets/library.hhp", {1});
  fs::create_directories(dir / "bare/bin");
  struct Case {
    const char* env;
    fs::path exe;
    std::string expected;
  };
  // A non-empty environment value wins even over an existing pack; an empty one counts as unset.
  // With no pack found near the executable, or no executable path, the system folder is the
  // answer.
  const std::vector<Case> cases = {
      {"/opt/packs", dir / "prefix/bin/app", "/opt/packs"},
      {"", dir / "prefix/bin/app", (dir / "prefix/assets").string()},
      {nullptr, dir / "tree/app", (dir / "tree/assets").string()},
      {nullptr, dir / "usr/bin/app", (dir / "usr/share/hollyhop/assets").string()},
      {"/opt/packs", dir / "usr/bin/app", "/opt/packs"},
      {nullptr, dir / "bare/bin/app", "/usr/share/hollyhop/assets"},
      {nullptr, "", "/usr/share/hollyhop/assets"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findAssetsDir(c.env, c.exe.string()), c.expected) << c.exe;
  }
}

}  // namespace
}  // namespace hh
