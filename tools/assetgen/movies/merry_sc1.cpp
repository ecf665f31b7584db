// Scene 1 of Merry Christmas: the living room on Christmas morning. The tree with its presents,
// the window with its curtains, Santa with a hand bell, two children, a dog, a toy doll on the
// shelf and a bell under the garland, each a hotspot acting on the frames its sound starts on.
#include <cmath>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_keys.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_sc1_art.h"
#include "tools/assetgen/movies/merry_timing.h"

namespace hh::movies {
namespace {

namespace motion = kit::motion;

// Santa raises his hand bell high and rings it, the biggest swing on frame 10.
kit::ClipBuilder santa(kit::PackBuilder& movie, const content::Sources& src) {
  constexpr int kFrames = 26;
  std::vector<Part> parts = partsOf(movie, "santa");
  parts.push_back(propLike(parts, "arm_r", "handbell", "mc_sc1_santa_handbell"));
  // At rest he breathes with the bell in his hand.
  kit::ClipBuilder idle = rigFrom(parts, 48);
  content::breatheIdle(idle, src.motions.at("santa").at("idle"), "body",
                       {"arm_l", "arm_r", "head", "handbell"});
  movie.clip("mc_sc1_santa_idle", idle, kit::Origin::feet);

  Performer santa(parts, kFrames);
  santa.idle("mc_sc1_santa_idle");
  const Track ring = {{2, 0},     {6, -115},  {8, -95},   {10, -138}, {12, -105},
                      {14, -128}, {16, -106}, {18, -120}, {21, -76},  {25, 0}};
  const Track hop = {{2, 0}, {8, 0}, {10, -7}, {12, 0}, {14, -4}, {16, 0}};
  const Track nod = {{2, 0}, {6, 5}, {10, 9}, {14, 5}, {18, 8}, {24, 0}};
  const Track belly = {{2, 0}, {8, -14}, {16, -10}, {23, 0}};
  auto arm = [ring](int f) { return turn(trackAt(ring, f)); };
  santa.whole([hop](int f) { return Offset{0, trackAt(hop, f), 1, 1, 0}; });
  santa.part("arm_r", arm).part("handbell", arm);
  santa.part("arm_l", [belly](int f) { return turn(trackAt(belly, f)); });
  santa.part("head", [nod](int f) { return turn(trackAt(nod, f)); });
  kit::ClipBuilder clip = santa.build();
  // Jingle marks burst from the bell as it rings.
  Placement j;
  j.x = 118, j.y = -318;
  kit::SpanRef marks = clip.span(clip.layer(), "mc_sc1_jingle", "jingle", 9, 17, j);
  const Track pop = {{9, 0.3}, {10, 1.25}, {12, 1}, {15, 1.1}, {17, 0.2}};
  keyEach(marks, 9, 17, [pop](int f) {
    double k = trackAt(pop, f);
    return Offset{2.0 * (f - 9), -3.0 * (f - 9), k, k, 4.0 * (f - 9)};
  });
  return clip;
}

// The boy claps four times, his mittens meeting on frames 15, 27, 39 and 50.
kit::ClipBuilder boy(kit::PackBuilder& movie, const content::Sources& src) {
  constexpr int kFrames = 58;
  kit::ClipBuilder clip = Performer(partsOf(movie, "boy"), kFrames).idle("boy").build();
  double angle = src.motions.at("child").at("clap").num("angle");
  // Each clap is a stroke in and out centred on its frame, so the mittens meet right there.
  for (int at : {15, 27, 39, 50}) {
    clip.find("arm_l").motion(motion::clap(-angle, 1), at - 5, at + 5);
    clip.find("arm_r").motion(motion::clap(angle, 1), at - 5, at + 5);
    clip.find("head").motion(motion::bounce(4, 1), at - 5, at + 5);
    clip.find("body").motion(motion::squash(0.03, 1), at - 5, at + 5);
  }
  return clip;
}

// The girl leaps for joy, arms and legs flung out, at the top of her jump on frame 16.
kit::ClipBuilder girl(kit::PackBuilder& movie) {
  constexpr int kFrames = 32;
  constexpr double kLeg = 48, kHeight = 88;
  Performer girl(partsOf(movie, "girl"), kFrames);
  girl.idle("girl");
  // Bending the knees lowers everything above the legs; the legs shorten to keep the feet down.
  const Track bend = {{2, 0}, {5, 8}, {7, 0}, {25, 0}, {27, 7}, {30, 0}};
  // Arms flung up and out beside the pigtails, waggling at the top.
  const Track armsUp = {{4, 0}, {9, 70}, {13, 88}, {16, 78}, {19, 88}, {22, 75}, {28, 0}};
  const Track spread = {{7, 0}, {12, 14}, {20, 14}, {25, 0}};
  const Track tilt = {{7, 0}, {16, -6}, {25, 0}};
  // Off the ground from frame 7 to 25.
  girl.whole([](int f) { return Offset{0, arc(f, 7, 25, kHeight), 1, 1, 0}; });
  girl.part("body", [bend](int f) { return Offset{0, trackAt(bend, f), 1, 1, 0}; });
  girl.part("head", [=](int f) { return Offset{0, trackAt(bend, f), 1, 1, trackAt(tilt, f)}; });
  girl.part("arm_l", [=](int f) { return Offset{0, trackAt(bend, f), 1, 1, trackAt(armsUp, f)}; });
  girl.part("arm_r", [=](int f) { return Offset{0, trackAt(bend, f), 1, 1, -trackAt(armsUp, f)}; });
  girl.part("leg_l", [=](int f) {
    double b = trackAt(bend, f);
    return Offset{0, b, 1, (kLeg - b) / kLeg, trackAt(spread, f)};
  });
  girl.part("leg_r", [=](int f) {
    double b = trackAt(bend, f);
    return Offset{0, b, 1, (kLeg - b) / kLeg, -trackAt(spread, f)};
  });
  return girl.build();
}

// The dog barks twice, head thrown up and mouth open on frames 14 and 27.
kit::ClipBuilder dog(kit::PackBuilder& movie) {
  constexpr int kFrames = 36;
  const int barks[] = {14, 27};
  const std::vector<Part> parts = partsOf(movie, "dog");
  Performer dog(parts, kFrames);
  dog.idle("dog");
  Track head = {{1, 0}};
  Track hop = {{1, 0}};
  for (int b : barks) {
    head.insert(head.end(),
                {{b - 3.0, 0}, {b - 2.0, 6}, {b + 0.0, -20}, {b + 3.0, -8}, {b + 6.0, 0}});
    hop.insert(hop.end(), {{b - 2.0, 0}, {b + 0.0, -6}, {b + 3.0, 0}});
  }
  const Move whole = [hop](int f) { return Offset{0, trackAt(hop, f), 1, 1, 0}; };
  const Move nod = [head](int f) { return turn(trackAt(head, f)); };
  dog.whole(whole).part("head", nod).part("tail", [](int f) {
    double u = (f - 2) / double(kFrames - 2);
    return turn(26 * std::sin(2 * M_PI * 5 * u) * (1 - u * 0.4));
  });
  kit::ClipBuilder clip = dog.build();
  // The open mouth rides on the head while it barks; the bark's arcs fly off the snout.
  int mouth = clip.layer(), marks = clip.layer();
  const Part& headPiece = parts.back();
  for (int b : barks) {
    kit::SpanRef m = clip.span(mouth, "mc_sc1_dog_mouth", "mouth" + std::to_string(b), b - 1, b + 3,
                               headPiece.rest);
    placeEach(m, b - 1, b + 3, [&](int f, const Placement& rest) {
      return carried(motion::apply(rest, nod(f)), whole(f));
    });
    Placement w;
    w.x = 122, w.y = -112;
    kit::SpanRef arcs = clip.span(marks, "mc_sc1_woof", "woof" + std::to_string(b), b, b + 5, w);
    keyEach(arcs, b, b + 5, [b](int f) {
      double k = 0.6 + 0.12 * (f - b);
      Offset o{4.0 * (f - b), -2.0 * (f - b), k, k, -20};
      return o;
    });
  }
  return clip;
}

// The toy doll claps its hands on frames 4, 13 and 23, rocking its head.
kit::ClipBuilder doll(kit::PackBuilder& movie, const content::Sources& src) {
  constexpr int kFrames = 30;
  kit::Rig rig = sc1::addDoll(movie, src.palette);
  kit::ClipBuilder clip = rig.clip(kFrames);
  double angle = turnToMeet(sc1::kDollShoulderL, sc1::kDollHandL, -sc1::kDollHandR + 1);
  const int from[] = {1, 8, 18}, to[] = {7, 18, 28};
  for (int i = 0; i < 3; ++i) {
    clip.find("arm_l").motion(motion::clap(angle, 1), from[i], to[i]);
    clip.find("arm_r").motion(motion::clap(-angle, 1), from[i], to[i]);
    clip.find("body").motion(motion::squash(0.04, 1), from[i], to[i]);
  }
  clip.find("head").motion(motion::swing(8, 1) + motion::bounce(3, 3), 1, 28);
  return clip;
}

// The top present tumbles off the pile, lands on the floor on frame 10 and hops back up.
kit::ClipBuilder gifts() {
  constexpr int kFrames = 30;
  constexpr double kScale = 0.66, kTopX = -2, kTopY = -70, kLandX = 136;
  constexpr double kMid = 30 * kScale;  // from the present's base up to its middle
  kit::ClipBuilder clip(kFrames);
  Placement left, right, top;
  left.x = -48, left.scaleX = left.scaleY = 0.84;
  right.x = 46, right.scaleX = right.scaleY = 0.8;
  top.x = kTopX, top.y = kTopY, top.scaleX = top.scaleY = kScale;
  kit::SpanRef l = clip.part("gift", "gift_red", left);
  kit::SpanRef r = clip.part("mc_sc1_gift_teal", "gift_teal", right);
  kit::SpanRef t = clip.part("mc_sc1_gift_plum", "gift_plum", top);
  // The pile jolts as the present lands and again as it comes back.
  const Track jolt = {{1, 1}, {9, 1}, {10, 0.9}, {12, 1.03}, {14, 1}, {25, 1}, {26, 0.93}, {28, 1}};
  auto squashed = [jolt](int f) {
    double k = trackAt(jolt, f);
    return Offset{0, 0, 1 / std::sqrt(k), k, 0};
  };
  keyEach(l, 1, kFrames, squashed);
  keyEach(r, 1, kFrames, squashed);
  // The present's middle flies along an arc while it turns about that middle: a somersault
  // off the pile, then a hop back up.
  auto flight = [=](double u, double fromX, double fromY, double toX, double toY, double arc,
                    double turn) {
    double cx = fromX + (toX - fromX) * u;
    double cy = fromY - kMid + (toY - fromY) * u - 4 * arc * u * (1 - u);
    double a = turn * M_PI / 180;
    Offset o;
    o.dx = cx - kMid * std::sin(a) - kTopX;
    o.dy = cy + kMid * std::cos(a) - kTopY;
    o.rot = turn;
    return o;
  };
  auto path = [=](int f) {
    Offset o;
    if (f <= 2) return o;
    if (f <= 10) {
      double u = (f - 2) / 8.0;
      return flight(u, kTopX, kTopY, kLandX, 0, 90, 360 * (1 - (1 - u) * (1 - u)));
    }
    o.dx = kLandX - kTopX, o.dy = -kTopY;
    if (f <= 13) {
      double k = std::sin(M_PI * (f - 10) / 3.0);
      o.sx = 1 + 0.18 * k, o.sy = 1 - 0.22 * k;
    } else if (f == 15) {
      o.sx = 1.08, o.sy = 0.86;  // crouching to hop back
    } else if (f > 15 && f <= 25) {
      double u = (f - 15) / 10.0;
      return flight(u, kLandX, 0, kTopX, kTopY, 80, -24 * std::sin(M_PI * u));
    } else if (f > 25) {
      double k = std::sin(M_PI * (f - 25) / 5.0);
      o = Offset{0, 0, 1 + 0.12 * k, 1 - 0.15 * k, 0};
    }
    return o;
  };
  keyEach(t, 1, kFrames, path);
  return clip;
}

// The curtains draw open from frame 3 and close again from frame 46.
kit::ClipBuilder curtains() {
  constexpr int kFrames = 56;
  constexpr double kOpen = 0.3;
  kit::ClipBuilder clip(kFrames);
  Placement l, r;
  l.x = sc1::kCurtainL, l.y = sc1::kRodY;
  r.x = sc1::kCurtainR, r.y = sc1::kRodY;
  kit::SpanRef left = clip.part("mc_sc1_curtain_l", "curtain_l", l);
  kit::SpanRef right = clip.part("mc_sc1_curtain_r", "curtain_r", r);
  const Track width = {{2, 1},      {3, 0.86}, {11, kOpen - 0.04}, {14, kOpen},
                       {45, kOpen}, {46, 0.4}, {53, 1.02},         {55, 1}};
  const Track sway = {{2, 0}, {6, 3}, {12, -1.5}, {16, 0}, {45, 0}, {49, -2}, {54, 1}, {56, 0}};
  keyEach(left, 1, kFrames, [=](int f) {
    return Offset{0, 0, trackAt(width, f), 1, trackAt(sway, f)};
  });
  keyEach(right, 1, kFrames, [=](int f) {
    return Offset{0, 0, trackAt(width, f), 1, -trackAt(sway, f)};
  });
  return clip;
}

// The tree shakes, hardest on frame 10, and sparkles all over.
kit::ClipBuilder tree() {
  constexpr int kFrames = 28;
  kit::ClipBuilder clip(kFrames);
  kit::SpanRef body = clip.part("tree", "tree");
  const Track shake = {{1, 0},   {3, -2}, {6, 3},   {8, -4}, {10, 6},
                       {12, -4}, {14, 3}, {17, -2}, {20, 1}, {23, 0}};
  const Track stretch = {{1, 1}, {8, 1}, {10, 1.05}, {13, 1}};
  keyEach(body, 1, kFrames, [=](int f) {
    double k = trackAt(stretch, f);
    return Offset{0, 0, 1 / std::sqrt(k), k, trackAt(shake, f)};
  });
  const Point spots[] = {{-58, -110}, {46, -176}, {-26, -236}, {70, -70}, {-80, -52}, {20, -90}};
  int i = 0;
  for (Point at : spots) {
    Placement p;
    p.x = at.x, p.y = at.y;
    int first = 8 + i % 3, last = 20 + i % 4;
    kit::SpanRef s =
        clip.span(clip.layer(), "mc_sc1_sparkle", "sparkle" + std::to_string(i), first, last, p);
    const Track pop = {{double(first), 0.2},
                       {first + 2.0, 1.2},
                       {first + 5.0, 0.8},
                       {last - 3.0, 1.1},
                       {double(last), 0.1}};
    keyEach(s, first, last, [pop, i](int f) {
      double k = trackAt(pop, f);
      return Offset{0, 0, k, k, (i % 2 ? 1 : -1) * 9.0 * f};
    });
    ++i;
  }
  return clip;
}

// The bell under the garland swings as soon as it is touched, its clapper a beat behind.
kit::ClipBuilder bell(kit::PackBuilder& movie) {
  constexpr int kFrames = 22;
  Performer bell(partsOf(movie, "bell"), kFrames);
  bell.idle("bell");
  const Track body = {{2, 16}, {5, -20}, {8, 15}, {11, -11}, {14, 7}, {17, -4}, {20, 1}, {22, 0}};
  const Track clapper = {{2, 0},  {3, 16},  {6, -22}, {9, 16}, {12, -12},
                         {15, 7}, {18, -4}, {21, 1},  {22, 0}};
  bell.part("body", [body](int f) { return turn(trackAt(body, f)); });
  bell.part("clapper", [clapper](int f) { return turn(trackAt(clapper, f)); });
  return bell.build();
}

}  // namespace

void addMerrySc1(kit::PackBuilder& movie, const content::Sources& src) {
  SceneSpace s{Registration::topLeft};
  sc1::addPictures(movie, src);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc1_back", "room");
  hotspot(movie, scene, "merrych_curtain_sc1", curtains(), s.place(0, 0));
  scene.part("mc_sc1_rod", "rod", s.place(0, 0));
  hotspot(movie, scene, "merrych_bell_sc1", bell(movie),
          s.place(sc1::kBellX, sc1::kBellHookY, 1.1));
  hotspot(movie, scene, "merrych_tree_sc1", tree(), s.place(172, 604, 1.3));
  hotspot(movie, scene, "merrych_gifts_sc1", gifts(), s.place(352, 660));
  hotspot(movie, scene, "merrych_doll_sc1", doll(movie, src),
          s.place(sc1::kShelfX, sc1::kShelfY + 2));
  hotspot(movie, scene, "merrych_santa_sc1", santa(movie, src), s.place(1100, 648, 1.05));
  hotspot(movie, scene, "merrych_boy_sc1", boy(movie, src), s.place(548, 672, 1.1));
  hotspot(movie, scene, "merrych_girl_sc1", girl(movie), s.place(752, 672, 1.1));
  hotspot(movie, scene, "merrych_dog_sc1", dog(movie), s.place(888, 676, 1.1));
  arrowHint(scene, s, "scene1arrow", 548, 428);
  movie.clip("Merry_Sc1", scene, kit::Origin::joint);
}

}  // namespace hh::movies
