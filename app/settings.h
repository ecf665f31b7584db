// The app's settings: a TOML file given on the command line, else the one in the user's
// config folder, else the built-in defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hh {

enum class CursorChoice { large, system };

struct Settings {
  // The analytics service key: 20 upper-case letters and digits. Empty: no key configured.
  std::string analytics_key;
  // The maker's page on a social network (an http or https address).
  std::string social_page = "https://www.facebook.com/hollyhopapp";
  // Where the support e-mail goes.
  std::string support_email = "support@hollyhop.app";
  // When set, analytics events are also appended to this JSON Lines file.
  std::string analytics_log;
  // Output latency (ms) the audio clock subtracts on top of what the audio device reports.
  double audio_latency_ms = 0;
  // Loudness of the recordings and the menu music, from 0 (silent) to 100 (as recorded).
  int music_volume = 100;
  // Loudness of the effect sounds, from 0 to 100.
  int effects_volume = 100;
  // A kiosk: Ctrl+Q and closing the window do nothing; only a signal or the end of the
  // session stops the app.
  bool kiosk = false;
  // The pointer over the window: our own large one (hidden after a touch, back on a mouse
  // move) or the desktop's own.
  CursorChoice cursor = CursorChoice::large;
};

struct SettingsResult {
  Settings settings;
  std::string file;   // the file read ("" when the defaults were used)
  std::string error;  // non-empty: start-up stops with this message
};

// Parses TOML text; `file` names it in messages.
SettingsResult parseSettings(const std::string& text, const std::string& file);
// Reads `path`, or (when empty) the user's config file if there is one, else the defaults. A
// file that is a folder or larger than 1 MiB is refused.
SettingsResult loadSettings(const std::string& path);
// Whether the files the settings name can be used (the analytics log, opened for appending and
// made when missing): "" when they can, else a message naming the settings file, the key, the
// file and the cause.
std::string checkSettingsFiles(const SettingsResult& settings);
// Every key a settings file may hold, in the order the documentation lists them.
const std::vector<std::string>& settingsKeys();
// $XDG_CONFIG_HOME/hollyhop/settings.toml, else ~/.config/hollyhop/settings.toml ($HOME, else
// the home folder of the user's account); "" when there is no home folder at all.
std::string userSettingsPath();

}  // namespace hh
