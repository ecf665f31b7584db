#include "app/settings.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hh
