/*
 * Asks a small sum and lets the user through on the right digit. build() looks up the artwork's
 * parts, draws the addends, writes the question and connects the buttons; a tap then reaches
 * checkAnswer() or gotoMainPage(). Both ways out copy their callback, call remove() and only then
 * run the copy, so the callback may destroy the gate.
 */
#include "shell/parental_gate.h"

#include <cmath>

namespace hh {
namespace {

// round(r × span + 1) with halves rounded up, r uniform in [0, 1).
int drawAddend(Random& random, int span) {
  // With span 4, r below 0.125 gives 1, r from 0.125 up to 0.375 gives 2, and r from 0.875 gives
  // 5.
  return static_cast<int>(std::floor(random.next01() * span + 1 + 0.5));
}

}  // namespace

ParentalGate::ParentalGate(PlatformContext& ctx, const DisplayMetrics& m,
                           std::function<void()> onPass, std::function<void()> onExit)
    : ctx_(ctx), metrics_(m), onPass_(std::move(onPass)), onExit_(std::move(onExit)) {}

ParentalGate::~ParentalGate() {
  remove();
}

void ParentalGate::build() {
  // Clears an earlier gate first, so its objects and listeners don't linger on the root.
  remove();
  Container& root = *ctx_.root;
  const double W = metrics_._width, H = metrics_._height;

  parentalGate = ctx_.symbols ? ctx_.symbols->createClip("parentalGate") : nullptr;
  if (!parentalGate) {
    // Missing artwork is a fault of the assets; an empty stand-in keeps the app running.
    parentalGate = std::make_shared<Clip>();
    parentalGate->name = "parentalGate";
  }
  parentalGate->x = W / 2;
  parentalGate->y = H / 2;
  metrics_.scalingwidth(*parentalGate, 1);
  root.addChild(parentalGate);

  auto lock = parentalGate->findAs<Container>("parental_lock");
  dict.clear();
  for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
    btnArray[i] = lock ? lock->getChildByName(kButtonNames[i]) : nullptr;
    // "one" (i = 0) maps to 1, "nine" (i = 8) to 9, and "zero" (i = 9) wraps round to 0.
    dict[kButtonNames[i]] = static_cast<int>((i + 1) % 10);
  }
  questionTxt = lock ? lock->findAs<TextField>("questionTxt") : nullptr;
  wrongAnsTxt = lock ? lock->findAs<TextField>("wrongAnsTxt") : nullptr;

  btnexit = ctx_.symbols ? ctx_.symbols->create("btnexit") : nullptr;
  if (!btnexit) {
    btnexit = std::make_shared<Container>();
    btnexit->name = "btnexit";
  }
  btnexit->x = 10;
  btnexit->y = 10;
  metrics_.scalingwidth(*btnexit, 0.04);
  root.addChild(btnexit);
  btnexit->addTapListener(alive_, [this](TapEvent&) { gotoMainPage(); });

  // The addends must be drawn before the question is written from them.
  createTwoRandomNumbers();
  if (questionTxt) {
    questionTxt->setText("What is " + std::to_string(firstNO) + " + " + std::to_string(secondNO) +
                         " ?");
  }

  for (std::size_t i = 0; i < btnArray.size(); ++i) {
    if (!btnArray[i]) continue;
    std::string name = kButtonNames[i];
    btnArray[i]->addTapListener(alive_, [this, name](TapEvent&) { checkAnswer(name); });
  }
}

void ParentalGate::createTwoRandomNumbers() {
  firstNO = drawAddend(ctx_.random, 4);   // 1..5, the ends half as likely
  secondNO = drawAddend(ctx_.random, 3);  // 1..4, likewise
}

void ParentalGate::checkAnswer(const std::string& buttonName) {
  auto it = dict.find(buttonName);
  // The sum lies between 2 and 9, so one digit always answers it and "zero" is never right.
  if (it != dict.end() && it->second == firstNO + secondNO) {
    // onPass may end the gate's life: nothing of it is touched afterwards.
    auto pass = onPass_;
    // buttonName refers to a string held by the tapped listener, which this call removes, so it is
    // read only before here.
    remove();
    if (pass) pass();
    return;
  }
  if (wrongAnsTxt) wrongAnsTxt->setText(kWrongAnswer);
}

void ParentalGate::gotoMainPage() {
  auto exit = onExit_;
  remove();
  if (exit) exit();
}

void ParentalGate::remove() {
  // Resetting each pointer makes a second call find nothing to do.
  for (auto& button : btnArray) {
    if (button) button->removeAllTapListeners();
    button.reset();
  }
  dict.clear();
  questionTxt.reset();
  wrongAnsTxt.reset();
  if (btnexit) {
    btnexit->removeAllTapListeners();
    if (Container* parent = btnexit->parent()) parent->removeChild(btnexit.get());
    btnexit.reset();
  }
  if (parentalGate) {
    if (Container* parent = parentalGate->parent()) parent->removeChild(parentalGate.get());
    parentalGate.reset();
  }
}

}  // namespace hh
