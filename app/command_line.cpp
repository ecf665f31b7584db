/*
 * Turns the program's arguments into one CommandLine. A single pass from left to right fills its
 * fields and stops at the first bad argument with a message in error; clashes between options are
 * judged after the pass, so the order of the options does not matter for them. A failed parse
 * returns a partly filled result, so the caller has to look at error before it uses the other
 * fields.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace hh {

// The smallest window is written out by hand here and has to change along with
// kSmallestWindowWidth and kSmallestWindowHeight. The text must end with a newline, since main
// prints the line on the settings file right after it.
const char* const kUsage =
    "usage: hollyhop [--window WxH] [--settings FILE]          on screen (fullscreen by default)\n"
    "       hollyhop --headless [options]                       headless, on a virtual clock\n"
    "  --window WxH          a centred window (at least 320x200, at most the desktop)\n"
    "  --size WxH            display size in pixels (default 1280x800)\n"
    "  --platform KIND       desktop | android | ios (default desktop)\n"
    "  --resolution WxH      the screen resolution the platform reports (default: --size)\n"
    "  --immersive WxH       android only: immersive mode is supported, with this size\n"
    "  --arch ARCH           x86_64 | arm64 | ... (default: the build's own)\n"
    "  --seed N              seed of every random choice\n"
    "  --script FILE         scenario to run ('-' for standard input)\n"
    "  --trace FILE          write the trace there ('-' for standard output)\n"
    "  --settings FILE       the settings file (TOML)\n"
    "  --version, --help\n"
    "exit status: 0 the run ended or the app quit; 2 bad arguments or settings; 3 a scenario\n"
    "step failed; 4 an asset could not be loaded\n"
    "\n"
    "On screen, Ctrl+Q quits (unless the settings say kiosk = true); every other key does\n"
    "nothing. Only one copy runs on a desktop: starting another brings it to the front.\n";

namespace {

// "WIDTHxHEIGHT"; the x may also be written X or as the sign ×.
bool parseSize(const std::string& s, int& w, int& h) {
  std::size_t x = std::string::npos, after = 0;
  for (const char* sep : {"x", "X", "\u00d7"}) {
    x = s.find(sep);
    if (x != std::string::npos) {
      // Skips the separator by its length in bytes, because × takes two in UTF-8: in 1280×800 it
      // is found at 4 and the height starts at 6.
      after = x + std::string_view(sep).size();
      break;
    }
  }
  if (x == std::string::npos) return false;
  // Accepts a side only when the whole text is a number from 1 to 16384. The test p == e refuses
  // anything left over: 1x2x3 is split at its first x, and the height 2x3 stops at the second one.
  // An empty side fails in from_chars.
  auto num = [](const char* b, const char* e, int& out) {
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && out > 0 && out <= 16384;
  };
  return num(s.data(), s.data() + x, w) && num(s.data() + after, s.data() + s.size(), h);
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  HeadlessConfig& c = cl.config;
  bool headlessOnly = false, immersiveGiven = false;
  std::string headlessOption;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the current option's value and moves the loop's own index past
    // it, so it is not read again as an option. It is taken whatever it looks like: after --trace,
    // the word --seed would be a file name.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        cl.error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto size = [&](int& w, int& h) {
      std::string v;
      if (!value(v)) return false;
      if (!parseSize(v, w, h)) {
        cl.error = a + " expects WIDTHxHEIGHT in pixels, not '" + v + "'";
        return false;
      }
      return true;
    };
    // Notes the option instead of refusing it at once, since --headless may still follow. With
    // several such options the message names the last one.
    auto onlyHeadless = [&] {
      headlessOnly = true;
      headlessOption = a;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--window") {
      if (!size(cl.windowWidth, cl.windowHeight)) return cl;
      if (cl.windowWidth < kSmallestWindowWidth || cl.windowHeight < kSmallestWindowHeight) {
        // The call to size has moved i on, so argv[i] is now the size as it was typed.
        cl.error = "--window " + std::string(argv[i]) + " is too small: the smallest window is " +
                   std::to_string(kSmallestWindowWidth) + "x" +
                   std::to_string(kSmallestWindowHeight);
        return cl;
      }
    } else if (a == "--settings") {
      if (!value(cl.settings)) return cl;
    } else if (a == "--size") {
      onlyHeadless();
      if (!size(c.width, c.height)) return cl;
    } else if (a == "--resolution") {
      onlyHeadless();
      if (!size(c.resolutionX, c.resolutionY)) return cl;
    } else if (a == "--immersive") {
      onlyHeadless();
      // Judged after the loop, because --platform android may come later on the line.
      immersiveGiven = true;
      if (!size(c.immersiveWidth, c.immersiveHeight)) return cl;
      c.immersive = true;
    } else if (a == "--platform") {
      onlyHeadless();
      if (!value(v)) return cl;
      if (v == "desktop")
        c.platform = PlatformKind::other;
      else if (v == "android")
        c.platform = PlatformKind::android;
      else if (v == "ios")
        c.platform = PlatformKind::ios;
      else {
        cl.error = "--platform expects desktop, android or ios, not '" + v + "'";
        return cl;
      }
    } else if (a == "--arch") {
      onlyHeadless();
      if (!value(c.arch)) return cl;
      if (c.arch.empty()) {
        cl.error = "--arch needs a name such as x86_64 or arm64";
        return cl;
      }
    } else if (a == "--seed") {
      onlyHeadless();
      if (!value(v)) return cl;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), c.seed);
      // The first test catches text without a number and a number too large for the seed; the
      // second catches leftovers, as in 12abc.
      if (ec != std::errc() || p != v.data() + v.size()) {
        cl.error = "--seed expects a whole number, not '" + v + "'";
        return cl;
      }
      cl.seedGiven = true;
    } else if (a == "--script") {
      onlyHeadless();
      if (!value(c.script)) return cl;
    } else if (a == "--trace") {
      onlyHeadless();
      if (!value(c.trace)) return cl;
    } else {
      cl.error = "unknown option '" + a + "' (see --help)";
      return cl;
    }
  }
  // Help and version are let through, so --size 800x600 --help still prints the help.
  if (headlessOnly && !cl.headless && !cl.help && !cl.version) {
    cl.error = headlessOption + " is an option of --headless";
  } else if (immersiveGiven && c.platform != PlatformKind::android) {
    cl.error = "--immersive applies to --platform android only";
  } else if (cl.headless && cl.windowWidth) {
    // The width serves as the mark that --window was given: it starts at 0, and parseSize accepts
    // no side below 1.
    cl.error = "--window is an option of the on-screen app, not of --headless";
  }
  return cl;
}

}  // namespace hh
