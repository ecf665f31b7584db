// One copy per desktop: which runs take part, where the lock lives, and that it holds while its
// holder lives and only then, whether the holder quits, crashes or leaves a child behind.
#include "platform/backend/sdl/single_instance.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace hh {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstance, EachDesktopHasItsOwnNameAndTestDriversNone) {
  struct Case {
    const char* driver;
    const char* display;
    const char* wayland;
    const char* name;
  };
  const Case cases[] = {
      {"x11", ":0", nullptr, "x11-0"},
      {"x11", ":0.1", nullptr, "x11-0"},  // another screen of the same server
      {"x11", "unix:3", nullptr, "x11-3"},
      {"x11", "localhost:10.0", nullptr, "x11-localhost-10"},
      {"x11", "../../etc:1", nullptr, "x11-..-..-etc-1"},
      {"x11", nullptr, nullptr, "x11-0"},
      {"wayland", nullptr, "wayland-1", "wayland-wayland-1"},
      {"wayland", nullptr, "/run/user/1000/wl", "wayland--run-user-1000-wl"},
      {"wayland", nullptr, nullptr, "wayland-wayland-0"},
      {"KMSDRM", nullptr, nullptr, "kmsdrm"},
      {"dummy", ":0", nullptr, ""},
      {"offscreen", ":0", nullptr, ""},
      {"", ":0", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.driver) + " " + (c.display ? c.display : "-"));
    EXPECT_EQ(desktopName(c.driver, c.display, c.wayland), c.name);
  }
}

class LockFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hh_lock_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::string lockPath() const { return (dir / "x11-0.lock").string(); }
  fs::path dir;
};

TEST_F(LockFolder, TheRuntimeFolderElseAPrivateFolderOfTheUser) {
  std::string error;
  const std::string runtime = (dir / "run").string();
  fs::create_directories(runtime);
  EXPECT_EQ(instanceLockPath(runtime.c_str(), "x11-0", &error, dir.string()),
            runtime + "/hollyhop-x11-0.lock");

  const std::string own = (dir / ("hollyhop-" + std::to_string(::getuid()))).string();
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "run", "/no/such/folder"}) {
    SCOPED_TRACE(unusable ? unusable : "unset");
    EXPECT_EQ(instanceLockPath(unusable, "x11-0", &error, dir.string()), own + "/x11-0.lock");
    struct stat st {};
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
}

// A fallback folder that others could write to, or a link to elsewhere, is not used: whoever
// made it could hold the lock or swap the file.
TEST_F(LockFolder, RefusesAFallbackFolderThatIsNotPrivate) {
  const fs::path own = dir / ("hollyhop-" + std::to_string(::getuid()));
  struct Case {
    const char* name;
    void (*make)(const fs::path& own, const fs::path& dir);
  };
  const Case cases[] = {
      {"open to the group and others",
       [](const fs::path& own, const fs::path&) {
         fs::create_directory(own);
         fs::permissions(own, fs::perms::all);
       }},
      {"a link to another folder",
       [](const fs::path& own, const fs::path& dir) {
         fs::create_directory(dir / "elsewhere");
         fs::permissions(dir / "elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink(dir / "elsewhere", own);
       }},
      {"a file", [](const fs::path& own, const fs::path&) { std::ofstream(own.string()) << "x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(own);
    c.make(own, dir);
    std::string error;
    EXPECT_EQ(instanceLockPath(nullptr, "x11-0", &error, dir.string()), "");
    EXPECT_NE(error.find(own.string()), std::string::npos) << error;
  }
}

TEST_F(LockFolder, OneHolderAtATimeAndTheOthersLearnWho) {
  {
    InstanceLock first(lockPath());
    ASSERT_EQ(first.state(), InstanceLock::State::held) << first.error();
    InstanceLock second(lockPath());
    EXPECT_EQ(second.state(), InstanceLock::State::taken);
    EXPECT_EQ(second.holder(), ::getpid());
  }
  InstanceLock again(lockPath());
  EXPECT_EQ(again.state(), InstanceLock::State::held) << "released when its holder went";

  InstanceLock nowhere((dir / "missing" / "x.lock").string());
  EXPECT_EQ(nowhere.state(), InstanceLock::State::failed);
  EXPECT_NE(nowhere.error().find("missing"), std::string::npos) << nowhere.error();
}

// A copy that dies without cleaning up (a crash, SIGKILL) leaves its file with its id, but not
// its lock: the next launch runs.
TEST_F(LockFolder, ACrashedHolderBlocksNothing) {
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock held(lockPath());
    char c = held.state() == InstanceLock::State::held ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(go[0], &c, 1);  // until the parent has looked
    ::_exit(0);                   // no destructor runs
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  {
    InstanceLock other(lockPath());
    EXPECT_EQ(other.state(), InstanceLock::State::taken);
    EXPECT_EQ(other.holder(), child);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);

  InstanceLock next(lockPath());
  EXPECT_EQ(next.state(), InstanceLock::State::held);
}

// A program the app starts (the browser behind the help page's links) outlives the app
// without keeping its lock.
TEST_F(LockFolder, AProgramStartedByTheHolderDoesNotInheritTheLock) {
  pid_t sleeper = 0;
  {
    InstanceLock held(lockPath());
    ASSERT_EQ(held.state(), InstanceLock::State::held);
    char prog[] = "sleep", arg[] = "5";
    char* argv[] = {prog, arg, nullptr};
    ASSERT_EQ(::posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
  }
  InstanceLock next(lockPath());
  EXPECT_EQ(next.state(), InstanceLock::State::held);
  ::kill(sleeper, SIGKILL);
  ::waitpid(sleeper, nullptr, 0);
}

TEST(SingleInstance, AFrontRequestIsSeenOnce) {
  listenForFrontRequests();
  takeFrontRequest();  // whatever came before
  EXPECT_FALSE(takeFrontRequest());
  ASSERT_TRUE(askToComeToFront(::getpid()));
  EXPECT_TRUE(takeFrontRequest());
  EXPECT_FALSE(takeFrontRequest());
  EXPECT_FALSE(askToComeToFront(0)) << "no id: nobody to ask";
}

}  // namespace
}  // namespace hh
