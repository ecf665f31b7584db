// parental_lock: the working part of the parental gate, a clip with its origin at the gate's
// centre. Its children the app addresses: the ten digit keys one … nine and zero, laid out as
// on a phone (1 2 3 / 4 5 6 / 7 8 9, 0 under the 8) on a green keypad; questionTxt, the sum
// (the app writes "What is 3 + 2 ?"), centred in a white box; and wrongAnsTxt, the red
// message under it, empty until the app writes "Invalid Answer. Please try again.".
//
// Text fields grow from their left edge, so the question and the message are placed from the
// width of their longest text: every question has the same width, its digits being equally
// wide, and the app has one message.
#include <array>

#include "tools/assetgen/content/gate_layout.h"
#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"

namespace hh::content {
namespace {

using kit::Pen;
using namespace gate;

// Instance names by digit.
constexpr std::array<const char*, 10> kKeyNames = {"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};

ShapeData key(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  Rgba face = c.color("key", pal), shade = c.color("keyShade", pal);
  double r = kKey / 2;
  p.outline().fill(kit::darker(shade, 0.22)).circle(0, kButtonLip, r);
  p.radial(face, shade, {-r * 0.3, -r * 0.35}, r * 1.25).circle(0, 0, r);
  p.arc(0, 0, r * 0.76, 205, 250, 7, kit::withAlpha(pal.snow, 0.9));
  return p.shape();
}

ShapeData keypad(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  Rgba green = c.color("keypad", pal);
  double hw = kPitchX + kKey / 2 + 26, top = -1.5 * kPitchY - kKey / 2 - 22;
  double bottom = 1.5 * kPitchY + kKey / 2 + kButtonLip + 22;
  p.outline().linear(kit::lighter(green, 0.12), kit::darker(green, 0.1), {0, top}, {0, bottom});
  p.roundRect(-hw, top, 2 * hw, bottom - top, 44);
  // Two sprigs of snow on the free corners beside the 0.
  Rgba flake = kit::withAlpha(pal.snow, 0.5);
  snowflake(p, -kPitchX, 1.5 * kPitchY, 20, flake);
  snowflake(p, kPitchX, 1.5 * kPitchY, 20, flake);
  return p.shape();
}

ShapeData questionBox(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  double w = kQuestionW, h = kQuestionH;
  p.outline().fill(kit::darker(c.color("keyShade", pal), 0.1));
  p.roundRect(-w / 2, -h / 2 + 7, w, h, 40);
  p.fill(c.color("bubble", pal)).roundRect(-w / 2, -h / 2, w, h, 40);
  return p.shape();
}

}  // namespace

void addGateKeypad(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const TypeMetrics type(src.font);
  const kit::Params c = src.help.at("gate");
  pb.shape("gate_key", key(pal, c), kit::Origin::centre);
  pb.shape("gate_keypad", keypad(pal, c), kit::Origin::centre);
  pb.shape("gate_question_box", questionBox(pal, c), kit::Origin::centre);

  const TextStyle digit = textStyle(c.at("digit"), pal);
  for (int d = 0; d <= 9; ++d) {
    std::string n = std::to_string(d);
    kit::ClipBuilder k(1);
    k.part("gate_key", "face");
    centreText(pb, k, type, "gate_digit_" + n, "digit", textLine(n, digit.size, digit.color), 0, 0);
    pb.clip("gate_key_" + n, k, kit::Origin::centre);
  }

  kit::ClipBuilder lock(1);
  Placement at;
  at.x = kRightX;
  lock.part("gate_keypad", "keypad", at);
  at.x = kLeftX;
  at.y = kQuestionY;
  lock.part("gate_question_box", "questionBox", at);
  for (int d = 0; d <= 9; ++d) {
    // Digits 1 to 9 fill the rows from the top; 0 sits under the 8.
    int index = d == 0 ? 10 : d - 1;
    at.x = kRightX + (index % 3 - 1) * kPitchX;
    at.y = (index / 3 - 1.5) * kPitchY;
    lock.part("gate_key_" + std::to_string(d), kKeyNames[d], at);
  }

  const kit::Params q = c.at("question");
  TextDef question = textLine(q.str("text"), q.num("size"), q.color("color", pal));
  centreText(pb, lock, type, "gate_question", "questionTxt", question, kLeftX, kQuestionY);
  // Empty until a wrong answer; placed for the message the app writes.
  const kit::Params w = c.at("wrong");
  TextDef wrong = textLine("", w.num("size"), w.color("color", pal));
  double size = wrong.format.size;
  placeText(pb, lock, "gate_wrong", "wrongAnsTxt", wrong,
            kLeftX - type.width(w.str("sample"), size) / 2,
            type.topForCapsCentredOn(kMessageY, size));
  pb.clip("parental_lock", lock, kit::Origin::centre);
}

}  // namespace hh::content
