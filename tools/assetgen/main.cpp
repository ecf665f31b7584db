// assetgen: turns the content sources into the asset packs, and draws contact sheets of them.
//
//   assetgen --out DIR [--assets DIR] [--font FILE] [--sounds LIST]
//                                                       DIR/library.hhp and DIR/<movie>.hhm, with
//                                                       the rendered sound files LIST names
//   assetgen --sheets DIR [--assets DIR] [--font FILE]  contact sheets (PNG) of every symbol
//                                                       and of the verb library at work
//   assetgen --icons DIR [--assets DIR] [--font FILE]  the app's icons, DIR/hicolor/...
//   assetgen --sheets DIR --closeup NAME [--frames 1,15,27]
//                                                       one symbol (library or scene movie) drawn
//                                                       large, at the frames given
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/assetgen/generate.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/params.h"
#include "tools/assetgen/movies/verb_samples.h"
#include "tools/assetgen/sheets/contact_sheet.h"
#include "tools/assetgen/sounds.h"

#ifndef HH_ASSETS_SOURCE_DIR
#define HH_ASSETS_SOURCE_DIR "assets"
#endif

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: assetgen [--out DIR] [--sheets DIR [--closeup NAME]] [--icons DIR] "
               "[--assets DIR] [--font FILE] [--sounds LIST]\n");
  return 2;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Written beside and renamed, so a reader never sees half a pack.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> frames;
  std::string out, sheets, icons, closeup, sounds, assets = HH_ASSETS_SOURCE_DIR,
                                                   font = hh::kDefaultFontPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    std::string v = argv[++i];
    if (a == "--out") {
      out = v;
    } else if (a == "--sheets") {
      sheets = v;
    } else if (a == "--icons") {
      icons = v;
    } else if (a == "--closeup") {
      closeup = v;
    } else if (a == "--frames") {
      std::stringstream list(v);
      for (std::string f; std::getline(list, f, ',');) {
        try {
          frames.push_back(std::stoi(f));
        } catch (const std::exception&) {
          return usage();
        }
      }
    } else if (a == "--assets") {
      assets = v;
    } else if (a == "--sounds") {
      sounds = v;
    } else if (a == "--font") {
      font = v;
    } else {
      return usage();
    }
  }
  if (out.empty() && sheets.empty() && icons.empty()) return usage();

  try {
    hh::kit::PackBuilder pb;
    hh::generate(pb, assets, font);
    if (!sounds.empty()) hh::addSounds(pb, sounds, assets);
    if (!out.empty()) {
      std::filesystem::create_directories(out);
      for (const auto& [name, bytes] : hh::encodeAll(pb)) {
        if (!writeFile(std::filesystem::path(out) / name, bytes)) {
          std::fprintf(stderr, "assetgen: cannot write %s/%s\n", out.c_str(), name.c_str());
          return 1;
        }
      }
    }
    if (!icons.empty()) hh::writeIcons(pb, icons, "appIcon", "hollyhop");
    if (!sheets.empty()) {
      std::filesystem::create_directories(sheets);
      std::vector<hh::SheetRow> verbs;
      // The verbs at work, on a movie of their own that no pack is written from.
      const hh::kit::Palette pal =
          hh::kit::paletteFromJson(hh::kit::Params::load(assets + "/palette.json").json());
      for (const auto& sample : hh::movies::addVerbSamples(pb, pal)) {
        verbs.push_back({sample.clip, sample.call, sample.frames});
      }
      auto files = closeup.empty() ? hh::writeSheets(pb, sheets, verbs)
                                   : hh::writeCloseup(pb, sheets, closeup, frames);
      for (const std::string& file : files) {
        std::printf("%s\n", file.c_str());
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
