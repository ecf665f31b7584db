// The parental gate between the selection screen's help button and the help screen: the sum
// of two small numbers, answered by tapping one digit button. A wrong digit shows a message
// and keeps the question; the right one passes; the exit button leaves.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "playback/display_metrics.h"

namespace hh {

class ParentalGate {
 public:
  ParentalGate(PlatformContext& ctx, const DisplayMetrics& m, std::function<void()> onPass,
               std::function<void()> onExit);
  ~ParentalGate();
  ParentalGate(const ParentalGate&) = delete;
  ParentalGate& operator=(const ParentalGate&) = delete;

  // Adds the gate to the display root with a newly drawn question (building again first
  // takes the old gate away).
  void build();
  // Takes the gate away with its listeners. Safe to call more than once.
  void remove();

  // Draws the two addends from the app's random source.
  void createTwoRandomNumbers();
  // A digit tap: onPass for the right digit, else the message (the question stays).
  void checkAnswer(const std::string& buttonName);
  // The exit button: onExit.
  void gotoMainPage();

  static constexpr const char* kWrongAnswer = "Invalid Answer. Please try again.";

  int firstNO = 1;   // 1 to 5
  int secondNO = 1;  // 1 to 4
  // The digit buttons of parental_lock, in this order; dict maps their names to digits.
  static constexpr std::array<const char*, 10> kButtonNames = {
      "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
  std::array<DisplayPtr, 10> btnArray;
  std::map<std::string, int> dict;

  std::shared_ptr<Clip> parentalGate;  // origin at its centre
  DisplayPtr btnexit;
  std::shared_ptr<TextField> questionTxt;
  std::shared_ptr<TextField> wrongAnsTxt;

 private:
  PlatformContext& ctx_;
  const DisplayMetrics metrics_;  // our own copy, taken when created
  std::function<void()> onPass_;
  std::function<void()> onExit_;
  // Owner of every tap listener: none runs once the gate is gone.
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace hh
