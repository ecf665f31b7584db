/*
 * Checks the app's requests to its platform: each is recorded in a field and passed to a hook if
 * one is set. Focus reports go the other way, from the platform to registered listeners, and only
 * a change of state runs them. The focus tests share one fixture whose log shows which listeners
 * ran and in what order.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "tests/platform/services/trace_capture.h"

namespace hh {
namespace {

TEST(ServicesArch, ArmSpellingsAreRecognised) {
  struct Case {
    std::string arch;
    bool arm;
  };
  // Upper and lower case count alike, and names with a suffix, such as armv7l, are matched too.
  const std::vector<Case> cases = {
      {"arm64", true}, {"aarch64", true},  {"armv7l", true},  {"armeabi-v7a", true},
      {"ARM64", true}, {"arm", true},      {"x86_64", false}, {"x86", false},
      {"i686", false}, {"riscv64", false}, {"", false},       {"unknown", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isArm(c.arch), c.arm) << c.arch;
}

TEST(ServicesArch, BuildArchMatchesTheCompiledProcessor) {
#if defined(__aarch64__) || defined(__arm__)
  EXPECT_TRUE(isArm(buildArch())) << buildArch();
#else
  EXPECT_FALSE(isArm(buildArch())) << buildArch();
#endif
  EXPECT_EQ(Services{}.arch, buildArch());
}

TEST(Services, RequestsAreRecordedAndReachTheBackend) {
  Services s;
  std::vector<std::string> calls;
  s.onKeepAwake = [&](bool on) { calls.push_back(on ? "awake" : "sleep"); };
  s.onAmbientAudio = [&] { calls.push_back("ambient"); };
  s.onReleaseMemory = [&] { calls.push_back("release"); };
  s.onEnterImmersive = [&] { calls.push_back("immersive"); };

  s.keepAwake(true);
  s.setAmbientAudio();
  s.enterImmersive();
  // Repeated on purpose: this request is counted and forwarded each time, unlike `quit`, which
  // acts once.
  s.enterImmersive();
  s.releaseMemory();
  EXPECT_TRUE(s.keptAwake);
  EXPECT_TRUE(s.ambientAudio);
  EXPECT_EQ(s.immersiveEntered, 2);
  EXPECT_EQ(s.memoryReleases, 1);
  s.keepAwake(false);
  EXPECT_FALSE(s.keptAwake);
  EXPECT_EQ(calls, (std::vector<std::string>{"awake", "ambient", "immersive", "immersive",
                                             "release", "sleep"}));

  Services bare;  // no hooks: the requests are only recorded
  bare.keepAwake(true);
  bare.releaseMemory();
  EXPECT_TRUE(bare.keptAwake);
}

// The `quit` event is the backend's to report, once the app has closed (after its sounds have
// stopped and its movie has gone).
TEST(Services, QuitHappensOnce) {
  TraceCapture trace;
  Services s;
  int hooks = 0;
  s.onQuit = [&] { ++hooks; };
  // The first call sets the flag and runs the hook; the second must leave `hooks` at 1.
  s.quit();
  s.quit();
  EXPECT_TRUE(s.quitRequested);
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(trace.named("quit").empty());
}

struct FocusTest : ::testing::Test {
  Services s;
  std::vector<std::string> log;
};

TEST_F(FocusTest, ListenersRunInOrderOncePerChange) {
  s.onFocusLoss([&] { log.push_back("loss1"); });
  s.onFocusGain([&] { log.push_back("gain"); });
  s.onFocusLoss([&] { log.push_back("loss2"); });

  // A new `Services` counts as focused, so this first report is already a change and runs both
  // loss listeners.
  s.focusLost();
  s.focusLost();  // repeated report of the same state
  EXPECT_FALSE(s.focused);
  s.focusGained();
  s.focusGained();
  EXPECT_TRUE(s.focused);
  s.focusLost();
  EXPECT_EQ(log, (std::vector<std::string>{"loss1", "loss2", "gain", "loss1", "loss2"}));
}

TEST_F(FocusTest, ListenersChangedWhileRunningTakeEffectNextTime) {
  // Captured by reference and filled in after the first listener is registered; it must hold the
  // real handle before focus is lost.
  Handle second = 0;
  s.onFocusLoss([&] {
    log.push_back("first");
    s.removeFocusListener(second);
    s.onFocusLoss([&] { log.push_back("added"); });
  });
  second = s.onFocusLoss([&] { log.push_back("second"); });
  Handle self = 0;
  self = s.onFocusLoss([&] {
    log.push_back("once");
    s.removeFocusListener(self);  // removing itself while it runs
  });

  // A removal counts at once: "first" runs before "second" and removes it, so "second" is skipped
  // in this same round. The listener added meanwhile has to wait for the next loss.
  s.focusLost();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "once"}));
  log.clear();
  // Focus must come back first, or the second loss would be a repeated report and run nothing.
  s.focusGained();
  s.focusLost();
  // "first" adds another listener every time it runs.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(FocusTest, RemovedListenerStaysQuiet) {
  Handle h = s.onFocusGain([&] { log.push_back("gain"); });
  s.removeFocusListener(h);
  s.removeFocusListener(h);    // twice is harmless
  s.removeFocusListener(999);  // unknown handle too
  // Focus is lost first so that the gain is a real change; otherwise the log would stay empty even
  // with the listener still registered.
  s.focusLost();
  s.focusGained();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace hh
