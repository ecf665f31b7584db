// Reading one JSON object of a scene file key by key, with messages that say where: every
// getter throws SceneFileError "<where>: <key>: <why>", and done() rejects keys nobody read
// (a misspelt key is a fault, not a silent default). Keys starting with "_" are comments.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace hh::scene_json {

using Json = nlohmann::json;

class Fields {
 public:
  // Throws unless `obj` is an object.
  Fields(const Json& obj, std::string where);

  const std::string& where() const { return where_; }
  bool has(const std::string& key) const { return obj_.contains(key); }
  // The value as it stands; marks the key read. Throws when it is missing.
  const Json& raw(const std::string& key);

  std::string text(const std::string& key);
  std::string text(const std::string& key, const std::string& fallback);
  int whole(const std::string& key, int min);
  int whole(const std::string& key, int min, int fallback);
  double number(const std::string& key);
  bool flag(const std::string& key, bool fallback);
  // A list of whole numbers from 1 (a single number is a list of one).
  std::vector<int> frames(const std::string& key);
  // A path or a list of paths.
  std::vector<std::string> paths(const std::string& key);
  // A choice among names; the message lists them.
  std::string choice(const std::string& key, const std::vector<std::string>& names,
                     const std::string& fallback);

  [[noreturn]] void fail(const std::string& key, const std::string& why) const;
  // Throws naming the first key that was never read.
  void done() const;

 private:
  const Json& obj_;
  std::string where_;
  std::set<std::string> read_;
};

// Throws naming `where` when `value` is not a whole number from `min`.
int wholeValue(const Json& value, int min, const std::string& where);

}  // namespace hh::scene_json
