/*
 * Runs the program as a child process and hands back its exit status and what it wrote. SetUp
 * makes an empty folder, run keeps the child's input, output and error files there, and TearDown
 * removes it. The trace methods work on the captured text alone, so they need neither the folder
 * nor the process.
 */
#include "tests/app/cli_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/app_process.h"

namespace hh::test {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> CliResult::trace() const {
  std::vector<json> events;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions turned off, bad text gives a discarded value, so one bad line fails the test
    // and the lines after it are still read.
    json e = json::parse(line, nullptr, false);
    if (e.is_discarded()) {
      ADD_FAILURE() << "not a trace line: " << line;
      // A skipped line takes no index, so the indexes from find count parsed events, not output
      // lines.
      continue;
    }
    events.push_back(std::move(e));
  }
  return events;
}

int CliResult::find(const std::string& ev, const json& fields, int from) const {
  const std::vector<json> events = trace();
  for (int i = from; i < static_cast<int>(events.size()); ++i) {
    if (events[i].value("ev", "") != ev) continue;
    bool all = true;
    // Fields of the event that were not asked for are ignored, and an empty object matches on the
    // name alone.
    for (auto& [k, v] : fields.items()) all = all && events[i].contains(k) && events[i][k] == v;
    if (all) return i;
  }
  return -1;
}

void Cli::SetUp() {
  dir =
      fs::temp_directory_path() / ("hh_cli_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Process ids come round again, so a folder left by an earlier run is cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir);
}

void Cli::TearDown() {
  std::error_code ec;
  // Removal needs the owner's rights on the folder, which a test may have taken away.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(dir, ec);
}

std::string Cli::write(const std::string& name, const std::string& text) {
  auto p = dir / name;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

std::string Cli::read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

CliResult Cli::run(const std::vector<std::string>& args, const std::string& input,
                   const std::vector<std::string>& env) {
  ProcessSpec spec;
  spec.program = HH_HOLLYHOP_BIN;
  spec.args = args;
  spec.set = {"HOME=" + dir.string()};
  spec.set.insert(spec.set.end(), env.begin(), env.end());
  spec.unset = {"XDG_CONFIG_HOME"};
  spec.stdinFile = write("stdin.txt", input);
  spec.stdoutFile = (dir / "out").string();
  spec.stderrFile = (dir / "err").string();
  CliResult r;
  r.status = finishProcess(startProcess(spec), 300);
  r.out = read(dir / "out");
  r.err = read(dir / "err");
  return r;
}

int Cli::lines(const std::string& s) {
  // Counts newlines, so a last line without one is left out: "a\nb" gives 1.
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

std::string builtPacks() {
  return HH_PACK_DIR;
}

}  // namespace hh::test
