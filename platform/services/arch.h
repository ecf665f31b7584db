// Processor architecture names: the build's own, and whether a reported one is ARM.
#pragma once

#include <string>

namespace hh {

// The architecture this binary was compiled for, named as `uname -m` style tools name it
// ("x86_64", "arm64", "armv7l", "x86", ...); "unknown" for anything not listed.
std::string buildArch();

// ARM in any of its spellings: arm64, aarch64, armv7l, armeabi-v7a, arm... (case-insensitive).
bool isArm(const std::string& arch);

}  // namespace hh
