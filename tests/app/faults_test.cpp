// Faults the grown-up running the app must hear of, each on a damaged copy of the packs or a bad
// file in a folder of the test's own: one line on standard error naming the file and the
// cause, an `error` trace event where the trace is on, the exit status of the headless
// interface, and never a child left on a screen with nothing to tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/assets/pack_io.h"
#include "platform/assets/read_file.h"
#include "tests/app/cli_fixture.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

class Faults : public Cli {
 protected:
  // A copy of the built packs in the test's folder: the library and the movie linked, the
  // song files and the scene files copied.
  fs::path packs() {
    const fs::path to = dir / "packs";
    fs::create_directories(to);
    for (const char* f : {"library.hhp", "MerryChristmas.hhm"})
      fs::create_symlink(fs::path(builtPacks()) / f, to / f);
    for (const char* folder : {"songs", "scenes"})
      fs::copy(fs::path(builtPacks()) / folder, to / folder, fs::copy_options::recursive);
    return to;
  }

  CliResult runOn(const fs::path& packs, const std::string& script,
                  std::vector<std::string> extraArgs = {}) {
    std::vector<std::string> args = {"--headless", "--script", "-", "--trace", "-"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return run(args, script, {"HOLLYHOP_ASSETS=" + packs.string()});
  }

  // One line on standard error that names all of `words`, and the same in an `error` event.
  static void saysOnce(const CliResult& r, const std::vector<std::string>& words) {
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("hollyhop: ", 0), 0u) << r.err;
    for (const std::string& w : words) EXPECT_NE(r.err.find(w), std::string::npos) << r.err;
    const int error = r.find("error");
    ASSERT_GE(error, 0) << r.out;
    const std::string message = r.trace()[error]["message"];
    for (const std::string& w : words) EXPECT_NE(message.find(w), std::string::npos) << message;
  }
};

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  SharedBytes bytes;
  std::string error;
  EXPECT_TRUE(readWholeFile(file.string(), bytes, error)) << error;
  return bytes.copy();
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::remove(file);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The pack at `file`, changed by `edit` and written back in its place.
void editPack(const fs::path& file, const std::function<void(PackData&)>& edit) {
  const auto bytes = bytesOf(file);
  PackData pack;
  std::string error;
  ASSERT_TRUE(decodePack(bytes.data(), bytes.size(), file.string(), pack, error)) << error;
  edit(pack);
  writeBytes(file, encodePack(pack));
}

// Into the song from the home screen; the song cannot start, and the child is back where a
// thumbnail can be tapped again.
const char* const kIntoTheSong =
    "waitfor ev=screen name=home timeout=30\n"
    "tap homePlayBtn\n"
    "waitfor ev=screen name=selection timeout=5\n"
    "tap allMainThumbs.thumb1\n"
    "waitfor ev=error timeout=10\n"
    "waitfor ev=screen name=selection timeout=1\n"
    "wait 0.5\n"
    "tap btnBack\n"
    "waitfor ev=screen name=home timeout=5\n"
    "quit\n";

TEST_F(Faults, ADamagedSceneMovieIsNamedAndTheChildGoesBackToTheSelection) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"missing", [](const fs::path& m) { fs::remove(m); }, "No such file or directory"},
      {"truncated",
       [](const fs::path& m) {
         auto bytes = bytesOf(m);
         bytes.resize(bytes.size() / 2);
         writeBytes(m, bytes);
       },
       "MerryChristmas.hhm"},
      {"unreadable (a folder in its place)",
       [](const fs::path& m) {
         fs::remove(m);
         fs::create_directory(m);
       },
       "Is a directory"},
      {"holding another movie",
       [](const fs::path& m) { editPack(m, [](PackData& p) { p.movie = "JingleBells"; }); },
       "holds scene movie JingleBells, not MerryChristmas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "packs");
    const fs::path p = packs();
    c.damage(p / "MerryChristmas.hhm");
    const CliResult r = runOn(p, kIntoTheSong);
    EXPECT_EQ(r.status, 4) << r.err;
    saysOnce(r, {"MerryChristmas.hhm", c.cause});
    EXPECT_GE(r.find("screen", {{"name", "home"}}, r.find("error")), 0) << "the child got back";
    EXPECT_LT(r.find("load"), 0);
  }
}

// A library without something the shell or a song addresses never starts: the splash that
// never ends, the play button or the end screen's buttons that are not there.
TEST_F(Faults, ALibraryLackingWhatTheAppAddressesRefusesToStart) {
  struct Case {
    const char* path;
    std::function<void(PackData&)> damage;
  };
  const auto renameSymbol = [](const char* name) {
    return [name](PackData& p) {
      for (SymbolDef& s : p.symbols)
        if (s.name == name) s.name += "_gone";
      for (SymbolDef& s : p.symbols)
        for (LayerDef& l : s.clip.layers)
          for (SpanDef& span : l.spans)
            if (span.symbol == name) span.symbol += "_gone";
    };
  };
  const auto renameChild = [](const char* parent, const char* child) {
    return [parent, child](PackData& p) {
      for (SymbolDef& s : p.symbols)
        if (s.name == parent)
          for (LayerDef& l : s.clip.layers)
            for (SpanDef& span : l.spans)
              if (span.name == child) span.name += "_gone";
    };
  };
  const std::vector<Case> cases = {
      {"displayBg", renameSymbol("displayBg")},
      {"homePlayBtn", renameSymbol("homePlayBtn")},
      {"replay.btnreplay", renameChild("replay", "btnreplay")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fs::remove_all(dir / "packs");
    const fs::path p = packs();
    fs::remove(p / "library.hhp");
    fs::copy_file(fs::path(builtPacks()) / "library.hhp", p / "library.hhp");
    editPack(p / "library.hhp", c.damage);
    const CliResult r = runOn(p, "quit\n");
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find((p / "library.hhp").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(std::string("lacks what the app addresses: ") + c.path), std::string::npos)
        << r.err;
    const auto events = r.trace();
    ASSERT_EQ(events.size(), 1u) << "nothing started: " << r.out;
    EXPECT_EQ(events[0]["ev"], "error");
    EXPECT_NE(events[0]["message"].get<std::string>().find(c.path), std::string::npos);
  }
}

TEST_F(Faults, AnAnalyticsLogThatCannotBeWrittenIsNamed) {
  fs::create_directories(dir / "logs");
  struct Case {
    std::string log;
    int status;
    std::string cause;
    bool traced;  // found while the app runs (the trace says so), else at start
  };
  const std::vector<Case> cases = {
      {(dir / "no such folder" / "events.jsonl").string(), 2, "No such file or directory", false},
      {(dir / "logs").string(), 2, "Is a directory", false},
      {"/dev/full", 2, "No space left on device", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    const std::string settings = write("settings.toml", "analytics_log = \"" + c.log + "\"\n");
    const CliResult r = run({"--headless", "--settings", settings, "--script", "-", "--trace", "-"},
                            "waitfor ev=screen name=home timeout=30\nquit\n");
    EXPECT_EQ(r.status, c.status) << r.err;
    saysOnce(r, {c.log, c.cause});
    if (c.traced) {
      EXPECT_GE(r.find("quit"), 0) << "the app ran on";
    } else {
      for (const std::string& w : {settings, std::string("analytics_log")})
        EXPECT_NE(r.err.find(w), std::string::npos) << r.err;
      EXPECT_EQ(r.trace().size(), 1u) << "nothing started: " << r.out;
    }
  }
}

TEST_F(Faults, SongFilesThatAreMissingOrUnreadableAreEachNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::vector<std::string>> lines;  // the words of each line, in order
  };
  const std::vector<Case> cases = {
      {"missing",
       [](const fs::path& s) { fs::remove(s / "merry_christmas.json"); },
       {{"songs: no song file with the key thumb1"}}},
      {"a folder and a garbled file",
       [](const fs::path& s) {
         fs::remove(s / "jingle_bells.json");
         fs::create_directory(s / "jingle_bells.json");
         std::ofstream(s / "merry_christmas.json") << "{\"key\": \"thumb1\", \"cues\": [";
       },
       {{"songs/jingle_bells.json", "is a folder"}, {"songs/merry_christmas.json", "not JSON"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "packs");
    const fs::path p = packs();
    c.damage(p / "songs");
    const CliResult r = runOn(p, "waitfor ev=screen name=home timeout=30\nquit\n");
    EXPECT_EQ(r.status, 4) << r.err;
    ASSERT_EQ(lines(r.err), static_cast<int>(c.lines.size())) << r.err;
    std::size_t at = 0;
    for (const auto& words : c.lines) {
      const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
      at = r.err.find('\n', at) + 1;
      EXPECT_EQ(line.rfind("hollyhop: " + p.string(), 0), 0u) << line;
      for (const std::string& w : words) EXPECT_NE(line.find(w), std::string::npos) << line;
    }
    const auto events = r.trace();
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](auto& e) { return e["ev"] == "error"; }),
        static_cast<long>(c.lines.size()));
  }
}

// A song whose scene file cannot be read is named at start and left out: the child still
// reaches the selection, and its thumbnail starts nothing.
TEST_F(Faults, ASceneFileThatCannotBeReadIsNamedAndItsSongLeftOut) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"missing", [](const fs::path& f) { fs::remove(f); }, "cannot be read"},
      {"garbled", [](const fs::path& f) { std::ofstream(f) << "{\"song\": "; }, "not JSON"},
      {"a hotspot without a path",
       [](const fs::path& f) {
         std::ifstream in(f);
         std::string text(std::istreambuf_iterator<char>(in), {});
         const std::string row = "{\"path\": \"merrych_boy_sc1\"";
         text.replace(text.find(row), row.size(), "{\"pathless\": \"merrych_boy_sc1\"");
         std::ofstream(f) << text;
       },
       "path: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "packs");
    const fs::path p = packs();
    c.damage(p / "scenes" / "merry_christmas.json");
    const CliResult r = runOn(p,
                              "waitfor ev=screen name=home timeout=30\n"
                              "tap homePlayBtn\n"
                              "waitfor ev=screen name=selection timeout=5\n"
                              "tap allMainThumbs.thumb1\n"
                              "wait 1\n"
                              "quit\n");
    EXPECT_EQ(r.status, 4) << r.err;
    saysOnce(r, {"merry_christmas.json", c.cause});
    EXPECT_GE(r.find("screen", {{"name", "selection"}}), 0) << r.out;
    EXPECT_LT(r.find("load"), 0) << "no song started";
  }
}

TEST_F(Faults, ATraceThatCannotBeWrittenEndsTheRun) {
  const CliResult r =
      run({"--headless", "--script", "-", "--trace", "/dev/full"}, "wait 5\nquit\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("cannot write the trace to /dev/full: No space left on device"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace hh::test
