// Chunky rounded letters for the logo, "The End" and the karaoke switch: each letter is a few
// thick round-capped strokes, first as a wider band in the outline colour and then in its own
// colour, so a letter reads as one soft outlined piece, with a gloss and, if asked, snow on top.
//
// Letters are drawn in a design space 200 units high from baseline to capital top (baseline
// y = 0, up is negative y); x-height is 124 and descenders reach 70 below the baseline.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/pen.h"

namespace hh::content::screens {

struct LetterStyle {
  std::vector<Rgba> colors;    // one per letter, repeated when the word is longer
  std::vector<double> tilt;    // degrees per letter (repeated), for a bouncy line
  std::vector<double> bounce;  // baseline offsets per letter (repeated)
  double stroke = 46;          // width of a letter's strokes
  double gap = 16;             // space between letters
  bool snow = false;           // a snow cap on every letter
};

// Draws `word` with its baseline's left end at (x, y), `scale` times the design size; returns
// its advance in pen units. Throws kit::Error for a character it has no letter for.
double bubbleWord(kit::Pen& p, const std::string& word, double x, double y, double scale,
                  const LetterStyle& style);
// The advance bubbleWord would draw, without drawing.
double bubbleWidth(const std::string& word, double scale, const LetterStyle& style);

}  // namespace hh::content::screens
