/*
 * Checks which addresses the help screen hands to the opener when its support and social buttons
 * are tapped. The helper openedBy makes a fresh rig and screen for one set of settings, taps one
 * button and returns the opener's list. The three tests run it over tables of settings, each case
 * with its own TraceCapture declared before the call, because the helper compares the trace with
 * the opener's list.
 */
#include <gtest/gtest.h>

#include "shell/help_screen.h"
#include "tests/platform/services/trace_capture.h"
#include "tests/shell/help_gate_fixture.h"

namespace hh {
namespace {

// Taps one of the help screen's buttons with these settings; what was opened.
std::vector<std::string> openedBy(const char* button, const ShellSettings& settings,
                                  const std::string& version, TraceCapture& trace) {
  test::HelpGateRig rig(1280, 800);
  HelpScreen help(rig.ctx, rig.metrics, settings, version, [] {});
  help.build();
  // Without this check, a button that is covered or missing would look the same as a refused
  // address in the cases that expect an empty list.
  EXPECT_EQ(rig.tapNamed(button), button);
  // Every address handed over is also in the trace.
  std::vector<std::string> traced;
  for (const auto& e : trace.named("open")) traced.push_back(e["url"]);
  EXPECT_EQ(traced, rig.opener.opened);
  return rig.opener.opened;
}

TEST(HelpLinks, SupportButtonOpensThePrefilledMail) {
  struct Case {
    const char* address;
    const char* version;
    const char* url;
  };
  // In the second case "beta&cc=x" becomes "beta%26cc%3Dx", so cc cannot turn into a mail field of
  // its own, while the + and @ of the address itself stay unencoded.
  const Case cases[] = {
      {"support@hollyhop.example", "2.4.1",
       "mailto:support@hollyhop.example?subject=Hollyhop%20Support%20Android"
       "&body=%28Hollyhop%20Version%20%3A%202.4.1%29"},
      // A version with characters of the address syntax stays inside the body.
      {"help+kids@mail.hollyhop.example", "1.0 beta&cc=x@y.z",
       "mailto:help+kids@mail.hollyhop.example?subject=Hollyhop%20Support%20Android"
       "&body=%28Hollyhop%20Version%20%3A%201.0%20beta%26cc%3Dx%40y.z%29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    TraceCapture trace;
    ShellSettings settings{"", "https://social.example/hollyhop", c.address};
    EXPECT_EQ(openedBy("supportBtn", settings, c.version, trace), std::vector<std::string>{c.url});
  }
}

TEST(HelpLinks, SupportAddressThatIsNotAPlainMailAddressOpensNothing) {
  const char* addresses[] = {
      "",
      "support@hollyhop.example?cc=someone@else.example",
      "support@hollyhop.example&body=other",
      "mailto:support@hollyhop.example",
      "sup port@hollyhop.example",
      "support@hollyhop.example\n",
      "support",
  };
  for (const char* address : addresses) {
    SCOPED_TRACE(address);
    TraceCapture trace;
    ShellSettings settings{"", "https://social.example/hollyhop", address};
    EXPECT_TRUE(openedBy("supportBtn", settings, "2.4.1", trace).empty());
  }
}

TEST(HelpLinks, SocialButtonOpensOnlyAWebPageFromTheSettings) {
  struct Case {
    const char* page;
    bool opened;
  };
  const Case cases[] = {
      {"https://www.social.example/hollyhop", true},
      {"HTTP://social.example/hollyhop?ref=app", true},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"mailto:support@hollyhop.example", false},
      {"https://social.example/holly hop", false},
      {"https://", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    TraceCapture trace;
    ShellSettings settings{"", c.page, "support@hollyhop.example"};
    auto opened = openedBy("facebookBtn", settings, "2.4.1", trace);
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.page} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace hh
