/*
 * Finds the asset directory in two steps: defaultAssetsDir gathers the environment variable and
 * the executable's path, and findAssetsDir makes the choice from those and the files on disk.
 */
#include "platform/assets/assets_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/assets/library.h"

namespace hh {

namespace fs = std::filesystem;

std::string findAssetsDir(const char* env, const std::string& exePath) {
  if (env && *env) return env;
  if (!exePath.empty()) {
    const fs::path exeDir = fs::path(exePath).parent_path();
    for (const fs::path& dir :
         {(exeDir / ".." / "share" / "hollyhop" / "assets").lexically_normal(),
          (exeDir / ".." / "assets").lexically_normal(), exeDir / "assets"}) {
      // With an error code, a candidate that cannot be examined does not throw, and the search
      // moves on.
      std::error_code ec;
      if (fs::is_regular_file(dir / libraryFileName, ec)) return dir.string();
    }
  }
  return "/usr/share/hollyhop/assets";
}

std::string defaultAssetsDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return findAssetsDir(std::getenv("HOLLYHOP_ASSETS"), ec ? std::string() : exe.string());
}

}  // namespace hh
