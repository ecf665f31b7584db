#include <gtest/gtest.h>

#include <string>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace hh {
namespace {

TEST(TapListeners, HoldNothingBeyondTheObject) {
  auto token = std::make_shared<int>(0);
  auto obj = std::make_shared<FilledRect>(1, 1, 0);
  // A listener that refers back to its own object must not keep it alive either.
  std::weak_ptr<FilledRect> weakObj = obj;
  obj->addTapListener([token, weakObj](TapEvent&) { ++*token; });
  EXPECT_EQ(token.use_count(), 2);
  TapEvent e;
  obj->dispatchTap(e);
  EXPECT_EQ(*token, 1);
  obj.reset();
  EXPECT_TRUE(weakObj.expired());
  EXPECT_EQ(token.use_count(), 1);
}

TEST(TapListeners, OwnedListenerStopsWithItsOwner) {
  FilledRect obj(1, 1, 0);
  auto owner = std::make_shared<int>(0);
  int runs = 0;
  obj.addTapListener(owner, [&](TapEvent&) { ++runs; });
  TapEvent e;
  obj.dispatchTap(e);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(obj.hasTapListeners());
  owner.reset();
  EXPECT_FALSE(obj.hasTapListeners());
  obj.dispatchTap(e);
  EXPECT_EQ(runs, 1);
}

// Listeners that change the listener list or the tree while a tap is being dispatched.
TEST(TapListeners, DispatchSurvivesListenersEditingThings) {
  struct Scene {
    std::shared_ptr<Container> parent = std::make_shared<Container>();
    std::weak_ptr<DisplayObject> obj;
    ListenerId first = 0, second = 0;
    std::string log;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> firstDoes;
    std::string wantLog;
    bool wantObjAlive;
    std::string wantLogAgain;  // a second tap on a surviving object
  };
  const std::vector<Case> cases = {
      {"removes itself", [](Scene& s) { s.obj.lock()->removeTapListener(s.first); }, "12", true,
       "2"},
      {"removes the next one", [](Scene& s) { s.obj.lock()->removeTapListener(s.second); }, "1",
       true, "1"},
      {"removes all", [](Scene& s) { s.obj.lock()->removeAllTapListeners(); }, "1", true, ""},
      // The parent held the only reference: the object lives until dispatch returns.
      {"removes its object from the tree",
       [](Scene& s) { s.parent->removeChild(s.obj.lock().get()); }, "12", false, ""},
      {"drops the whole tree", [](Scene& s) { s.parent.reset(); }, "12", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto obj = s.parent->addChild(std::make_shared<FilledRect>(1, 1, 0));
    s.obj = obj;
    s.first = obj->addTapListener([&s, &c](TapEvent&) {
      s.log += "1";
      c.firstDoes(s);
    });
    s.second = obj->addTapListener([&s](TapEvent&) { s.log += "2"; });
    DisplayObject* raw = obj.get();
    obj.reset();
    TapEvent e;
    raw->dispatchTap(e);
    EXPECT_EQ(s.log, c.wantLog);
    EXPECT_EQ(!s.obj.expired(), c.wantObjAlive);
    if (c.wantObjAlive) {
      s.log.clear();
      raw->dispatchTap(e);
      EXPECT_EQ(s.log, c.wantLogAgain);
    }
  }
}

}  // namespace
}  // namespace hh
