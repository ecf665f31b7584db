#include "app/settings.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace hh {
namespace {

TEST(Settings, EmptyFileGivesDefaults) {
  auto r = parseSettings("", "s.toml");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.settings.analytics_key, "");
  EXPECT_FALSE(r.settings.social_page.empty());
  EXPECT_FALSE(r.settings.support_email.empty());
}

TEST(Settings, ReadsEveryKey) {
  auto r = parseSettings(R"(
analytics_key = "ABCDEFGHIJ0123456789"
social_page = "https://example.org/our-page"
support_email = "help@example.org"
analytics_log = "/tmp/events.jsonl"
audio_latency_ms = 40
)",
                         "s.toml");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.settings.analytics_key, "ABCDEFGHIJ0123456789");
  EXPECT_EQ(r.settings.social_page, "https://example.org/our-page");
  EXPECT_EQ(r.settings.support_email, "help@example.org");
  EXPECT_EQ(r.settings.analytics_log, "/tmp/events.jsonl");
  EXPECT_EQ(r.settings.audio_latency_ms, 40);
}

// Every rejected file names the file and the key, and says what form was expected.
TEST(Settings, RejectsWrongFormsNamingTheKey) {
  struct Case {
    const char* text;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {R"(analytics_key = "abcdefghij0123456789")", "analytics_key", "upper-case"},
      {R"(analytics_key = "ABC")", "analytics_key", "20"},
      {"analytics_key = 12345", "analytics_key", "20"},
      {R"(social_page = "ftp://example.org")", "social_page", "http"},
      {R"x(social_page = "javascript:alert(1)")x", "social_page", "http"},
      {R"(social_page = "https://example.org/a b")", "social_page", "http"},
      {R"(support_email = "nobody")", "support_email", "e-mail"},
      {R"(support_email = "a@b@c")", "support_email", "e-mail"},
      {R"(support_email = "a@b.org?cc=x@y.org")", "support_email", "e-mail"},
      {"audio_latency_ms = -5", "audio_latency_ms", "milliseconds"},
      {R"(audio_latency_ms = "fast")", "audio_latency_ms", "milliseconds"},
      {R"(colour = "red")", "colour", "unknown setting"},
  };
  for (const Case& c : cases) {
    auto r = parseSettings(c.text, "my.toml");
    SCOPED_TRACE(c.text);
    EXPECT_NE(r.error.find("my.toml"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.key), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

TEST(Settings, MalformedTomlNamesFileAndLine) {
  auto r = parseSettings("social_page = \"https://a.org\"\nsupport_email = \n", "bad.toml");
  EXPECT_NE(r.error.find("bad.toml:2"), std::string::npos) << r.error;
}

TEST(Settings, MissingExplicitFileIsAnError) {
  auto r = loadSettings("/nonexistent/hollyhop.toml");
  EXPECT_NE(r.error.find("/nonexistent/hollyhop.toml"), std::string::npos);
}

// Where the user's file is looked for, as the environment says; without HOME the account's own
// home folder serves, so a service started with an empty environment still finds its settings.
TEST(Settings, UserFileFollowsTheEnvironment) {
  struct Saved {
    std::string name;
    std::optional<std::string> value;
    explicit Saved(std::string n) : name(std::move(n)) {
      if (const char* v = std::getenv(name.c_str())) value = v;
    }
    ~Saved() {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  } home("HOME"), xdg("XDG_CONFIG_HOME");
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const std::string accountHome = account->pw_dir;

  struct Case {
    const char* home;  // nullptr: unset
    const char* xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"/home/ann", "/etc/xdg-ann", "/etc/xdg-ann/hollyhop/settings.toml"},
      {"/home/ann", nullptr, "/home/ann/.config/hollyhop/settings.toml"},
      {"/home/ann", "relative/dir", "/home/ann/.config/hollyhop/settings.toml"},
      {"/home/My Name/Ünïcode", "", "/home/My Name/Ünïcode/.config/hollyhop/settings.toml"},
      {nullptr, nullptr, accountHome + "/.config/hollyhop/settings.toml"},
      {"", nullptr, accountHome + "/.config/hollyhop/settings.toml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home ? c.home : "(unset)") + " " + (c.xdg ? c.xdg : "(unset)"));
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userSettingsPath(), c.expected);
  }
}

}  // namespace
}  // namespace hh
