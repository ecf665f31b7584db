// Start-up and the splash, as the trace shows them.
#include <gtest/gtest.h>

#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

TEST(ShellStartUp, LogsTheStartBeforeTheSplashThenHomeAtSplashFrame160) {
  ShellRun run = runShell("waitfor ev=screen name=home\nwait 1\n");
  ASSERT_EQ(run.status, 0);
  const Trace& t = run.trace;
  int started = t.find("analytics", {{"name", "Google Play: Hollyhop Started"}});
  int splash = t.find("screen", {{"name", "splash"}});
  int home = t.find("screen", {{"name", "home"}});
  ASSERT_GE(started, 0);
  ASSERT_GE(splash, 0);
  EXPECT_LT(started, splash);
  EXPECT_EQ(t.all("analytics").size(), 1u) << "logged once per launch";
  EXPECT_EQ(t.all("screen").size(), 2u) << "splash, then home";
  // The animation is created on frame 1 and plays on: it shows frame 160 on the 159th
  // display frame (24 fps).
  ASSERT_GE(home, 0);
  EXPECT_NEAR(t.events[home]["t"].get<double>(), 159.0 / 24, 1e-6);
}

TEST(ShellStartUp, AsksThePlatformForWhatTheAppNeeds) {
  ShellRig rig;
  EXPECT_TRUE(rig.services.keptAwake);
  EXPECT_TRUE(rig.services.ambientAudio);
  EXPECT_TRUE(rig.analytics.sessionStarted);
  EXPECT_EQ(rig.analytics.sessionFingerprint, fnv1a32Hex("ABCDEFGHIJ0123456789"));
  EXPECT_EQ(rig.shell->appVersion, rig.services.version);
  EXPECT_EQ(rig.shell->screen, Screen::splash);
  // The splash's watcher is the one frame listener; it goes with the splash.
  EXPECT_EQ(rig.loop.frameListenerCount(), 1u);
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
  EXPECT_EQ(rig.root->getChildByName("displayBg"), nullptr);
}

TEST(ShellStartUp, LaysOutInTheImmersiveSizeOnAndroid) {
  ShellRig rig({.platform = [](Services& s) {
    s.platform = PlatformKind::android;
    s.immersiveSupported = true;
    s.immersiveWidth = 1000;
    s.immersiveHeight = 600;
  }});
  EXPECT_EQ(rig.services.immersiveEntered, 1);
  EXPECT_EQ(rig.shell->metrics._width, 1000);
  EXPECT_EQ(rig.shell->metrics._height, 600);
  // The splash covers the immersive display: 1000 wide, then 625 high (1600×1000 artwork).
  auto splash = rig.root->getChildByName("displayBg");
  ASSERT_NE(splash, nullptr);
  EXPECT_DOUBLE_EQ(splash->width(), 1000);
  EXPECT_DOUBLE_EQ(splash->height(), 625);
  EXPECT_DOUBLE_EQ(splash->y, -12.5);
}

}  // namespace
}  // namespace hh::test
