// The scenes' behaviours that need the player's own flags and tweens, hung on the scene tables'
// hooks: the parade (scene 2), the singing birds (4 and 8), the fire and the lamp (5), the
// sleigh (6) and the train (7).
#include "songs/merry_christmas/merry_christmas.h"
#include "songs/merry_christmas/merry_lyric_colours.h"
#include "songs/merry_christmas/merry_switches.h"

namespace hh {
namespace {

constexpr const char* kSleigh = "merrych_sleigh_sc6";
constexpr const char* kTrain = "merrych_train_sc7";
constexpr const char* kEngine = "merrych_train_sc7.enginetap";
constexpr double kTrainSeconds = 5;
constexpr double kSleighStepX = -8, kSleighStepY = 1;  // per display frame

// The parade: each character with the seconds its crossing takes.
struct Walker {
  const char* name;
  double seconds;
};
constexpr Walker kYellowBoy{"merrych_yellowboy_sc2", 8};
constexpr Walker kReindeer{"merrych_reindeer_sc2", 9};
constexpr Walker kBlueBoy{"merrych_blueboy_sc2", 10};
constexpr Walker kPinkGirl{"merrych_pinkgirl_sc2", 10};
constexpr Walker kGreenBoy{"merrych_greenboy_sc2", 10};
constexpr Walker kParade[] = {kYellowBoy, kReindeer, kBlueBoy, kPinkGirl, kGreenBoy};

HotspotRow* row(SceneDef& def, const std::string& name) {
  for (HotspotRow& r : def.hotspots) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

double xOf(Scene& scene, const char* marker) {
  DisplayPtr m = scene.child(marker);
  return m ? m->x : 0;
}

void stopTween(TweenPtr& t) {
  if (t) t->stop();
}

}  // namespace

void Merry_Christmas::hookScenes() {
  std::vector<SceneDef>& scenes = runner.scenes;
  hookLyricColours(scenes, *lyrics_ins_merrych);
  std::weak_ptr<int> alive = life_;
  auto guarded = [alive](auto fn) {
    return [alive, fn](Scene& s) {
      if (!alive.expired()) fn(s);
    };
  };

  // Scene 1 also starts the song, between fitting its clip and setting its hotspots.
  scenes[0].resetFlags = guarded([this](Scene& s) { startSceneOne(s); });

  SceneDef& two = scenes[1];
  two.resetFlags = guarded([this](Scene&) { yellowboy = reindeer = false; });
  two.startMovers = guarded([this](Scene& s) { startParade(s); });
  two.stopMovers = guarded([this](Scene& s) { stopParade(s); });

  SceneDef& four = scenes[3];
  if (HotspotRow* bird = row(four, "merrych_bird1_sc4")) {
    bird->tap = [this, alive](Scene&, Hotspot&) {
      if (!alive.expired()) singGuarded("merrych_bird1sc4", checkbird2);
    };
  }

  SceneDef& five = scenes[4];
  five.resetFlags = guarded([this](Scene&) {
    chkfire = true;
    chklamp = false;
  });
  if (HotspotRow* fire = row(five, "merrych_fire_sc5")) fire->tap = fireSwitch(chkfire);
  if (HotspotRow* lamp = row(five, "merrych_lamp_sc5")) lamp->tap = lampSwitch(chklamp);

  SceneDef& six = scenes[5];
  six.startMovers = guarded([this](Scene& s) { startSleigh(s); });
  six.stopMovers = guarded([this](Scene& s) { stopSleigh(s); });

  SceneDef& seven = scenes[6];
  seven.resetFlags = guarded([this](Scene&) { chcktrain = 1; });
  seven.startMovers = guarded([this](Scene& s) { startArrival(s); });
  seven.stopMovers = guarded([this](Scene& s) { stopTrain(s); });
  if (HotspotRow* engine = row(seven, kEngine)) {
    engine->tap = [this, alive](Scene& s, Hotspot&) {
      if (!alive.expired()) sc7trainstop(s);
    };
  }

  SceneDef& eight = scenes[7];
  eight.resetFlags = guarded([this](Scene&) { chckbird1 = chckbird2 = false; });
  if (HotspotRow* bird = row(eight, "merrych_bird1_sc8")) {
    bird->tap = [this, alive](Scene&, Hotspot&) {
      if (!alive.expired()) singGuarded("merrych_bird1sc8", chckbird1);
    };
  }
  if (HotspotRow* bird = row(eight, "merrych_bird2_sc8")) {
    bird->tap = [this, alive](Scene&, Hotspot&) {
      if (!alive.expired()) singGuarded("merrych_bird2sc8", chckbird2);
    };
  }
}

void Merry_Christmas::singGuarded(const std::string& pair, bool& flag) {
  if (flag) return;
  sounds.play(pair);
  ChannelSlot* slot = sounds.slot(pair);
  if (!slot || !slot->chan->playing()) return;  // nothing sounds, so nothing will end
  flag = true;
  std::weak_ptr<int> alive = life_;
  slot->chan->setOnComplete([alive, &flag] {
    if (!alive.expired()) flag = false;
  });
}

// --- Scene 2: the parade

void Merry_Christmas::startParade(Scene& scene) {
  const double start = xOf(scene, "screendot1"), end = xOf(scene, "screendot");
  for (const Walker& w : kParade) {
    if (DisplayPtr c = scene.child(w.name)) c->x = start - c->width();  // waiting off-stage
  }
  std::weak_ptr<int> alive = life_;
  std::weak_ptr<Scene> showing = scene.weak_from_this();
  // A character sets off into `field`: from the start marker to one width past the end
  // marker, its width taken now. Nothing once the scene has gone or the player with it.
  auto setOff = [this, showing, alive, start, end](TweenPtr& field, const Walker& w) -> double {
    auto s = showing.lock();
    DisplayPtr c = s && !alive.expired() ? s->child(w.name) : nullptr;
    if (!c) return 0;
    const double width = c->width();
    field = Tween::create(ctx_.loop, c, Prop::x, start, end + width, w.seconds);
    return width;
  };
  // Once the leader is one and a half of its widths past the start, `flag` is set and the
  // next one sets off.
  auto follow = [start, alive](const TweenPtr& leader, double width, bool& flag,
                               std::function<void()> next) {
    leader->onUpdate = [start, alive, width, &flag, next](double x) {
      if (alive.expired() || flag || x < start + 1.5 * width) return;
      flag = true;
      next();
    };
  };
  auto startIt = [](const TweenPtr& t) {
    if (t) t->start();
  };

  const double yellowWidth = setOff(yellowboytween, kYellowBoy);
  if (!yellowboytween) return;
  follow(yellowboytween, yellowWidth, yellowboy, [this, alive, setOff, follow, startIt] {
    if (alive.expired()) return;
    const double width = setOff(reindeertween, kReindeer);
    if (!reindeertween) return;
    follow(reindeertween, width, reindeer, [this, alive, setOff, startIt] {  // onChangerdSc2
      if (alive.expired()) return;
      setOff(blueboytween, kBlueBoy);
      startIt(blueboytween);
    });
    reindeertween->onComplete = [this, alive, setOff, startIt] {  // onFinishrdSc2
      if (alive.expired()) return;
      setOff(greenboytween, kGreenBoy);
      startIt(greenboytween);
    };
    reindeertween->start();
  });
  yellowboytween->onComplete = [this, alive, setOff, startIt] {  // onFinishybSc2
    if (alive.expired()) return;
    setOff(pinkgirltween, kPinkGirl);
    startIt(pinkgirltween);
  };
  yellowboytween->start();
}

void Merry_Christmas::stopParade(Scene&) {
  // The handlers go first: stopping applies the tween's value once more, which must not set
  // the next character off.
  for (TweenPtr* t : {&yellowboytween, &reindeertween}) {
    if (*t) {
      (*t)->onUpdate = nullptr;
      (*t)->onComplete = nullptr;
    }
  }
  for (TweenPtr* t :
       {&yellowboytween, &reindeertween, &blueboytween, &pinkgirltween, &greenboytween}) {
    stopTween(*t);
  }
}

// --- Scene 6: the sleigh

void Merry_Christmas::startSleigh(Scene& scene) {
  merrych_sleigh_sc6X = xOf(scene, "sc6dot_end");
  DisplayPtr sleigh = scene.child(kSleigh);
  DisplayPtr start = scene.child("dotsc6_start");
  if (sleigh && start) {
    sleigh->x = start->x;
    sleigh->y = start->y;
  }
  if (sleighMover_) ctx_.loop.removeFrameListener(sleighMover_);
  // Held by the scene clip: it ends with the clip when the movie moves on or goes.
  std::weak_ptr<Scene> showing = scene.weak_from_this();
  std::weak_ptr<int> alive = life_;
  sleighMover_ = ctx_.loop.addFrameListener(scene.clip(), [this, showing, alive] {
    if (alive.expired()) return;
    if (auto s = showing.lock()) move_sleigh_sc6(*s);
  });
}

void Merry_Christmas::move_sleigh_sc6(Scene& scene) {
  DisplayPtr sleigh = scene.child(kSleigh);
  if (!sleigh) return;
  sleigh->x += kSleighStepX;
  sleigh->y += kSleighStepY;
  if (sleigh->x < merrych_sleigh_sc6X - sleigh->width()) {
    if (DisplayPtr start = scene.child("dotsc6_start")) {
      sleigh->x = start->x;
      sleigh->y = start->y;
    }
  }
}

void Merry_Christmas::stopSleigh(Scene&) {
  if (sleighMover_) ctx_.loop.removeFrameListener(sleighMover_);
  sleighMover_ = 0;
}

// --- Scene 7: the train

void Merry_Christmas::setWheels(Scene& scene, bool turning) {
  for (int i = 1; i <= 8; ++i) {
    ClipPtr w = scene.childAs<Clip>(std::string(kTrain) + ".sc7wheels" + std::to_string(i));
    if (!w) continue;
    if (turning)
      w->play();
    else
      w->gotoAndStop(1);
  }
}

void Merry_Christmas::startArrival(Scene& scene) {
  DisplayPtr train = scene.child(kTrain);
  if (!train) return;
  std::weak_ptr<Scene> showing = scene.weak_from_this();
  std::weak_ptr<int> alive = life_;
  traintween = Tween::create(ctx_.loop, train, Prop::x, xOf(scene, "merrych_dotstart_sc7"),
                             xOf(scene, "merrych_line_sc7"), kTrainSeconds);
  traintween->onComplete = [this, showing, alive] {  // onTrainFinish
    if (alive.expired()) return;
    traintween.reset();
    auto s = showing.lock();
    if (!s) return;
    if (Hotspot* engine = s->hotspot(kEngine)) s->attachTap(*engine);
    setWheels(*s, false);
    chcktrain = 2;
  };
  traintween->start();
}

void Merry_Christmas::sc7trainstop(Scene& scene) {
  if (Hotspot* engine = scene.hotspot(kEngine)) scene.detachTap(*engine);
  DisplayPtr train = scene.child(kTrain);
  if (!train) return;
  std::weak_ptr<Scene> showing = scene.weak_from_this();
  std::weak_ptr<int> alive = life_;
  traintween1 = Tween::create(ctx_.loop, train, Prop::x, xOf(scene, "merrych_line_sc7"),
                              xOf(scene, "merrych_dotend_sc7") - train->width(), kTrainSeconds);
  traintween1->onComplete = [this, showing, alive] {  // ontrain2finish
    if (alive.expired()) return;
    traintween1.reset();
    auto s = showing.lock();
    if (!s) return;
    startArrival(*s);
    chcktrain = 1;
  };
  traintween1->start();

  // The train sound: a guarded playback while none sounds, then always one more in the slot.
  const std::string pair = "merrych_trainsc7";
  if (!checktrainsound) {
    sounds.play(pair);
    if (ChannelSlot* slot = sounds.slot(pair); slot && slot->chan->playing()) {
      checktrainsound = true;
      slot->chan->setOnComplete([this, alive] {  // ontrainsoundcomplete
        if (!alive.expired()) checktrainsound = false;
      });
    }
  }
  sounds.play(pair);
  chcktrain = 3;
  setWheels(scene, true);
}

void Merry_Christmas::stopTrain(Scene&) {
  if (chcktrain == 1 && traintween) {
    traintween->stop();
    traintween.reset();
  } else if (chcktrain == 3 && traintween1) {
    traintween1->stop();
    traintween1.reset();
  }
}

}  // namespace hh
