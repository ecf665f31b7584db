/*
 * Fills one pack with the whole library by handing the same builder and sources to each drawing
 * step in turn. The font goes in first, and the verbs' pictures and the voices come last.
 */
#include "tools/assetgen/content/library.h"

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/verb_pictures.h"

namespace hh::content {

// A new drawing function needs a call here besides its declaration in the header, or its symbols
// never reach the pack. Moving a call changes the order in which symbols are registered.
void buildLibrary(kit::PackBuilder& pb, const Sources& src) {
  pb.font("Font1", src.font, true);
  addChildren(pb, src);
  addSanta(pb, src);
  addReindeer(pb, src);
  addDog(pb, src);
  addCat(pb, src);
  addSnowman(pb, src);
  addTree(pb, src);
  addHouse(pb, src);
  addBell(pb, src);
  addGift(pb, src);
  addScreenParts(pb, src);
  addLogo(pb, src);
  addAppIcon(pb, src);
  addLargeCursor(pb, src);
  addRoundButtons(pb, src);
  addHomeScreen(pb, src);
  addSelectionScreen(pb, src);
  addSongThumbs(pb, src);
  addExitDialog(pb, src);
  addEndings(pb, src);
  addSplash(pb, src);
  addHelpPanel(pb, src);
  addHelpButtons(pb, src);
  addHelpFaq(pb, src);
  addHelpCredits(pb, src);
  addGateKeypad(pb, src);
  addGate(pb, src);
  addRabbit(pb, src);
  addSquirrel(pb, src);
  addRat(pb, src);
  addHorse(pb, src);
  addBirds(pb, src);
  addHen(pb, src);
  addSwan(pb, src);
  addGoose(pb, src);
  addMonkey(pb, src);
  addTeddy(pb, src);
  addHippo(pb, src);
  addPig(pb, src);
  addTiger(pb, src);
  addFox(pb, src);
  addElephant(pb, src);
  addCow(pb, src);
  addCloud(pb, src);
  addMoon(pb, src);
  addSun(pb, src);
  addSleigh(pb, src);
  addTrain(pb, src);
  addLamp(pb, src);
  addFire(pb, src);
  addBalloons(pb, src);
  addSpaceship(pb, src);
  // What the scene movies' verbs draw with: their small pictures and the characters' voices.
  kit::addVerbPictures(pb, src.palette);
  // Takes the full sources, whereas the verb pictures are given only the palette.
  addVoices(pb, src);
}

}  // namespace hh::content
