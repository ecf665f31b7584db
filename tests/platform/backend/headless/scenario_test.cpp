/*
 * Checks how script text becomes a list of steps, and what is reported when it cannot.
 * parseScenario returns the steps together with an error string that is empty on success, so tests
 * check the error before they look at the steps. Failures are matched by fragments of the message,
 * such as the source name with its line number or the expected syntax. quoteInput is also tested
 * directly, as the rule for showing input inside messages.
 */
#include "platform/backend/headless/scenario.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

TEST(Scenario, ParsesEveryStep) {
  auto sc = parseScenario(R"(# a comment

wait 1.5
waitfor ev=screen name=home timeout=20
waitfor ev=analytics name="Google Play: Hollyhop Started"
tap allMainThumbs.thumb1
tapxy 10 20.5
drag 100 200 100 50 0.5
deactivate
activate
screenshot out dir/shot 1.png
quit
)",
                          "s.txt");
  ASSERT_EQ(sc.error, "");
  ASSERT_EQ(sc.steps.size(), 10u);
  const auto& s = sc.steps;
  EXPECT_EQ(s[0].kind, Step::wait);
  EXPECT_EQ(s[0].seconds, 1.5);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].kind, Step::waitfor);
  EXPECT_EQ(s[1].seconds, 20);
  // The timeout goes into seconds and not into the match list, which leaves two pairs here.
  ASSERT_EQ(s[1].match.size(), 2u);
  EXPECT_EQ(s[1].match[1], (std::pair<std::string, std::string>{"name", "home"}));
  EXPECT_EQ(s[2].seconds, 600) << "default timeout";
  // Quotes let a value contain spaces and are not part of it.
  EXPECT_EQ(s[2].match[1].second, "Google Play: Hollyhop Started");
  EXPECT_EQ(s[3].name, "allMainThumbs.thumb1");
  EXPECT_EQ(s[4].x1, 10);
  EXPECT_EQ(s[4].y1, 20.5);
  EXPECT_EQ(s[5].kind, Step::drag);
  EXPECT_EQ(s[5].y2, 50);
  EXPECT_EQ(s[5].seconds, 0.5);
  EXPECT_EQ(s[6].kind, Step::deactivate);
  EXPECT_EQ(s[7].kind, Step::activate);
  // The path is the whole rest of the line, so it needs no quotes for its spaces.
  EXPECT_EQ(s[8].name, "out dir/shot 1.png");
  EXPECT_EQ(s[9].kind, Step::quit);
}

TEST(Scenario, MalformedLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  const Case cases[] = {
      {"wait\n", "s.txt:1: expected: wait SECONDS"},
      {"wait -1\n", "s.txt:1:"},
      {"\n\nwait x\n", "s.txt:3:"},
      {"tapxy 1\n", "tapxy X Y"},
      {"tapxy 1 two\n", "'two'"},
      {"drag 1 2 3 4\n", "drag X1 Y1 X2 Y2 SECONDS"},
      {"waitfor\n", "waitfor"},
      {"waitfor ev\n", "KEY=VALUE"},
      {"waitfor timeout=3\n", "at least one"},
      {"waitfor ev=x timeout=soon\n", "timeout"},
      {"quit now\n", "expected: quit"},
      {"fly away\n", "unknown step 'fly'"},
      // Times beyond one simulated week would never end.
      {"wait 1e9\n", "s.txt:1: wait cannot take longer than one week"},
      {"wait 604800.001\n", "longer than one week"},
      {"waitfor ev=x timeout=1e308\n", "timeout cannot take longer than one week"},
      {"drag 1 2 3 4 1e308\n", "drag cannot take longer than one week"},
      {"wait nan\n", "needs a number of seconds"},
      {"wait inf\n", "needs a number of seconds"},
  };
  for (const Case& c : cases) {
    auto sc = parseScenario(c.text, "s.txt");
    EXPECT_NE(sc.error.find(c.mentions), std::string::npos) << c.text << " → " << sc.error;
  }
}

TEST(Scenario, AWeekIsTheLongestStep) {
  // 7 * 24 * 3600 = 604800 seconds. The limit itself is allowed, while 604800.001 is refused in
  // the table above.
  auto sc = parseScenario("wait 604800\nwaitfor ev=x timeout=604800\ndrag 1 2 3 4 604800\n", "s");
  ASSERT_EQ(sc.error, "");
  for (const Step& st : sc.steps) EXPECT_EQ(st.seconds, kLongestStepSeconds);
}

TEST(Scenario, AByteOrderMarkAtTheStartIsSkipped) {
  auto sc = parseScenario("\xEF\xBB\xBFwait 1\nquit\n", "s.txt");
  ASSERT_EQ(sc.error, "");
  ASSERT_EQ(sc.steps.size(), 2u);
  EXPECT_EQ(sc.steps[0].kind, Step::wait);
  // Anywhere else it is part of the line.
  EXPECT_NE(parseScenario("wait 1\n\xEF\xBB\xBFquit\n", "s.txt").error, "");
}

// An offending line is shown cut and escaped: a huge line or raw bytes never reach the message
// as they are.
TEST(Scenario, MessagesShowInputCutAndEscaped) {
  struct Case {
    std::string input, shown;
  };
  // The explicit length 5 keeps the NUL, where a plain literal would end. Valid UTF-8 stays
  // readable, but a lone lead byte is escaped. The cut comes after 80 characters and does not
  // split one: 79 letters and the two-byte ü are kept whole, 81 bytes in all.
  const Case cases[] = {
      {"plain", "plain"},
      {"Grüße, Übung", "Grüße, Übung"},
      {"tab\there", "tab\\x09here"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"bad \xff\xfe byte", "bad \\xff\\xfe byte"},
      {"cut \xc3", "cut \\xc3"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string(100, 'a'), std::string(80, 'a') + "..."},
      {std::string(79, 'a') + "ü" + "tail", std::string(79, 'a') + "ü..."},
  };
  for (const Case& c : cases) EXPECT_EQ(quoteInput(c.input), c.shown) << c.input;

  // 10 << 20 is 10 MiB on one line, yet the message must stay below 200 bytes.
  const std::string huge = "fly" + std::string(10 << 20, 'x') + "\n";
  auto sc = parseScenario(huge, "s.txt");
  EXPECT_LT(sc.error.size(), 200u);
  EXPECT_NE(sc.error.find("unknown step 'flyxxx"), std::string::npos) << sc.error.substr(0, 200);
  // Bad arguments are escaped as well, not only unknown step names.
  EXPECT_NE(parseScenario("wait \x01\x02\n", "s.txt").error.find("\\x01\\x02"), std::string::npos);
}

}  // namespace
}  // namespace hh
