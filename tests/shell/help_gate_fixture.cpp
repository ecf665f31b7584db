#include "tests/shell/help_gate_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/display/hit_test.h"
#include "tests/support/pack_symbols.h"

namespace hh::test {
namespace {

// The bounds are computed once the path is in place. Negative x and y move the origin inside:
// box(-30, -30, 60, 60) has it at the centre.
ShapeData box(double x, double y, double w, double h, Rgba color) {
  ShapeData d;
  Path p;
  p.ops = {PathOp{PathOp::move, x, y}, PathOp{PathOp::line, x + w, y},
           PathOp{PathOp::line, x + w, y + h}, PathOp{PathOp::line, x, y + h},
           PathOp{PathOp::close}};
  p.fill = Paint{Paint::solid, color};
  d.paths = {p};
  d.computeBounds();
  return d;
}

SymbolDef shape(std::string name, ShapeData data) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::shape;
  s.name = std::move(name);
  s.shapeData = std::move(data);
  return s;
}

SymbolDef text(std::string name, std::string content) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::text;
  s.name = std::move(name);
  s.text = TextDef{std::move(content), TextFormat{"Font1", 32, false, 0x202020ff}};
  return s;
}

std::vector<SymbolDef> standIns() {
  std::vector<SymbolDef> out;
  out.push_back(shape("selScrBg", box(0, 0, 1600, 1000, 0x88bbeeff)));
  out.push_back(shape("HelpViewPanel", box(-500, -325, 1000, 650, 0xfff4d0ff)));
  out.push_back(shape("btnCredits", box(0, 0, 200, 80, 0x3366ccff)));
  out.push_back(shape("helpStandInFaqPage", box(0, 0, 800, 2400, 0xffffffff)));
  // A child is given as its name on the display, then the symbol it is made from.
  out.push_back(clip("FAQ", 1, {{"faqPage", "helpStandInFaqPage"}}));
  out.push_back(shape("facebookBtn", box(0, 0, 300, 100, 0x3b5998ff)));
  out.push_back(shape("supportBtn", box(0, 0, 300, 100, 0x33aa55ff)));
  out.push_back(shape("btnHome", box(0, 0, 100, 100, 0xee8833ff)));
  out.push_back(rect("cre_cover", 100, 100, 0x000000b0));
  out.push_back(shape("creditsBg", box(-250, -200, 500, 400, 0x884422ff)));
  out.push_back(shape("cClose", box(-30, -30, 60, 60, 0xcc2222ff)));
  out.push_back(shape("helpStandInCreditsPage", box(0, 0, 600, 3000, 0xf0f0f0ff)));
  out.push_back(clip("credits2", 1, {{"creditsPage", "helpStandInCreditsPage"}}));

  out.push_back(shape("gateStandInBoard", box(0, 0, 1280, 720, 0xfde9b8ff)));
  out.push_back(shape("gateStandInDigit", box(0, 0, 80, 80, 0x5577ddff)));
  // This text does not fit the form gateAddends() accepts, so a gate that never sets its question
  // is noticed.
  out.push_back(text("gateStandInQuestion", "What is ? + ? ?"));
  out.push_back(text("gateStandInMessage", ""));
  std::vector<Child> lock;
  const char* digits[] = {"one", "two",   "three", "four", "five",
                          "six", "seven", "eight", "nine", "zero"};
  // Five to a row: zero has i = 9, so x = 100 + 200 * 4 = 900 and y = 450.
  for (int i = 0; i < 10; ++i)
    lock.push_back({digits[i], "gateStandInDigit", 100.0 + 200 * (i % 5), i < 5 ? 300.0 : 450.0});
  lock.push_back({"questionTxt", "gateStandInQuestion", 100, 120});
  lock.push_back({"wrongAnsTxt", "gateStandInMessage", 100, 600});
  out.push_back(clip("parental_lock", 1, lock));
  // Shifting both children by half the board's 1280x720 puts the clip's origin at its centre;
  // digit one at (100, 300) becomes (-540, -60).
  out.push_back(clip(
      "parentalGate", 1,
      {{"board", "gateStandInBoard", -640, -360}, {"parental_lock", "parental_lock", -640, -360}}));
  out.push_back(shape("btnexit", box(0, 0, 100, 100, 0xaa3333ff)));
  return out;
}

}  // namespace

// Names are compared with the pack as it grows, so symbols already there win and a second call
// adds nothing.
void addHelpAndGateStandIns(PackData& pack) {
  for (SymbolDef& s : standIns()) {
    bool taken = std::any_of(pack.symbols.begin(), pack.symbols.end(),
                             [&](const SymbolDef& have) { return have.name == s.name; });
    if (!taken) pack.symbols.push_back(std::move(s));
  }
}

// The whole text must match: "What is 3 + 4 ?" gives {3, 4}, while a zero or a two-digit addend
// gives nothing.
std::optional<std::pair<int, int>> gateAddends(const std::string& question) {
  static const std::regex form("What is ([1-9]) \\+ ([1-9]) \\?");
  std::smatch m;
  if (!std::regex_match(question, m, form)) return std::nullopt;
  return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

// Members initialise in the order the struct declares them, so ctx must stay below all it is
// given. It takes the address of symbols while that is still empty; the pack is added further
// down.
HelpGateRig::HelpGateRig(double width, double height, std::uint64_t seed)
    : random(seed),
      ctx{loop, mixer, services, input, analytics, opener, random, root, &symbols, ""},
      metrics{width, height} {
  loop.setRoot(root);
  services.windowWidth = static_cast<int>(width);
  services.windowHeight = static_cast<int>(height);
  PackData pack;
  addHelpAndGateStandIns(pack);
  std::string error;
  if (!symbols.addPack(pack, "", error)) ADD_FAILURE() << "stand-in pack: " << error;
}

void HelpGateRig::frames(int n) {
  for (int i = 0; i < n; ++i) loop.advanceTo(loop.now() + 1 / loop.fps());
}

// One jump however long s is, where frames() advances the loop once per frame.
void HelpGateRig::seconds(double s) {
  loop.advanceTo(loop.now() + s);
}

std::optional<std::string> HelpGateRig::tapAt(Point p) {
  return input.tap(p, loop.now());
}

// Aims at the part of the object within the display, so one that reaches past the edge can still
// be hit. The result may be another name if something above takes the tap.
std::optional<std::string> HelpGateRig::tapNamed(const std::string& name) {
  DisplayPtr obj = findVisibleByName(*root, name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible named " << name;
    return std::nullopt;
  }
  return tapAt(visibleCentre(*obj, Rect::of(0, 0, metrics._width, metrics._height)));
}

// A frame passes before each move, so the moves carry rising times. With 4 steps f runs 0.25, 0.5,
// 0.75, 1, and the last move lands on `to`; with 0 steps no move is sent.
void HelpGateRig::drag(Point from, Point to, int steps, bool hold) {
  input.down(from, loop.now());
  for (int i = 1; i <= steps; ++i) {
    frames(1);
    double f = static_cast<double>(i) / steps;
    input.move(Point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, loop.now());
  }
  if (hold) seconds(0.25);
  input.up(to, loop.now());
}

}  // namespace hh::test
