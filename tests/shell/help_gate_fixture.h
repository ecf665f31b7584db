// Stand-in artwork for the help screen and the parental gate, and a small platform of their
// own to run them on virtual time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/assets/pack_data.h"
#include "platform/backend/context.h"
#include "playback/display_metrics.h"

namespace hh::test {

// Adds a stand-in for every symbol the help screen and the gate create, skipping names the
// pack already holds (selScrBg is shared with the selection screen). Origins at the top-left
// corner unless noted; sizes in pixels:
//   selScrBg 1600×1000; HelpViewPanel 1000×650, origin at its centre; btnCredits 200×80;
//   FAQ a clip holding an 800×2400 page; facebookBtn and supportBtn 300×100; btnHome 100×100;
//   cre_cover a 100×100 rect; creditsBg 500×400, origin at its centre; cClose 60×60, origin
//   at its centre; credits2 a clip holding a 600×3000 page;
//   parentalGate a clip 1280×720 with its origin at its centre: a board below parental_lock,
//   whose children are the 80×80 digit buttons one..five in a row at y 300 (x 100, 300, ...,
//   900) and six..nine, zero below at y 450, the text field questionTxt at (100, 120) and
//   wrongAnsTxt at (100, 600), empty;
//   btnexit 100×100.
// Their parts are symbols of their own, named helpStandIn* and gateStandIn*.
void addHelpAndGateStandIns(PackData& pack);

// The two addends of a gate question of the exact form "What is A + B ?" (A and B single
// digits), or nothing when the text has another form.
std::optional<std::pair<int, int>> gateAddends(const std::string& question);

// A platform on virtual time whose symbol space holds the stand-ins.
struct HelpGateRig {
  HelpGateRig(double width, double height, std::uint64_t seed = 1);

  std::shared_ptr<Container> root = std::make_shared<Container>();
  Loop loop{24};
  Mixer mixer{loop, Mixer::Clock::virtualTime};
  Services services;
  Input input{root};
  Analytics analytics;
  AddressOpener opener{AddressOpener::Mode::traceOnly};
  Random random;
  SymbolSpace symbols;
  PlatformContext ctx;
  DisplayMetrics metrics;

  void frames(int n);
  void seconds(double s);
  // A tap at a display point; the name of the object that took it.
  std::optional<std::string> tapAt(Point p);
  // A tap at the visible centre of the topmost visible object of that name (a dotted path
  // allowed), as a scenario's `tap NAME` does. A failure when there is none.
  std::optional<std::string> tapNamed(const std::string& name);
  // Finger down, one move per display frame towards `to`, then up; `hold` keeps the finger
  // still for a while before lifting it, so no momentum follows.
  void drag(Point from, Point to, int steps, bool hold);
};

}  // namespace hh::test
