/*
 * Checks how TOML text becomes a Settings value or an error message, and where the user's own file
 * is looked for. Most tests hand a text and a made-up file name to parseSettings and read the
 * returned error: an empty one means the settings can be compared. The rejection tests look for
 * the file name, the key and a fragment of the expected form, so the rest of the wording is free
 * to change. The last two tests leave plain text behind: one asks loadSettings for a path that is
 * not there, the other changes the process environment and puts it back.
 */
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
  // The page and the address only have to be present, so their default values can change without
  // touching this test.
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
  // A fatal check, since the values below mean nothing if the text was refused.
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
  // Each row breaks one rule where it can: the first key has the right 20 characters but in lower
  // case, the second is upper-case but only 3 long. The javascript row needs the x delimiter
  // because its text contains a parenthesis followed by a quote, which would end a plain raw
  // string.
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

// The grown-ups' controls: their defaults, every form they accept and the value it gives.
TEST(Settings, ReadsTheControls) {
  const Settings defaults = parseSettings("", "s.toml").settings;
  EXPECT_EQ(defaults.music_volume, 100);
  EXPECT_EQ(defaults.effects_volume, 100);
  EXPECT_FALSE(defaults.kiosk);
  EXPECT_EQ(defaults.cursor, CursorChoice::large);

  struct Case {
    const char* text;
    // A plain function pointer is enough because the lambdas capture nothing; it lets each row
    // look at a different field.
    bool (*holds)(const Settings&);
  };
  // Both ends of the volume range, 0 and 100, are accepted. Rows that repeat a default (100,
  // false, large) show that the form is allowed, the others that the value is stored. The row with
  // 30 and 70 shows that the two volumes do not overwrite each other.
  const Case cases[] = {
      {"music_volume = 0", [](const Settings& s) { return s.music_volume == 0; }},
      {"music_volume = 55", [](const Settings& s) { return s.music_volume == 55; }},
      {"music_volume = 100", [](const Settings& s) { return s.music_volume == 100; }},
      {"effects_volume = 0", [](const Settings& s) { return s.effects_volume == 0; }},
      {"effects_volume = 100", [](const Settings& s) { return s.effects_volume == 100; }},
      {"music_volume = 30\neffects_volume = 70",
       [](const Settings& s) { return s.music_volume == 30 && s.effects_volume == 70; }},
      {"kiosk = true", [](const Settings& s) { return s.kiosk; }},
      {"kiosk = false", [](const Settings& s) { return !s.kiosk; }},
      {R"(cursor = "large")", [](const Settings& s) { return s.cursor == CursorChoice::large; }},
      {R"(cursor = "system")", [](const Settings& s) { return s.cursor == CursorChoice::system; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = parseSettings(c.text, "s.toml");
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(c.holds(r.settings));
  }
}

TEST(Settings, RejectsWrongFormsOfTheControls) {
  struct Case {
    const char* text;
    const char* key;
    const char* expected;
  };
  // 4294967346 is 2^32 + 50: cut to 32 bits it would become 50 and pass, so the range has to be
  // checked on the full value. 5e1 equals 50 but is a float in TOML, so it is refused by type, as
  // 50.5 is. Cursor names are case-sensitive.
  const Case cases[] = {
      {"music_volume = -1", "music_volume", "0 to 100"},
      {"music_volume = 101", "music_volume", "0 to 100"},
      {"music_volume = 50.5", "music_volume", "whole number"},
      {"music_volume = 5e1", "music_volume", "whole number"},
      {R"(music_volume = "50")", "music_volume", "whole number"},
      {"music_volume = true", "music_volume", "whole number"},
      {"effects_volume = 4294967346", "effects_volume", "0 to 100"},
      {"effects_volume = nan", "effects_volume", "whole number"},
      {"effects_volume = [50]", "effects_volume", "whole number"},
      {"kiosk = 1", "kiosk", "true or false"},
      {R"(kiosk = "true")", "kiosk", "true or false"},
      {"kiosk = {on = true}", "kiosk", "true or false"},
      {R"(cursor = "small")", "cursor", "\"large\" or \"system\""},
      {R"(cursor = "Large")", "cursor", "\"large\" or \"system\""},
      {R"(cursor = "")", "cursor", "\"large\" or \"system\""},
      {"cursor = true", "cursor", "\"large\" or \"system\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = parseSettings(c.text, "my.toml");
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with, for example, "settings my.toml: music_volume: ".
    EXPECT_EQ(r.error.rfind(std::string("settings my.toml: ") + c.key + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

TEST(Settings, AnUnknownKeyListsEveryKnownOne) {
  auto r = parseSettings("volume = 3", "s.toml");
  // The keys come from settingsKeys(), so one added there is expected in the message without a
  // change here.
  for (const std::string& key : settingsKeys()) {
    EXPECT_NE(r.error.find(key), std::string::npos) << key << ": " << r.error;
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
  // Remembers one environment variable and restores it when the test ends, also when an ASSERT
  // returns early; otherwise later tests in this process would see the last row's values.
  struct Saved {
    std::string name;
    // Empty optional means the variable was unset, which is put back differently from one set to
    // an empty text.
    std::optional<std::string> value;
    explicit Saved(std::string n) : name(std::move(n)) {
      // The text is copied because the pointer from getenv may not survive a later setenv of the
      // same name.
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
  // Copied at once, since getpwuid may reuse its storage on the next call.
  const std::string accountHome = account->pw_dir;

  struct Case {
    const char* home;  // nullptr: unset
    const char* xdg;
    std::string expected;
  };
  // An absolute XDG_CONFIG_HOME wins over HOME; a relative or empty one counts as unset and gives
  // .config under HOME. An empty HOME is treated like a missing one, so both of the last rows fall
  // back to the account's folder.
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
    // Both variables are set or removed for every row, so nothing carries over from the row
    // before.
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userSettingsPath(), c.expected);
  }
}

}  // namespace
}  // namespace hh
