/*
 * Loads scene movies from files written by the tests and checks what reaches the callback, the
 * display, the symbol space and the trace. A load runs on a thread and completes through the loop,
 * so a test calls load, pumps the loop until its Outcome is marked as called, and only then looks
 * at the loader. The later tests check what unloading, failing, or giving up a load leaves behind.
 */
#include "platform/assets/movie_loader.h"

#include <chrono>
#include <thread>

#include "platform/assets/pack_io.h"
#include "platform/time/tween.h"
#include "tests/platform/assets/loader_fixture.h"
#include "tests/platform/assets/sample_pack.h"

namespace hh {
namespace {

// Keeps what a load reported. The callback from done() writes through a pointer to this object, so
// the Outcome must stay in place until the load has reported or can no longer do so.
struct Outcome {
  bool called = false, ok = false;
  std::string error;
  MovieLoader::Done done() {
    return [this](bool success, const std::string& message) {
      called = true;
      ok = success;
      error = message;
    };
  }
};

// Writes the sample movie into the fixture's folder under the name that load() is asked for plus
// ".hhm". The library is in the symbol space by then, as the base SetUp runs first; the movie's
// play button needs it.
class MovieLoaderTest : public test::LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    writeAsset("MerryChristmas.hhm", encodePack(test::sampleMovie()));
  }

  // Loads MerryChristmas and puts its root on the display, as the song host does.
  void loadMovie() {
    loader.load("MerryChristmas", outcome.done());
    ASSERT_TRUE(pumpUntil([&] { return outcome.called; }));
    ASSERT_TRUE(outcome.ok) << outcome.error;
    stage->addChild(loader.root());
  }

  // The base class is built first and destroyed last, so the loop, the space and the folder exist
  // before the loader and outlive it.
  MovieLoader loader{loop, space, assets.string()};
  Outcome outcome;
};

TEST_F(MovieLoaderTest, LoadCompletesOnTheLoopAndTheRootReportsItsFrames) {
  loader.load("MerryChristmas", outcome.done());
  EXPECT_FALSE(outcome.called);  // never inside load()
  EXPECT_TRUE(loader.loading());
  ASSERT_TRUE(pumpUntil([&] { return outcome.called; }));
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(movieLoadsInFlight(), 0);

  auto root = loader.root();
  ASSERT_TRUE(root);
  EXPECT_TRUE(loader.loaded());
  EXPECT_EQ(root->name, "merrych_root");
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_TRUE(root->find("merrych_boy_sc1.playBtn"));
  EXPECT_TRUE(space.has("merrych_boy_sc1"));
  ASSERT_EQ(events("load").size(), 1u);
  EXPECT_EQ(events("load")[0]["movie"], "MerryChristmas");
  // Standing on frame 1 after a load isn't a frame change, so nothing is reported for it.
  EXPECT_TRUE(events("frame").empty());

  stage->addChild(root);
  loop.advanceTo(1.0);  // plays 1 -> 2 -> 3 and stops on 3
  auto frames = events("frame");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]["movie"], "MerryChristmas");
  EXPECT_EQ(frames[0]["frame"], 2);
  EXPECT_EQ(frames[1]["frame"], 3);
  // A jump made by code is reported just as playing is.
  root->gotoAndStop(1);
  EXPECT_EQ(events("frame").back()["frame"], 1);
}

TEST_F(MovieLoaderTest, UnloadStopsTheMovieAndDropsWhatIsAttachedToIt) {
  // Counts are taken before the load, so that whatever the movie itself might leave in the loop
  // would show in the comparison after the unload.
  const std::size_t listenersBefore = loop.frameListenerCount();
  const std::size_t timersBefore = loop.timerCount();
  int unrelatedRuns = 0;
  loop.addFrameListener([&] { ++unrelatedRuns; });
  loadMovie();

  auto root = loader.root();
  auto boy = root->findAs<Clip>("merrych_boy_sc1");
  auto btn = root->findAs<Clip>("merrych_boy_sc1.playBtn");  // a library symbol in the movie
  auto loose = space.createClip("merrych_sc2");              // made by code, never on the display
  ASSERT_TRUE(boy && btn && loose);
  int taps = 0, watcherRuns = 0;
  for (const auto& obj : std::vector<DisplayPtr>{boy, btn, loose}) {
    obj->addTapListener([&](TapEvent&) { ++taps; });
    // The loop holds each owner weakly, but this test keeps strong pointers to all of them. A
    // watcher that vanishes after the unload was therefore removed by it, and not because its
    // owner had died.
    loop.addFrameListener(std::weak_ptr<const void>(obj), [&] { ++watcherRuns; });
  }
  loop.addTimer(std::weak_ptr<const void>(std::static_pointer_cast<const void>(btn)), 0.1,
                [&] { ++watcherRuns; });
  boy->frameChanged = [&](int) { ++watcherRuns; };
  auto slide = Tween::create(loop, boy, Prop::x, 0, 100, 2);
  slide->onComplete = [&] { ++watcherRuns; };
  slide->start();
  // The unrelated listener and the three owned by boy, btn and loose make 4; the loaded movie and
  // the running tween add nothing to this count.
  ASSERT_EQ(loop.frameListenerCount(), listenersBefore + 4);
  ASSERT_EQ(loop.timerCount(), timersBefore + 1);

  loader.unload();

  EXPECT_FALSE(loader.loaded());
  EXPECT_FALSE(loader.root());
  EXPECT_EQ(root->parent(), nullptr);
  for (const auto& clip : {root, boy, btn, loose}) {
    EXPECT_FALSE(clip->isPlaying()) << clip->name;
    EXPECT_FALSE(clip->hasTapListeners()) << clip->name;
  }
  // Only the unrelated listener is left of the 4.
  EXPECT_EQ(loop.frameListenerCount(), listenersBefore + 1);
  EXPECT_EQ(loop.timerCount(), timersBefore);
  EXPECT_FALSE(space.has("merrych_root"));
  // The play button comes from the library pack, so unloading the movie must not take it along.
  EXPECT_TRUE(space.has("homePlayBtn"));
  ASSERT_EQ(events("unload").size(), 1u);
  EXPECT_EQ(events("unload")[0]["movie"], "MerryChristmas");

  // The clips are still alive here, so they can be moved by hand; neither the movie's trace nor
  // the frameChanged hook may notice.
  const std::size_t framesReported = events("frame").size();
  boy->gotoAndStop(4);
  root->gotoAndStop(2);
  // Three seconds outlast both the 0.1 timer and the 2 second tween, so either would have run by
  // now had it survived. The tween would also have moved x away from 0.
  loop.advanceTo(loop.now() + 3);
  EXPECT_EQ(watcherRuns, 0);
  EXPECT_EQ(boy->x, 0);
  EXPECT_GT(unrelatedRuns, 0);
  EXPECT_EQ(events("frame").size(), framesReported);

  loader.unload();  // nothing loaded: nothing happens
  EXPECT_EQ(events("unload").size(), 1u);
}

TEST_F(MovieLoaderTest, TheSameMovieLoadsAfreshAfterAnUnload) {
  loadMovie();
  auto first = loader.root();
  loader.unload();
  // loadMovie waits for outcome.called. Left true from the first load, it would end the wait at
  // once, before the second load is done.
  outcome = {};
  loadMovie();
  // Holding the first root keeps its address in use, so a different pointer really means a new
  // root.
  EXPECT_NE(loader.root(), first);
  EXPECT_EQ(events("load").size(), 2u);
}

TEST_F(MovieLoaderTest, FailedLoadsSayWhatAndLeaveNothingBehind) {
  PackData other = test::sampleMovie();
  // A readable pack whose movie name doesn't match its file name.
  other.movie = "jingleBells";
  PackData unresolved = test::sampleMovie();
  unresolved.movie = "unresolved";
  // Symbol 1 is merrych_boy_sc1, and span 0 of its layer 1 is the play button. The pack still
  // decodes, since only the symbol space can tell that the name leads nowhere.
  unresolved.symbols[1].clip.layers[1].spans[0].symbol = "merrych_ghost";
  writeAsset("garbage.hhm", {'n', 'o', 'p', 'e'});
  writeAsset("other.hhm", encodePack(other));
  writeAsset("unresolved.hhm", encodePack(unresolved));

  struct Case {
    std::string movie;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"missing", {"missing.hhm: cannot open", "No such file"}},
      {"garbage", {"garbage.hhm: not an asset pack"}},
      {"other", {"other.hhm: holds scene movie jingleBells, not other"}},
      {"unresolved", {"unresolved.hhm: symbol merrych_boy_sc1", "refers to 'merrych_ghost'"}},
  };
  const std::size_t symbolsBefore = space.size();
  // One loader serves all the cases, so each also shows that the failure before it left the loader
  // usable.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movie);
    Outcome result;
    loader.load(c.movie, result.done());
    ASSERT_TRUE(pumpUntil([&] { return result.called; }));
    EXPECT_FALSE(result.ok);
    for (const std::string& w : c.words) {
      EXPECT_NE(result.error.find(w), std::string::npos) << result.error;
    }
    EXPECT_FALSE(loader.loaded());
    EXPECT_FALSE(loader.loading());
    // The unresolved pack holds good symbols beside the bad one; none of them may stay.
    EXPECT_EQ(space.size(), symbolsBefore);
  }
  EXPECT_TRUE(events("load").empty());
  loadMovie();  // the loader is still good for a load that works
}

TEST_F(MovieLoaderTest, OneMovieAtATime) {
  loadMovie();
  Outcome second;
  loader.load("MerryChristmas", second.done());
  // The refusal also arrives through the callback, so the loop has to be pumped for it.
  ASSERT_TRUE(pumpUntil([&] { return second.called; }));
  EXPECT_FALSE(second.ok);
  EXPECT_NE(second.error.find("while movie MerryChristmas is loaded"), std::string::npos)
      << second.error;
  EXPECT_TRUE(loader.loaded());
}

TEST_F(MovieLoaderTest, AbandonedLoadsDeliverNothing) {
  struct Case {
    const char* what;
    // Given the loader right after load().
    std::function<void(std::unique_ptr<MovieLoader>&)> abandon;
  };
  const std::vector<Case> cases = {
      {"destroyed while its thread runs", [](auto& l) { l.reset(); }},
      {"destroyed with its completion waiting on the loop",
       [this](auto& l) {
         // Wait for the post without stepping the loop, which would deliver it.
         for (int i = 0; i < 5000 && loop.nextDue() > loop.now(); ++i) {
           std::this_thread::sleep_for(std::chrono::milliseconds(1));
         }
         ASSERT_LE(loop.nextDue(), loop.now());
         l.reset();
       }},
      {"unloaded while loading", [](auto& l) { l->unload(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto l = std::make_unique<MovieLoader>(loop, space, assets.string());
    Outcome result;
    l->load("MerryChristmas", result.done());
    c.abandon(l);
    // The worker may outlive its loader, so wait until no load is in flight before judging that
    // nothing was delivered.
    ASSERT_TRUE(pumpUntil([] { return movieLoadsInFlight() == 0; }));
    // Runs whatever is still posted. It has to happen while result is alive, as a late callback
    // would write into it.
    loop.advanceTo(loop.now() + 0.5);
    EXPECT_FALSE(result.called);
    EXPECT_FALSE(space.has("merrych_root"));
    // Only the case that unloads leaves a loader to ask.
    if (l) {
      EXPECT_FALSE(l->loaded());
    }
  }
  EXPECT_TRUE(events("load").empty());
}

TEST_F(MovieLoaderTest, DestroyingALoadedLoaderUnloads) {
  auto l = std::make_unique<MovieLoader>(loop, space, assets.string());
  Outcome result;
  l->load("MerryChristmas", result.done());
  ASSERT_TRUE(pumpUntil([&] { return result.called; }));
  // This pointer keeps the root alive past the loader, so a missing parent shows that it was taken
  // off the stage.
  auto root = l->root();
  stage->addChild(root);
  l.reset();
  EXPECT_FALSE(root->parent());
  EXPECT_FALSE(space.has("merrych_root"));
  EXPECT_EQ(events("unload").size(), 1u);
}

}  // namespace
}  // namespace hh
