// Read-only access to a content source file (JSON) that names what is missing or malformed,
// with the path into the file: "assets/characters.json: boy.clap.angle: expected a number".
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/assetgen/kit/palette.h"

namespace hh::kit {

class Params {
 public:
  Params(nlohmann::json j, std::string where);
  // Reads and parses a file; throws kit::Error when it cannot.
  static Params load(const std::string& path);

  Params at(const std::string& key) const;
  bool has(const std::string& key) const;
  double num(const std::string& key) const;
  int integer(const std::string& key) const;
  std::string str(const std::string& key) const;
  // A palette colour named by a text field.
  Rgba color(const std::string& key, const Palette& palette) const;
  // Object keys in sorted order, array elements in order.
  std::vector<std::string> keys() const;
  std::vector<Params> items() const;

  const nlohmann::json& json() const { return j_; }
  const std::string& where() const { return where_; }

 private:
  [[noreturn]] void fail(const std::string& key, const std::string& what) const;
  const nlohmann::json& field(const std::string& key) const;

  nlohmann::json j_;
  std::string where_;
};

}  // namespace hh::kit
