#include "tools/assetgen/movies/twelve_days/overlays.h"

#include <string>

#include "tools/assetgen/kit/error.h"

namespace hh::movies::tdoc {
namespace {

// Each symbol's drawn height for a given drawn width.
double heightAt(const kit::PackBuilder& movie, const std::string& symbol, double width) {
  const Rect b = drawnBoundsOn(movie, symbol, 1);
  return b.w > 0 ? b.h * width / b.w : 0;
}

// The `count` characters of the start hook `hook` of scene `day`, each sized to the hook's
// `width` of the display width, its symbols taken in turn; all standing at the origin yet.
std::vector<Standing> cast(const DayData& data, int day, const char* hook, int count, double W) {
  const HookRef& ref = data.startHook(day, hook);
  const nlohmann::json& symbols = ref.args.at("symbols");
  if (!symbols.is_array() || symbols.empty())
    throw kit::Error(ref.where + ": symbols must be a list of symbols");
  const double w = ref.number("width") * W;
  std::vector<Standing> out;
  for (int i = 0; i < count; ++i)
    out.push_back({symbols[std::size_t(i) % symbols.size()].get<std::string>(), {0, 0}, w});
  return out;
}

std::vector<Standing> ladies(const DayData& data, double W, double H) {
  std::vector<Standing> out = cast(data, 9, "ladies", 9, W);
  for (int i = 0; i < 9; ++i) {
    const double w = out[i].width;
    out[i].at = i < 5 ? Point{0.15 * W + i * w, 0.2 * H} : Point{0.22 * W + (i - 5) * w, 0.45 * H};
  }
  return out;
}

std::vector<Standing> lords(const kit::PackBuilder& movie, const DayData& data, double W,
                            double H) {
  std::vector<Standing> out = cast(data, 10, "lords", 10, W);
  const double h = heightAt(movie, out[0].symbol, out[0].width);
  for (int i = 0; i < 10; ++i) {
    const double w = out[i].width;
    // The front row stands before the second to the fifth of the back row.
    out[i].at =
        i < 6 ? Point{0.05 * W + i * w, 0.52 * H - h / 2} : Point{0.05 * W + (i - 5) * w, 0.63 * H};
  }
  return out;
}

std::vector<Standing> pipers(const DayData& data, double W, double H, bool tablet) {
  std::vector<Standing> out = cast(data, 11, "pipers", 11, W);
  for (int i = 0; i < 11; ++i) {
    const double w = out[i].width;
    out[i].at = i < 5 ? Point{0.05 * W + i * 0.8 * w, (tablet ? 0.3 : 0.15) * H}
                      : Point{0.005 * W + (i - 5) * 0.76 * w, (tablet ? 0.6 : 0.5) * H};
  }
  // The last faces the other way, beside the tenth.
  out.back().mirrored = true;
  out.back().at.x = out[9].at.x + 1.5 * out.back().width;
  return out;
}

}  // namespace

std::vector<Standing> overlaysOf(const kit::PackBuilder& movie, const DayData& data, int day,
                                 double W, double H, bool tablet) {
  switch (day) {
    case 9:
      return ladies(data, W, H);
    case 10:
      return lords(movie, data, W, H);
    case 11:
      return pipers(data, W, H, tablet);
    default:
      return {};
  }
}

}  // namespace hh::movies::tdoc
