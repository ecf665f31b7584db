// Where things sit on the parental gate, in the gate's units: origin at its centre, the night
// backdrop 1600 x 1200 (4:3, so that at the display's full width it covers every landscape
// display and only its top and bottom are cut off), the card in its middle kept within the
// band that even a 2:1 phone shows. The card's left column holds the title, the hint and the
// question; the right column the keypad.
#pragma once

namespace hh::content::gate {

constexpr double kHalfW = 800, kHalfH = 600;          // the backdrop
constexpr double kCardHalfW = 640, kCardHalfH = 350;  // the card, outline included
constexpr double kPaperHalfW = 598, kPaperHalfH = 306;
constexpr double kLeftX = -310, kRightX = 330;  // column centres
// The keypad: three columns, four rows (1 2 3 / 4 5 6 / 7 8 9 / 0), keys kKey across.
constexpr double kKey = 124, kPitchX = 142, kPitchY = 138;
// The question box and the message under it (centres).
constexpr double kQuestionY = 84, kQuestionW = 540, kQuestionH = 130, kMessageY = 208;

}  // namespace hh::content::gate
