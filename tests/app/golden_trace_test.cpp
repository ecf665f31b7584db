// The whole app on the generated packs, driven by the scenarios in golden/, must write exactly
// the committed traces: byte for byte, so that work on speed (loading, drawing, the loop) can
// show it changed nothing a child sees or hears. A deliberate change of behaviour rewrites the
// golden file in the same commit, from tests/app/golden:
//   ../../../build/app/hollyhop --headless --seed 1 --script NAME.txt --trace NAME.jsonl
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/app_process.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class GoldenTrace : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenTrace, TheScenarioWritesTheCommittedTrace) {
  const fs::path golden = fs::path(HH_GOLDEN_DIR);
  const std::string name = GetParam();
  const fs::path dir =
      fs::temp_directory_path() / ("hh_golden_" + std::to_string(::getpid()) + "_" + name);
  fs::create_directories(dir);
  const fs::path trace = dir / "trace.jsonl";
  // HOME points into the test's folder so that no user settings file is read.
  hh::test::ProcessSpec spec;
  spec.program = HH_HOLLYHOP_BIN;
  spec.args = {"--headless", "--seed",      "1", "--script", (golden / (name + ".txt")).string(),
               "--trace",    trace.string()};
  spec.set = {"HOME=" + dir.string()};
  spec.unset = {"XDG_CONFIG_HOME"};
  spec.stderrFile = (dir / "err").string();
  const int status = hh::test::finishProcess(hh::test::startProcess(spec), 300);
  const std::string got = slurp(trace), want = slurp(golden / (name + ".jsonl"));
  const std::string err = slurp(dir / "err");
  fs::remove_all(dir);
  ASSERT_EQ(status, 0) << err;
  ASSERT_FALSE(want.empty()) << "no golden trace " << name << ".jsonl";
  if (got == want) return;
  // Name the first line that differs rather than dumping two long traces.
  const auto a = lines(got), b = lines(want);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  ADD_FAILURE() << name << ": the trace differs from line " << i + 1
                << "\n  got:  " << (i < a.size() ? a[i] : "(end)")
                << "\n  want: " << (i < b.size() ? b[i] : "(end)");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenTrace,
                         ::testing::Values("song", "taps", "jingle_song", "jingle_taps",
                                           "twelve_days"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
