#include "app/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/services/address_opener.h"
#include "platform/services/file_output.h"
#include "platform/services/text_input.h"

namespace hh {
namespace {

bool isWebAddress(const std::string& s) {
  auto lower = s.substr(0, 8);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return isOpenableAddress(s) &&
         (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0);
}

bool isMailAddress(const std::string& s) {
  return isPlainMailAddress(s);
}

bool isAnalyticsKey(const std::string& s) {
  if (s.size() != 20) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

struct Key {
  const char* name;
  const char* form;
  bool (*valid)(const std::string&);
  std::string Settings::*field;
};

const Key kTextKeys[] = {
    {"analytics_key", "20 upper-case letters and digits", isAnalyticsKey, &Settings::analytics_key},
    {"social_page", "an http:// or https:// address", isWebAddress, &Settings::social_page},
    {"support_email", "an e-mail address such as name@example.org", isMailAddress,
     &Settings::support_email},
    {"analytics_log", "a file path", [](const std::string& s) { return !s.empty(); },
     &Settings::analytics_log},
};

std::string fail(const std::string& file, const std::string& key, const std::string& what) {
  return "settings " + file + ": " + key + ": " + what;
}

}  // namespace

SettingsResult parseSettings(const std::string& text, const std::string& file) {
  SettingsResult r;
  r.file = file;
  toml::table table;
  try {
    table = toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    std::ostringstream msg;
    msg << "settings " << file << ":" << e.source().begin.line
        << ": not valid TOML: " << e.description();
    r.error = msg.str();
    return r;
  }
  for (auto&& [k, node] : table) {
    std::string key(k.str());
    bool known = false;
    for (const Key& spec : kTextKeys) {
      if (key != spec.name) continue;
      known = true;
      auto value = node.value<std::string>();
      if (!node.is_string() || !value || !spec.valid(*value)) {
        r.error = fail(file, key, std::string("expected ") + spec.form);
        return r;
      }
      r.settings.*spec.field = *value;
    }
    if (key == "audio_latency_ms") {
      known = true;
      auto ms = node.value<double>();
      // Written so that NaN fails it too.
      if (!(node.is_integer() || node.is_floating_point()) || !ms || !(*ms >= 0 && *ms <= 1000)) {
        r.error = fail(file, key, "expected a number of milliseconds from 0 to 1000");
        return r;
      }
      r.settings.audio_latency_ms = *ms;
    }
    if (!known) {
      r.error = fail(file, key,
                     "unknown setting (known: analytics_key, social_page, support_email, "
                     "analytics_log, audio_latency_ms)");
      return r;
    }
  }
  return r;
}

std::string userSettingsPath() {
  // A relative XDG_CONFIG_HOME is to be ignored; without HOME the account's home folder serves.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && x[0] == '/')
    return std::string(x) + "/hollyhop/settings.toml";
  std::string home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else {
    std::vector<char> buf(16384);
    passwd entry{}, *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
      home = found->pw_dir;
  }
  return home.empty() ? "" : home + "/.config/hollyhop/settings.toml";
}

SettingsResult loadSettings(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    file = userSettingsPath();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return SettingsResult{};  // defaults
  }
  std::string text, why;
  if (!readTextInput(file, text, why)) {
    SettingsResult r;
    r.file = file;
    r.error = "settings " + file + ": cannot be read: " + why;
    return r;
  }
  return parseSettings(text, file);
}

std::string checkSettingsFiles(const SettingsResult& r) {
  const std::string& log = r.settings.analytics_log;
  if (log.empty()) return "";
  OutputFile file;
  std::string why;
  if (file.open(log, true, why)) return "";
  return fail(r.file.empty() ? "(defaults)" : r.file, "analytics_log",
              "cannot write " + log + ": " + why);
}

}  // namespace hh
