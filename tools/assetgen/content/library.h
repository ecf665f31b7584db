// Everything the generator makes: the library's symbols and the scene movies.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::content {

// The library: the font and every picture and clip, in a fixed order.
void buildLibrary(kit::PackBuilder& pb, const Sources& src);

// One per drawing file; each registers its symbols.
void addChildren(kit::PackBuilder& pb, const Sources& src);
// The declarations stand in the order in which buildLibrary makes the calls, so the two lists can
// be compared line by line.
void addSanta(kit::PackBuilder& pb, const Sources& src);
void addReindeer(kit::PackBuilder& pb, const Sources& src);
void addDog(kit::PackBuilder& pb, const Sources& src);
void addCat(kit::PackBuilder& pb, const Sources& src);
void addSnowman(kit::PackBuilder& pb, const Sources& src);
void addTree(kit::PackBuilder& pb, const Sources& src);
// Takes its colours from the "house" entry of the looks, not from the objects as the balloons,
// cloud, fire and lamp do. Both pictures come from one routine with a lit flag and share their
// origin, so the house stays put when the frame changes.
void addHouse(kit::PackBuilder& pb, const Sources& src);
void addBell(kit::PackBuilder& pb, const Sources& src);
void addGift(kit::PackBuilder& pb, const Sources& src);
void addScreenParts(kit::PackBuilder& pb, const Sources& src);
void addLogo(kit::PackBuilder& pb, const Sources& src);
void addAppIcon(kit::PackBuilder& pb, const Sources& src);
void addLargeCursor(kit::PackBuilder& pb, const Sources& src);
void addRoundButtons(kit::PackBuilder& pb, const Sources& src);
void addHomeScreen(kit::PackBuilder& pb, const Sources& src);
void addSelectionScreen(kit::PackBuilder& pb, const Sources& src);
void addSongThumbs(kit::PackBuilder& pb, const Sources& src);
void addExitDialog(kit::PackBuilder& pb, const Sources& src);
void addEndings(kit::PackBuilder& pb, const Sources& src);
void addSplash(kit::PackBuilder& pb, const Sources& src);
void addHelpPanel(kit::PackBuilder& pb, const Sources& src);
void addHelpButtons(kit::PackBuilder& pb, const Sources& src);
void addHelpFaq(kit::PackBuilder& pb, const Sources& src);
void addHelpCredits(kit::PackBuilder& pb, const Sources& src);
void addGateKeypad(kit::PackBuilder& pb, const Sources& src);
void addGate(kit::PackBuilder& pb, const Sources& src);
void addRabbit(kit::PackBuilder& pb, const Sources& src);
void addSquirrel(kit::PackBuilder& pb, const Sources& src);
void addRat(kit::PackBuilder& pb, const Sources& src);
void addHorse(kit::PackBuilder& pb, const Sources& src);
void addBirds(kit::PackBuilder& pb, const Sources& src);
void addHen(kit::PackBuilder& pb, const Sources& src);
void addSwan(kit::PackBuilder& pb, const Sources& src);
void addGoose(kit::PackBuilder& pb, const Sources& src);
void addMonkey(kit::PackBuilder& pb, const Sources& src);
void addTeddy(kit::PackBuilder& pb, const Sources& src);
void addHippo(kit::PackBuilder& pb, const Sources& src);
void addPig(kit::PackBuilder& pb, const Sources& src);
void addTiger(kit::PackBuilder& pb, const Sources& src);
void addFox(kit::PackBuilder& pb, const Sources& src);
void addElephant(kit::PackBuilder& pb, const Sources& src);
void addCow(kit::PackBuilder& pb, const Sources& src);
// Both clips move the same single part. The drift follows one full sine wave and the bob two, so
// both are back at zero at the end and the clip can loop without a jump.
void addCloud(kit::PackBuilder& pb, const Sources& src);
void addMoon(kit::PackBuilder& pb, const Sources& src);
void addSun(kit::PackBuilder& pb, const Sources& src);
void addSleigh(kit::PackBuilder& pb, const Sources& src);
void addTrain(kit::PackBuilder& pb, const Sources& src);
// The lit picture paints its halo first, behind the post. The halo reaches y -342, above the
// knob's top at -325, so the two pictures differ in height and rely on the shared origin at the
// foot to line up.
void addLamp(kit::PackBuilder& pb, const Sources& src);
// Registers the two flame shapes before building the rig, whose three flame parts refer to them by
// name. The small flame is the same drawing at 0.75 scale.
void addFire(kit::PackBuilder& pb, const Sources& src);
// All parts share the joint (0, -10) at the bow, so the strings stay together there while the
// balloons sway with 1, 2 and 3 beats.
void addBalloons(kit::PackBuilder& pb, const Sources& src);
void addSpaceship(kit::PackBuilder& pb, const Sources& src);

}  // namespace hh::content
