#include "tools/assetgen/movies/twelve_days/overlays.h"

#include <string>

namespace hh::movies::tdoc {
namespace {

// Each symbol's drawn height for a given drawn width.
double heightAt(const kit::PackBuilder& movie, const std::string& symbol, double width) {
  const Rect b = drawnBoundsOn(movie, symbol, 1);
  return b.w > 0 ? b.h * width / b.w : 0;
}

std::vector<Standing> ladies(double W, double H) {
  const char* symbols[] = {"scene9Girl1", "scene9Girl2", "scene9Girl3"};
  const double w = 0.15 * W;
  std::vector<Standing> out;
  for (int i = 0; i < 9; ++i) {
    Point at = i < 5 ? Point{0.15 * W + i * w, 0.2 * H} : Point{0.22 * W + (i - 5) * w, 0.45 * H};
    out.push_back({symbols[i % 3], at, w});
  }
  return out;
}

std::vector<Standing> lords(const kit::PackBuilder& movie, double W, double H) {
  const char* symbols[] = {"Men1", "Men2", "Men3"};
  const double w = 0.15 * W, h = heightAt(movie, "Men1", w);
  std::vector<Standing> out;
  for (int i = 0; i < 10; ++i) {
    // The front row stands before the second to the fifth of the back row.
    Point at =
        i < 6 ? Point{0.05 * W + i * w, 0.52 * H - h / 2} : Point{0.05 * W + (i - 5) * w, 0.63 * H};
    out.push_back({symbols[i % 3], at, w});
  }
  return out;
}

std::vector<Standing> pipers(double W, double H, bool tablet) {
  // monkey1 to monkey11 as the player orders them (monkey8 before monkey7).
  const int symbols[] = {1, 2, 3, 4, 5, 5, 2, 3, 4, 1, 3};
  const double w = 0.22 * W;
  std::vector<Standing> out;
  for (int i = 0; i < 11; ++i) {
    Point at = i < 5 ? Point{0.05 * W + i * 0.8 * w, (tablet ? 0.3 : 0.15) * H}
                     : Point{0.005 * W + (i - 5) * 0.76 * w, (tablet ? 0.6 : 0.5) * H};
    out.push_back({"scene11Monkey" + std::to_string(symbols[i]), at, w});
  }
  // The last faces the other way, beside the tenth.
  out.back().mirrored = true;
  out.back().at.x = out[9].at.x + 1.5 * w;
  return out;
}

}  // namespace

std::vector<Standing> overlaysOf(const kit::PackBuilder& movie, int day, double W, double H,
                                 bool tablet) {
  switch (day) {
    case 9:
      return ladies(W, H);
    case 10:
      return lords(movie, W, H);
    case 11:
      return pipers(W, H, tablet);
    default:
      return {};
  }
}

}  // namespace hh::movies::tdoc
