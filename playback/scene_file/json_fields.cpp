/*
 * Typed access to one JSON object, with errors that carry the place and the key. The getters fetch
 * through raw(), which records the key as read, and done() compares that record with the object,
 * so it must be called after the last getter. The getters with a fallback use it only when the key
 * is absent: a present value of the wrong type, null included, still throws.
 */
#include "playback/scene_file/json_fields.h"

#include <cmath>

#include "playback/scene_file/scene_data.h"

namespace hh::scene_json {

// Keeps a reference to `obj`, not a copy, so the JSON must outlive this reader.
Fields::Fields(const Json& obj, std::string where) : obj_(obj), where_(std::move(where)) {
  if (!obj_.is_object()) throw SceneFileError(where_ + ": must be an object");
}

void Fields::fail(const std::string& key, const std::string& why) const {
  throw SceneFileError(where_ + ": " + key + ": " + why);
}

// The only place that marks a key as read. has() does not, so a key merely tested for is still
// rejected by done().
const Json& Fields::raw(const std::string& key) {
  if (!obj_.contains(key)) fail(key, "missing");
  read_.insert(key);
  return obj_.at(key);
}

std::string Fields::text(const std::string& key) {
  const Json& v = raw(key);
  if (!v.is_string() || v.get<std::string>().empty()) fail(key, "must be a name");
  return v.get<std::string>();
}

std::string Fields::text(const std::string& key, const std::string& fallback) {
  return has(key) ? text(key) : fallback;
}

// The type is tested first, so get() never meets a non-number. 5.0 is refused because the library
// stores it as a float, and the upper bound keeps the value within an int.
int wholeValue(const Json& value, int min, const std::string& where) {
  if (!value.is_number_integer() || value.get<long long>() < min ||
      value.get<long long>() > 1'000'000)
    throw SceneFileError(where + ": must be a whole number from " + std::to_string(min));
  return value.get<int>();
}

int Fields::whole(const std::string& key, int min) {
  return wholeValue(raw(key), min, where_ + ": " + key);
}

int Fields::whole(const std::string& key, int min, int fallback) {
  return has(key) ? whole(key, min) : fallback;
}

// Whole numbers are accepted too and converted, so 3 reads as 3.0.
double Fields::number(const std::string& key) {
  const Json& v = raw(key);
  if (!v.is_number() || !std::isfinite(v.get<double>())) fail(key, "must be a number");
  return v.get<double>();
}

bool Fields::flag(const std::string& key, bool fallback) {
  if (!has(key)) return fallback;
  const Json& v = raw(key);
  if (!v.is_boolean()) fail(key, "must be true or false");
  return v.get<bool>();
}

// 7 reads as {7}, and [9, 4, 9] stays as written: nothing is sorted or merged, and an empty list
// is allowed.
std::vector<int> Fields::frames(const std::string& key) {
  const Json& v = raw(key);
  std::vector<int> out;
  // Tests for any number, so that a lone 2.5 gets wholeValue's message instead of the list one.
  if (v.is_number()) {
    out.push_back(wholeValue(v, 1, where_ + ": " + key));
    return out;
  }
  if (!v.is_array()) fail(key, "must be a list of whole numbers from 1");
  for (const Json& f : v) {
    if (!f.is_number_integer() || f.get<long long>() < 1 || f.get<long long>() > 1'000'000)
      fail(key, "must be a list of whole numbers from 1");
    out.push_back(f.get<int>());
  }
  return out;
}

std::vector<std::string> Fields::paths(const std::string& key) {
  const Json& v = raw(key);
  std::vector<std::string> out;
  auto one = [&](const Json& p) {
    if (!p.is_string() || p.get<std::string>().empty())
      fail(key, "must be a path or a list of paths");
    out.push_back(p.get<std::string>());
  };
  if (v.is_array()) {
    for (const Json& p : v) one(p);
  } else {
    one(v);
  }
  return out;
}

// The fallback is returned without being checked against `names`. A value that is not a string
// falls through to the same error as an unknown name, and since fail() never returns, no return
// follows it.
std::string Fields::choice(const std::string& key, const std::vector<std::string>& names,
                           const std::string& fallback) {
  if (!has(key)) return fallback;
  const Json& v = raw(key);
  if (v.is_string()) {
    for (const std::string& n : names)
      if (v.get<std::string>() == n) return n;
  }
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + ("\"" + n + "\"");
  fail(key, "must be one of " + list);
}

// Stops at the first unread key, in the object's own iteration order.
void Fields::done() const {
  for (const auto& [key, value] : obj_.items()) {
    if (key.starts_with("_") || read_.contains(key)) continue;
    throw SceneFileError(where_ + ": " + key + ": unknown key");
  }
}

}  // namespace hh::scene_json
