// Santa's sleigh for scene 6: four reindeer galloping through the air in front, flying left,
// then Santa in his sleigh. The player moves the whole carrier across the sky; its children
// are the hotspots, each with its own action on a tap.
#include <cmath>
#include <string>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_sc6_parts.h"

namespace hh::movies::sc6 {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// --- The reindeer's flying gallop

constexpr int kGallop = 16;  // frames of one stride
constexpr double kDeerScale = 0.5;
constexpr double kDeerFeetY = 126;  // in the carrier's space
constexpr double kDeerX[] = {62, 152, 242, 332};
// Where the reins meet each reindeer's collar (the library reindeer's, at (52, −104)).
constexpr Point kCollar{52, -104};

// One stride, u in 0..1: the legs stretch out fore and aft together and tuck in again, the
// body rocks about its middle and rises with the leap, the head nods, the tail flicks.
Offset stride(const std::string& part, Point joint, double u) {
  double a = 2 * M_PI * u;
  double lift = -5 * std::sin(a), pitch = -3 * std::cos(a);
  Offset own;
  if (part == "leg_fr") own.rot = -30 - 26 * std::sin(a);
  if (part == "leg_fl") own.rot = -30 - 26 * std::sin(a - 0.7);
  if (part == "leg_br") own.rot = 32 + 26 * std::sin(a);
  if (part == "leg_bl") own.rot = 32 + 26 * std::sin(a - 0.7);
  if (part == "head") own.rot = 5 * std::sin(a + 0.6);
  if (part == "tail") own.rot = 16 * std::sin(2 * a);
  Offset rock = turnedAbout(joint, {0, -80}, pitch);
  return both(both(rock, own), Offset{0, lift, 1, 1, 0});
}

// The gallop as a loop of its own, which keeps going inside a hotspot at rest; `phase` sets
// each reindeer a little out of step with the others.
void addGallop(kit::PackBuilder& movie, const std::string& name, double phase) {
  const std::vector<Part> parts = partsOf(movie, "reindeer");
  kit::ClipBuilder clip = rigFrom(parts, kGallop);
  for (const Part& p : parts) {
    Point joint{p.rest.x, p.rest.y};
    keyEach(clip.find(p.name), 1, kGallop, [&](int f) {
      return stride(p.name, joint, std::fmod(phase + double(f - 1) / kGallop, 1.0));
    });
  }
  movie.clip(name, clip, kit::Origin::feet);
}

// A flying reindeer's hotspot: galloping at rest; on a tap, on frame `kick`, it tosses its
// head and kicks out its hind legs with a little leap, galloping on throughout.
kit::ClipBuilder flyingDeer(kit::PackBuilder& movie, const std::string& gallop, double phase,
                            int kick) {
  const int frames = kick + 18;
  const std::vector<Part> parts = partsOf(movie, "reindeer");
  Performer a(parts, frames);
  a.idle(gallop, 2, frames - 1, "idle_end").moveFirst();
  for (const Part& p : parts) {
    const std::string name = p.name;
    Point joint{p.rest.x, p.rest.y};
    a.part(name, [=](int f) {
      Offset o = stride(name, joint, std::fmod(phase + double(f - 2) / kGallop, 1.0));
      double snap = f >= kick ? 1 - ease(f, kick + 3, kick + 13) : 0;
      double windUp = ease(f, kick - 4, kick - 1) * (f < kick ? 1 : 0);
      if (name == "head") o.rot += 10 * windUp - 28 * snap;
      if (name == "leg_bl" || name == "leg_br") o.rot += 42 * snap;
      if (name == "tail") o.rot -= 20 * snap;
      return o;
    });
  }
  a.whole([=](int f) {
    double leap = std::sin(M_PI * ease(f, kick, kick + 12));
    return Offset{0, -14 * leap, 1, 1, -6 * leap};
  });
  return a.build();
}

// --- Santa in the sleigh

constexpr double kSleighScale = 0.56;
constexpr double kSleighX = 457, kSleighY = 172;  // its origin (under its middle) in the carrier
constexpr int kSantaFrames = 36;
constexpr int kWaveAt = 8;

// The sleigh faces right here; the carrier shows it mirrored, flying left.
kit::ClipBuilder santaInSleigh(kit::PackBuilder& movie) {
  Performer santa(partsOf(movie, "santa"), kSantaFrames);
  santa.idle("santa", 2, kSantaFrames - 1, "idle_end");
  Placement seat;
  seat.x = -36;
  seat.y = -34;
  seat.scaleX = seat.scaleY = 0.82;
  santa.base(seat);
  // He raises his arm by frame 7 and waves it from 8, with a happy rock of the head.
  santa.part("arm_r",
             [](int f) { return sample(motion::wave(18, 3, -125), 2, kSantaFrames - 2, f); });
  santa.part("head", [](int f) {
    return Offset{0, 0, 1, 1, sample(motion::swing(6, 2), 6, kSantaFrames - 2, f).rot};
  });
  kit::ClipBuilder clip = santa.build();

  // The sleigh over his legs: runners, body, then the strap of bells along its side.
  clip.part("sleigh_runners", "runners");
  Placement body;
  body.y = -30;
  clip.part("sleigh_body", "body", body);
  Placement strap;
  strap.y = -56;
  clip.part("sleigh_strap", "strap", strap);
  const double bellsAt[] = {-76, -20, 40};
  for (int i = 0; i < 3; ++i) {
    Placement at;
    at.x = bellsAt[i];
    at.y = -54;
    kit::SpanRef bell = clip.part("sleigh_bell", "bell_" + std::to_string(i + 1), at);
    // Already swinging on frame 8, each out of step with the next.
    bell.motion(motion::shake((i % 2 ? -1 : 1) * 26, 4 + i), kWaveAt - 1, kSantaFrames - 4, 3);
  }
  // The sleigh gives a little bounce as the bells ring.
  for (const char* part : {"body", "strap"}) {
    clip.find(part).motion(motion::bounce(3, 2), kWaveAt - 1, kWaveAt + 11);
  }
  return clip;
}

// The reins: from the sleigh's curled front to each reindeer's collar, in the carrier's space.
ShapeData reins(const kit::Palette& pal) {
  Pen p(pal);
  Point front{kSleighX - 116 * kSleighScale, kSleighY - 104 * kSleighScale};
  std::vector<Point> line = {front};
  for (int i = 3; i >= 0; --i) {
    line.push_back({kDeerX[i] - kCollar.x * kDeerScale, kDeerFeetY + kCollar.y * kDeerScale + 6});
  }
  p.line(line, 7);
  p.line(line, 3.5, pal.gold);
  return p.shape();
}

}  // namespace

void addSleigh(kit::PackBuilder& movie, const kit::Palette& pal) {
  addGallop(movie, "mc_sc6_deer_gallop_a", 0);
  addGallop(movie, "mc_sc6_deer_gallop_b", 0.5);
  movie.shape("mc_sc6_reins", reins(pal), kit::Origin::joint);

  kit::ClipBuilder carrier(1);
  carrier.part("mc_sc6_reins", "reins");
  // The reindeer trigger on frame 2 except the third, which kicks on 15. They are drawn from
  // the back of the team to the leader, each over the nose of the one behind it.
  const int kicks[] = {2, 2, 15, 2};
  for (int i = 3; i >= 0; --i) {
    Placement at;
    at.x = kDeerX[i];
    at.y = kDeerFeetY;
    at.scaleX = -kDeerScale;  // flying left
    at.scaleY = kDeerScale;
    bool b = i % 2;
    hotspot(movie, carrier, "merrych_reindeer" + std::to_string(i + 1) + "_sc6",
            flyingDeer(movie, b ? "mc_sc6_deer_gallop_b" : "mc_sc6_deer_gallop_a", b ? 0.5 : 0,
                       kicks[i]),
            at);
  }
  Placement sleigh;
  sleigh.x = kSleighX;
  sleigh.y = kSleighY;
  sleigh.scaleX = -kSleighScale;
  sleigh.scaleY = kSleighScale;
  hotspot(movie, carrier, "merrych_sleigh_tappingSc6", santaInSleigh(movie), sleigh);
  movie.clip("mc_sc6_sleigh", carrier, kit::Origin::joint);
}

}  // namespace hh::movies::sc6
