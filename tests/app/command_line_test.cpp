/*
 * Checks the command-line parser through a helper that puts a program name in front of the
 * arguments, as main receives them. Accepted options are compared with the parsed fields, while
 * refused ones must leave an error that contains a given piece of text, so the rest of the wording
 * stays free to change.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace hh {
namespace {

CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "hollyhop");
  // The size is taken after the insert, so it counts the program name: one argument gives 2.
  return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, HeadlessOptions) {
  auto cl = parse({"--headless", "--size", "800x480", "--platform", "android", "--immersive",
                   "780x480", "--resolution", "800x480", "--arch", "arm64", "--seed", "42",
                   "--script", "-", "--trace", "out.jsonl", "--settings", "s.toml"});
  // Stops the test here if the parse failed, so that the error is reported and not a list of wrong
  // fields.
  ASSERT_EQ(cl.error, "");
  const auto& c = cl.config;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(c.width, 800);
  EXPECT_EQ(c.height, 480);
  EXPECT_EQ(c.platform, PlatformKind::android);
  EXPECT_TRUE(c.immersive);
  // Differs from the display width of 800, so a mix-up of the two would show.
  EXPECT_EQ(c.immersiveWidth, 780);
  EXPECT_EQ(c.resolutionX, 800);
  EXPECT_EQ(c.arch, "arm64");
  EXPECT_EQ(c.seed, 42u);
  EXPECT_EQ(c.script, "-");
  EXPECT_EQ(c.trace, "out.jsonl");
  EXPECT_EQ(cl.settings, "s.toml");
}

TEST(CommandLine, WindowSizes) {
  struct Case {
    const char* arg;
    int w, h;
  };
  // The first row is exactly the smallest window accepted; the others vary the separator as well
  // as the size.
  const Case cases[] = {
      {"320x200", 320, 200},
      {"1920x1080", 1920, 1080},
      {"800X600", 800, 600},
      {"1024\u00d7768", 1024, 768},  // as the sign, the way people write it
  };
  for (const Case& c : cases) {
    auto cl = parse({"--window", c.arg});
    ASSERT_EQ(cl.error, "") << c.arg;
    EXPECT_EQ(cl.windowWidth, c.w) << c.arg;
    EXPECT_EQ(cl.windowHeight, c.h) << c.arg;
  }
}

TEST(CommandLine, Defaults) {
  auto cl = parse({"--headless"});
  ASSERT_EQ(cl.error, "");
  EXPECT_EQ(cl.config.width, 1280);
  EXPECT_EQ(cl.config.height, 800);
  EXPECT_EQ(cl.config.platform, PlatformKind::other);
  EXPECT_EQ(cl.config.resolutionX, 0);  // follows the size
}

TEST(CommandLine, BadArguments) {
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  };
  // 319x200 and 320x199 each fall one short in a single dimension, so both limits are tested
  // separately. Likewise --size is refused without --headless, and --window together with it.
  const std::vector<Case> cases = {
      {{"--headless", "--size", "big"}, "--size"},
      {{"--headless", "--size", "0x10"}, "--size"},
      {{"--headless", "--size"}, "needs a value"},
      {{"--headless", "--platform", "amiga"}, "--platform"},
      {{"--headless", "--seed", "-1"}, "--seed"},
      {{"--headless", "--immersive", "100x100"}, "android"},
      {{"--size", "100x100"}, "--headless"},
      {{"--headless", "--window", "100x100"}, "--window"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"--window", "1x1"}, "the smallest window is 320x200"},
      {{"--window", "319x200"}, "the smallest window is 320x200"},
      {{"--window", "320x199"}, "the smallest window is 320x200"},
      {{"--window", "640*400"}, "WIDTHxHEIGHT"},
  };
  for (const auto& c : cases) {
    auto cl = parse(c.args);
    // An accepted command line leaves the error empty, where no text can be found, so this also
    // checks that the arguments were refused.
    EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << c.mentions << ": " << cl.error;
  }
}

}  // namespace
}  // namespace hh
