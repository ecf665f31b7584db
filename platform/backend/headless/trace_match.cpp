/*
 * Checks the pairs in order against the event's own top-level fields and stops at the first that
 * is absent or differs; an empty list matches.
 */
#include "platform/backend/headless/trace_match.h"

#include <charconv>

namespace hh {
namespace {

bool valueMatches(const trace::Json& v, const std::string& want) {
  if (v.is_string()) return v.get<std::string>() == want;
  if (v.is_number()) {
    double w = 0;
    // The text must parse to its end, so "3x" does not match 3.
    auto [p, ec] = std::from_chars(want.data(), want.data() + want.size(), w);
    return ec == std::errc() && p == want.data() + want.size() && v.get<double>() == w;
  }
  if (v.is_boolean()) return want == (v.get<bool>() ? "true" : "false");
  if (v.is_null()) return want == "null";
  // Arrays and objects compare as serialized text, spacing included.
  return v.dump() == want;
}

}  // namespace

bool traceMatches(const trace::Json& event,
                  const std::vector<std::pair<std::string, std::string>>& match) {
  for (const auto& [key, want] : match) {
    auto it = event.find(key);
    if (it == event.end() || !valueMatches(*it, want)) return false;
  }
  return true;
}

}  // namespace hh
