/*
 * Builds the scene tables' rows and definitions from the schedule, and supplies the lamp and fire
 * hooks, which act on the clip's current frame and give the tap back.
 */
#include "songs/merry_christmas/merry_rows.h"

#include <algorithm>

#include "playback/scene.h"
#include "songs/merry_christmas/merry_schedule.h"

namespace hh {

HotspotRow merryRow(std::string name, std::string pair, std::string asset,
                    std::vector<int> triggers) {
  HotspotRow row;
  row.name = std::move(name);
  row.pair = std::move(pair);
  row.sound = std::move(asset);
  row.triggers = std::move(triggers);
  return row;
}

SceneDef merryScene(int scene) {
  SceneDef def;
  auto slot = merrySlot(scene);
  // A scene without a slot yields a default definition, with no arrow or fit set.
  if (!slot) return def;
  def.clip = std::string(slot->clip);
  def.frame = slot->frame;
  def.anchor = slot->anchor;
  def.fit = Fit::width;
  def.window = slot->window;
  def.handOver = slot->handOver;
  def.arrow = "scene" + std::to_string(scene) + "arrow";
  def.hotspotsAtSetUp = AtSetUp::rest;
  return def;
}

void showAtSetUp(SceneDef& def, const std::vector<std::string>& names) {
  for (HotspotRow& row : def.hotspots) {
    // Only ever turns `show` on; a name that matches no row is ignored.
    if (std::find(names.begin(), names.end(), row.name) != names.end()) row.show = true;
  }
}

HotspotHook lampEnd() {
  return [](Scene& s, Hotspot& h) {
    // The tap is attached even if the clip is gone.
    if (ClipPtr c = h.clip.lock()) c->gotoAndStop(1);
    s.attachTap(h);
  };
}

HotspotHook lampFrameRule() {
  return [](Scene& s, Hotspot& h) {
    ClipPtr c = h.clip.lock();
    if (!c || c->currentFrame() != 8) return;
    c->stop();
    s.attachTap(h);
  };
}

HotspotHook fireFrameRule() {
  return [](Scene& s, Hotspot& h) {
    ClipPtr c = h.clip.lock();
    if (!c) return;
    // Burning runs from frame 61, so it passes 65 still playing: the tap returns without a stop.
    // Only frame 30 halts the clip.
    if (c->currentFrame() == 65) s.attachTap(h);
    if (c->currentFrame() == 30) {
      c->stop();
      s.attachTap(h);
    }
  };
}

}  // namespace hh
