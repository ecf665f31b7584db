/*
 * Turns scenario text into steps, or into one error that names the script and line. parseScenario
 * takes the text line by line, cuts each line with splitWords, looks the first word up in kSteps
 * for its kind and argument count, and then fills the fields that kind uses. The first malformed
 * line ends the parse, and steps read before it stay in the result, so callers have to check
 * `error` before using `steps`. Input repeated in a message goes through quoteInput.
 */
#include "platform/backend/headless/scenario.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace hh {
namespace {

// The whole word has to be the number: "1.5s", "+1" and an empty word fail. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away.
bool number(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && std::isfinite(out);
}

// Seconds for a step: a number from 0 to one week. "" when it is one, else what is wrong.
std::string stepSeconds(const std::string& word, double& out) {
  if (!number(word, out) || out < 0)
    return "needs a number of seconds, not '" + quoteInput(word) + "'";
  if (out > kLongestStepSeconds)
    return "cannot take longer than one week (" +
           std::to_string(static_cast<long>(kLongestStepSeconds)) + " s), not " + quoteInput(word) +
           " s";
  return "";
}

// The length of the UTF-8 sequence starting at text[i] (0: not a valid one).
std::size_t utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t n = c < 0x80             ? 1
                  : (c & 0xe0) == 0xc0 ? 2
                  : (c & 0xf0) == 0xe0 ? 3
                  : (c & 0xf8) == 0xf0 ? 4
                                       : 0;
  // Lead bytes 0xc0 and 0xc1 could only begin overlong forms of ASCII. The size test also keeps
  // the loop below from reading past a sequence cut off by the end of the text.
  if (n == 0 || (n == 2 && c < 0xc2) || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  // After 0xe0 a second byte under 0xa0 is an overlong form; after 0xed one from 0xa0 up encodes a
  // surrogate, U+D800 to U+DFFF.
  if (n == 3 && ((c == 0xe0 && byte(i + 1) < 0xa0) || (c == 0xed && byte(i + 1) >= 0xa0))) return 0;
  // The same for four bytes: 0xf0 needs at least 0x90 next, and anything above 0xf4 0x8f lies past
  // U+10FFFF.
  if (n == 4 &&
      ((c == 0xf0 && byte(i + 1) < 0x90) || c > 0xf4 || (c == 0xf4 && byte(i + 1) >= 0x90)))
    return 0;
  return n;
}

struct Shape {
  const char* word;
  Step::Kind kind;
  int minArgs, maxArgs;  // -1: any
  const char* usage;
};

const Shape kSteps[] = {
    {"wait", Step::wait, 1, 1, "wait SECONDS"},
    {"waitfor", Step::waitfor, 1, -1, "waitfor KEY=VALUE ... [timeout=SECONDS]"},
    {"tap", Step::tap, 1, 1, "tap NAME"},
    {"tapxy", Step::tapxy, 2, 2, "tapxy X Y"},
    {"drag", Step::drag, 5, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"deactivate", Step::deactivate, 0, 0, "deactivate"},
    {"activate", Step::activate, 0, 0, "activate"},
    {"screenshot", Step::screenshot, 1, -1, "screenshot FILE"},
    {"quit", Step::quit, 0, 0, "quit"},
};

}  // namespace

// `longest` counts characters, not bytes: an escape such as \x0a and a multi-byte sequence each
// count as one. The dots appear only when input is left over, so text of exactly `longest`
// characters comes back whole.
std::string quoteInput(const std::string& text, std::size_t longest) {
  std::string out;
  std::size_t shown = 0, i = 0;
  while (i < text.size()) {
    if (shown == longest) return out + "...";
    const std::size_t n = utf8Length(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (n == 0 || c < 0x20 || c == 0x7f) {
      static const char* const hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      // Steps over one byte only, so decoding picks up again at the next one: 0xe2 followed by "A"
      // gives \xe2A.
      ++i;
    } else {
      out.append(text, i, n);
      i += n;
    }
    ++shown;
  }
  return out;
}

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // A quote alone starts a word, so "" yields an empty word instead of vanishing.
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (inWord) words.push_back(cur);
      cur.clear();
      inWord = false;
    } else {
      cur += c;
      inWord = true;
    }
  }
  // Also ends a word whose closing quote is missing; it runs to the end of the line.
  if (inWord) words.push_back(cur);
  return words;
}

Scenario parseScenario(const std::string& text, const std::string& scriptName) {
  Scenario sc;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto bad = [&](const std::string& what) {
    sc.error = scriptName + ":" + std::to_string(lineNo) + ": " + what;
    return sc;
  };
  // Left in place, the mark would stick to the first word and make that step unknown.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) in.ignore(3);
  while (std::getline(in, raw)) {
    ++lineNo;
    auto first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    // At least one word results, since the line holds a non-blank character; words[0] relies on
    // that.
    auto words = splitWords(raw);
    const Shape* shape = nullptr;
    for (const Shape& s : kSteps)
      if (words[0] == s.word) shape = &s;
    if (!shape) return bad("unknown step '" + quoteInput(words[0]) + "'");
    int args = static_cast<int>(words.size()) - 1;
    if (args < shape->minArgs || (shape->maxArgs >= 0 && args > shape->maxArgs))
      return bad(std::string("expected: ") + shape->usage);

    Step st;
    st.kind = shape->kind;
    st.line = lineNo;
    st.source = raw.substr(first);
    double v[5] = {};
    switch (st.kind) {
      case Step::wait:
        if (auto why = stepSeconds(words[1], st.seconds); !why.empty()) return bad("wait " + why);
        break;
      case Step::waitfor:
        // The timeout in seconds unless a timeout= pair replaces it.
        st.seconds = 600;
        for (size_t i = 1; i < words.size(); ++i) {
          // Splits at the first '=', so a=b=c means key "a" with value "b=c". An empty value is
          // accepted, an empty key is not.
          auto eq = words[i].find('=');
          if (eq == std::string::npos || eq == 0)
            return bad("waitfor takes KEY=VALUE pairs, not '" + quoteInput(words[i]) + "'");
          std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
          // This key is reserved for the step itself and never becomes a pair to match.
          if (key == "timeout") {
            if (auto why = stepSeconds(value, st.seconds); !why.empty())
              return bad("timeout " + why);
          } else {
            st.match.emplace_back(key, value);
          }
        }
        if (st.match.empty()) return bad("waitfor needs at least one KEY=VALUE");
        break;
      case Step::tap:
        st.name = words[1];
        break;
      case Step::tapxy:
      case Step::drag:
        for (int i = 0; i < args; ++i)
          if (!number(words[i + 1], v[i]))
            return bad("'" + quoteInput(words[i + 1]) + "' is not a number (" + shape->usage + ")");
        // tapxy fills only v[0] and v[1]; x2 and y2 then get the zeros v started with.
        st.x1 = v[0], st.y1 = v[1], st.x2 = v[2], st.y2 = v[3];
        if (st.kind == Step::drag) {
          // The loop above has shown that the fifth argument is a finite number; this adds the
          // range check and stores it.
          if (auto why = stepSeconds(words[5], st.seconds); !why.empty()) return bad("drag " + why);
        }
        break;
      case Step::screenshot: {
        // The rest of the line is the file name, so names may hold spaces.
        auto after = st.source.find_first_of(" \t");
        // Cut from the source line, not from the words, because splitWords would lose runs of
        // spaces and inner quotes.
        st.name = st.source.substr(st.source.find_first_not_of(" \t", after));
        while (!st.name.empty() && (st.name.back() == '\r' || st.name.back() == ' '))
          st.name.pop_back();
        // Drops one pair of quotes around the whole name; the size test keeps a lone quote from
        // counting as both ends.
        if (st.name.size() >= 2 && st.name.front() == '"' && st.name.back() == '"')
          st.name = st.name.substr(1, st.name.size() - 2);
        break;
      }
      default:
        break;
    }
    sc.steps.push_back(std::move(st));
  }
  return sc;
}

}  // namespace hh
