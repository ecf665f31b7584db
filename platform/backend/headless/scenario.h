// The scenario language of headless runs: one step per line, `#` comments.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hh {

// The longest time one step may take (a wait, a waitfor's timeout, a drag): one simulated week.
inline constexpr double kLongestStepSeconds = 7 * 24 * 3600;

struct Step {
  enum Kind { wait, waitfor, tap, tapxy, drag, deactivate, activate, screenshot, quit } kind = wait;
  int line = 0;        // 1-based line in the script
  std::string source;  // the line as written, for messages
  double seconds = 0;  // wait: how long; drag: its duration; waitfor: the timeout
  std::vector<std::pair<std::string, std::string>> match;  // waitfor: KEY=VALUE pairs
  std::string name;  // tap: the instance name or dotted path; screenshot: the file
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Scenario {
  std::vector<Step> steps;
  std::string error;  // non-empty: the script is malformed (names the line)
};

// Splits a line into words; "double quotes" keep spaces inside a word (KEY="a b").
std::vector<std::string> splitWords(const std::string& line);
// A UTF-8 byte-order mark at the start is skipped.
Scenario parseScenario(const std::string& text, const std::string& scriptName);

// Scenario text as a message may show it: control characters and bytes that are not UTF-8 as
// \xNN escapes, and cut after `longest` characters with "...".
std::string quoteInput(const std::string& text, std::size_t longest = 80);

}  // namespace hh
