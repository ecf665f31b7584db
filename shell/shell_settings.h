// The settings the shell uses, filled by the app from its settings file.
#pragma once

#include <string>

namespace hh {

struct ShellSettings {
  std::string analyticsKey;  // 20 upper-case letters and digits, or empty
  std::string socialPage;    // the maker's page (http/https)
  std::string supportEmail;  // where the support mail goes
};

}  // namespace hh
