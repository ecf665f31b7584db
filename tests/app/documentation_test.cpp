// Grown-ups are told how to leave and what they can set, wherever they look: the README, the
// man page, --help and the help screen's FAQ. A settings key added without its line in the
// README and the man page fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/settings.h"

namespace hh {
namespace {

std::string sourceFile(const std::string& path) {
  const char* root = std::getenv("HH_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/" + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Documentation, SaysHowToQuitAndWhereTheSettingsAre) {
  struct Case {
    const char* where;
    std::string text;
    bool listsEveryKey;
  };
  const Case cases[] = {
      {"README.md", sourceFile("README.md"), true},
      {"packaging/hollyhop.6", sourceFile("packaging/hollyhop.6"), true},
      {"--help", kUsage, false},
      {"the FAQ", sourceFile("assets/library/help.json"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_FALSE(c.text.empty());
    for (const char* word : {"Ctrl+Q", "kiosk"}) {
      EXPECT_NE(c.text.find(word), std::string::npos) << word;
    }
    if (c.listsEveryKey) {
      EXPECT_NE(c.text.find(".config/hollyhop/settings.toml"), std::string::npos);
      for (const std::string& key : settingsKeys()) {
        EXPECT_NE(c.text.find(key), std::string::npos) << key;
      }
    }
  }
  EXPECT_NE(sourceFile("assets/library/help.json").find(".config/hollyhop/settings.toml"),
            std::string::npos)
      << "the FAQ says where the settings file is";
}

}  // namespace
}  // namespace hh
