// The round buttons of the menus and of the songs: the home play button, back and help on the
// selection screen, each song's home, menu and replay buttons and the Merry Christmas end-screen
// pair. Looks (face colour, icon, rim trim) come from screens.json "buttons".
//
// Origins follow how the app places each one: HomeBtn, HomeButton, ReplayBtn, btnBack, btnHelp
// and homePlayBtn by their top-left corner; btn_Home and replayBtn (Jingle Bells' end screen)
// and the pair `replay` by their middle.
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"

namespace hh::content {

using namespace screens;

namespace {

std::string faceName(const std::string& button) {
  return "scr_btn_" + button;
}

// Registers the button's picture under its face name and returns that name.
std::string face(kit::PackBuilder& pb, const Sources& src, const std::string& button) {
  const kit::Params looks = src.screens.at("buttons");
  std::string name = faceName(button);
  pb.shape(name, roundButton(src.palette, buttonLook(looks.at(button), src.palette)),
           kit::Origin::centre);
  return name;
}

// A clip holding the face with its art from (0, 0); with `pulsing`, it pulses about its middle.
void topLeftButton(kit::PackBuilder& pb, const Sources& src, const std::string& button,
                   const kit::Params* pulsing) {
  std::string name = face(pb, src, button);
  const Rect b = pb.find(name)->shapeData.bounds;
  Placement at;
  at.x = -b.x;
  at.y = -b.y;
  if (!pulsing) {
    kit::ClipBuilder clip(1);
    clip.part(name, "face", at);
    clip.stop(1);
    pb.clip(button, clip, kit::Origin::topLeft);
    return;
  }
  kit::ClipBuilder clip(pulsing->integer("frames"));
  clip.part(name, "face", at).motion(pulse(pulsing->num("amount"), pulsing->integer("repeats")));
  pb.clip(button, clip, kit::Origin::topLeft);
}

void centreButton(kit::PackBuilder& pb, const Sources& src, const std::string& button) {
  std::string name = face(pb, src, button);
  kit::ClipBuilder clip(1);
  clip.part(name, "face");
  clip.stop(1);
  pb.clip(button, clip, kit::Origin::centre);
}

}  // namespace

void addRoundButtons(kit::PackBuilder& pb, const Sources& src) {
  for (const char* b : {"HomeBtn", "HomeButton", "ReplayBtn", "btnBack", "btnHelp"}) {
    topLeftButton(pb, src, b, nullptr);
  }
  const kit::Params play = src.screens.at("playPulse");
  topLeftButton(pb, src, "homePlayBtn", &play);
  centreButton(pb, src, "btn_Home");
  centreButton(pb, src, "replayBtn");

  // The Merry Christmas end-screen pair around its middle: replay on the left, home on the
  // right, each pulsing in turn to invite a tap.
  std::string again = face(pb, src, "btnreplay"), home = face(pb, src, "btnhome");
  int frames = play.integer("frames");
  double amount = play.num("amount"), half = kButtonR * 1.2;
  kit::ClipBuilder pair(frames);
  Placement left, right;
  left.x = -half;
  right.x = half;
  pair.part(again, "btnreplay", left).motion(pulse(amount, 1), 1, frames / 2);
  pair.part(home, "btnhome", right).motion(pulse(amount, 1), frames / 2 + 1, frames);
  pb.clip("replay", pair, kit::Origin::centre);
}

}  // namespace hh::content
