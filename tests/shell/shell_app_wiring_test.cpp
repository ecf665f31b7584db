// The app's factory builds the shell from the settings and starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_factory.h"
#include "platform/backend/headless/headless_runner.h"
#include "tests/shell/shell_assets.h"
#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

TEST(ShellAppWiring, TheFactoryStartsTheShellWithTheSettingsKey) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hh_wiring_XXXXXX").string();
  // mkdtemp replaces the X's inside tmpl itself, so the path may be copied into dir only after
  // this call.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  std::filesystem::path dir = tmpl;
  Settings settings;
  settings.analytics_key = "KEY0123456789ABCDEFG";
  HeadlessConfig config;
  config.assetsDir = shellAssetsDir();
  config.script = (dir / "script.txt").string();
  config.analyticsLog = (dir / "analytics.jsonl").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before runHeadless reads it.
  std::ofstream(config.script) << "waitfor ev=screen name=home\ntap homePlayBtn\n";

  ASSERT_EQ(runHeadless(config, makeApp(settings)), 0) << "the shell reached the selection screen";
  std::vector<Json> lines;
  std::ifstream in(config.analyticsLog);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["session"], "start");
  // The log holds a hash of the key, not the key, so the expected value goes through fnv1a32Hex
  // too. The session start must come before the event.
  EXPECT_EQ(lines[0]["key_fnv1a32"], fnv1a32Hex(settings.analytics_key));
  EXPECT_EQ(lines[1]["event"], "Google Play: Hollyhop Started");
}

}  // namespace
}  // namespace hh::test
