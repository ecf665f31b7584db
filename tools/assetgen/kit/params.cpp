/*
 * Wraps a JSON value together with the path that led to it, so that a failed read can say where it
 * happened. The typed readers go through field(), which insists that the key exists, and then test
 * the type before converting.
 */
#include "tools/assetgen/kit/params.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {

Params::Params(nlohmann::json j, std::string where) : j_(std::move(j)), where_(std::move(where)) {}

Params Params::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a syntax error yields a discarded value, which is reported with
  // the path instead.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) throw Error(path + ": is not valid JSON");
  return Params(std::move(j), path + ":");
}

void Params::fail(const std::string& key, const std::string& what) const {
  throw Error(where_ + " " + key + ": " + what);
}

const nlohmann::json& Params::field(const std::string& key) const {
  if (!j_.is_object() || !j_.contains(key)) fail(key, "missing");
  return j_.at(key);
}

Params Params::at(const std::string& key) const {
  // The first key follows the file's colon after a space, later ones after a dot: "f.json:"
  // becomes "f.json: boy", then "f.json: boy.clap". The result holds its own copy of the subtree,
  // so it may outlive this object.
  std::string sep = where_.ends_with(":") ? " " : ".";
  return Params(field(key), where_ + sep + key);
}

bool Params::has(const std::string& key) const {
  return j_.is_object() && j_.contains(key);
}

double Params::num(const std::string& key) const {
  const auto& v = field(key);
  if (!v.is_number() || !std::isfinite(v.get<double>())) fail(key, "expected a number");
  return v.get<double>();
}

int Params::integer(const std::string& key) const {
  const auto& v = field(key);
  // 3 passes but 3.0 does not, since the parser stores it as a floating-point number.
  if (!v.is_number_integer()) fail(key, "expected a whole number");
  return v.get<int>();
}

std::string Params::str(const std::string& key) const {
  const auto& v = field(key);
  if (!v.is_string()) fail(key, "expected a text");
  return v.get<std::string>();
}

Rgba Params::color(const std::string& key, const Palette& palette) const {
  // Read outside the try, so that a missing or non-text field keeps its own message.
  std::string name = str(key);
  try {
    return palette.named(name);
  } catch (const Error&) {
    fail(key, "\"" + name + "\" is not a palette colour");
  }
}

std::vector<std::string> Params::keys() const {
  std::vector<std::string> out;
  // Anything but an object gives an empty list, whereas items() throws for anything but a list.
  if (j_.is_object()) {
    for (auto it = j_.begin(); it != j_.end(); ++it) out.push_back(it.key());
  }
  return out;
}

std::vector<Params> Params::items() const {
  std::vector<Params> out;
  if (!j_.is_array()) throw Error(where_ + " expected a list");
  for (std::size_t i = 0; i < j_.size(); ++i) {
    out.emplace_back(j_[i], where_ + "[" + std::to_string(i) + "]");
  }
  return out;
}

}  // namespace hh::kit
