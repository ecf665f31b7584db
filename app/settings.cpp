/*
 * Finds, reads and checks the settings. loadSettings chooses the file and hands its text to
 * parseSettings, which looks up each top-level key in tables that pair a name with a member of
 * Settings, or in the branches for the latency and the cursor. The first fault ends the work with
 * a message in error, and the settings beside it may then be half filled. checkSettingsFiles comes
 * after a successful load, since it tries to open the log that the settings name.
 */
#include "app/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <cctype>
#include <cstdint>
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

// One row for a text setting: form completes the message "expected ...", valid judges the text,
// and field is the member of Settings that receives it.
struct Key {
  const char* name;
  const char* form;
  bool (*valid)(const std::string&);
  std::string Settings::*field;
};

// A new text setting needs just a member in Settings and a row here: parseSettings and
// settingsKeys both walk this table.
const Key kTextKeys[] = {
    {"analytics_key", "20 upper-case letters and digits", isAnalyticsKey, &Settings::analytics_key},
    {"social_page", "an http:// or https:// address", isWebAddress, &Settings::social_page},
    {"support_email", "an e-mail address such as name@example.org", isMailAddress,
     &Settings::support_email},
    {"analytics_log", "a file path", [](const std::string& s) { return !s.empty(); },
     &Settings::analytics_log},
};

// Whole numbers from 0 to 100.
struct PercentKey {
  const char* name;
  int Settings::*field;
};

const PercentKey kPercentKeys[] = {
    {"music_volume", &Settings::music_volume},
    {"effects_volume", &Settings::effects_volume},
};

struct SwitchKey {
  const char* name;
  bool Settings::*field;
};

const SwitchKey kSwitchKeys[] = {
    {"kiosk", &Settings::kiosk},
};

struct CursorWord {
  const char* word;
  CursorChoice choice;
};

const CursorWord kCursorWords[] = {
    {"large", CursorChoice::large},
    {"system", CursorChoice::system},
};

// Reads one of the grown-ups' controls (volumes, kiosk, cursor) into `s`. Returns false when
// `key` is none of them; `what` is set when its value has the wrong form.
bool readControl(const std::string& key, const toml::node& node, Settings& s, std::string& what) {
  for (const PercentKey& k : kPercentKeys) {
    if (key != k.name) continue;
    // value_exact does not convert, so 50 is accepted but 50.0 and "50" are refused.
    auto v = node.value_exact<std::int64_t>();
    if (!v || *v < 0 || *v > 100)
      what = "expected a whole number from 0 to 100";
    else
      s.*k.field = static_cast<int>(*v);
    // True even for a refused value: the result says whether the key is known, and what says
    // whether its value was fit.
    return true;
  }
  for (const SwitchKey& k : kSwitchKeys) {
    if (key != k.name) continue;
    auto v = node.value_exact<bool>();
    if (!v)
      what = "expected true or false";
    else
      s.*k.field = *v;
    return true;
  }
  if (key == "cursor") {
    auto v = node.value_exact<std::string>();
    for (const CursorWord& w : kCursorWords) {
      if (v && *v == w.word) {
        s.cursor = w.choice;
        return true;
      }
    }
    // Reached both when the value is not text and when the word is not in the table; the
    // comparison minds upper and lower case.
    what = "expected \"large\" or \"system\"";
    return true;
  }
  return false;
}

// Gives every fault of a key the same shape, such as "settings my.toml: kiosk: expected true or
// false".
std::string fail(const std::string& file, const std::string& key, const std::string& what) {
  return "settings " + file + ": " + key + ": " + what;
}

}  // namespace

SettingsResult parseSettings(const std::string& text, const std::string& file) {
  SettingsResult r;
  r.file = file;
  toml::table table;
  try {
    // A key given twice already fails here, as TOML forbids it, so the loop below meets each key
    // once.
    table = toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    std::ostringstream msg;
    msg << "settings " << file << ":" << e.source().begin.line
        << ": not valid TOML: " << e.description();
    r.error = msg.str();
    return r;
  }
  // The table is sorted by key, not in the order of the file: with faults in both music_volume and
  // kiosk, the one in kiosk is reported. A section such as [audio] counts as a key here and ends
  // as an unknown setting.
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
      // Whole numbers and decimals both serve, so 20 and 20.5 are accepted; the type test below
      // keeps out everything else.
      auto ms = node.value<double>();
      // Written so that NaN fails it too.
      if (!(node.is_integer() || node.is_floating_point()) || !ms || !(*ms >= 0 && *ms <= 1000)) {
        r.error = fail(file, key, "expected a number of milliseconds from 0 to 1000");
        return r;
      }
      r.settings.audio_latency_ms = *ms;
    }
    if (!known) {
      std::string what;
      known = readControl(key, node, r.settings, what);
      // Looked at before known, so that a wrong value is reported as such with the form it should
      // have.
      if (!what.empty()) {
        r.error = fail(file, key, what);
        return r;
      }
    }
    if (!known) {
      std::string names;
      for (const std::string& name : settingsKeys()) names += (names.empty() ? "" : ", ") + name;
      r.error = fail(file, key, "unknown setting (known: " + names + ")");
      return r;
    }
  }
  return r;
}

// Built on the first call and kept, so the reference stays valid. The latency and the cursor have
// no table row and are added by hand; another key handled outside the tables must be added here
// too, or the message on unknown settings would not list it.
const std::vector<std::string>& settingsKeys() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Key& k : kTextKeys) v.push_back(k.name);
    v.push_back("audio_latency_ms");
    for (const PercentKey& k : kPercentKeys) v.push_back(k.name);
    for (const SwitchKey& k : kSwitchKeys) v.push_back(k.name);
    v.push_back("cursor");
    return v;
  }();
  return names;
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
    // A result of 0 with found still null means that the user has no account entry. The entry's
    // strings lie in buf, so the folder is copied into home before buf goes away.
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
      home = found->pw_dir;
  }
  return home.empty() ? "" : home + "/.config/hollyhop/settings.toml";
}

// A file named by the caller must be readable, while a missing one in the user's config folder
// just means the defaults. In that case the result's file stays empty.
SettingsResult loadSettings(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    file = userSettingsPath();
    std::error_code ec;
    // With ec given, exists reports a failure by returning false instead of throwing.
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

// Tries the log at start by really opening it, so that a bad path stops the app with a message
// before anything runs. Without a log there is nothing to try.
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
