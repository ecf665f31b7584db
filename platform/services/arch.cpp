/*
 * Picks the architecture name from the compiler's predefined macros, so it is fixed at build time,
 * and recognises ARM names by their lower-cased prefix.
 */
#include "platform/services/arch.h"

#include <algorithm>
#include <cctype>

namespace hh {

std::string buildArch() {
#if defined(__x86_64__) || defined(_M_X64)
  return "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  return "arm64";
#elif defined(__arm__) || defined(_M_ARM)
  return "armv7l";
#elif defined(__i386__) || defined(_M_IX86)
  return "x86";
#elif defined(__riscv) && __riscv_xlen == 64
  return "riscv64";
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)
  // Must precede the plain __powerpc64__ branch, which would also match little-endian builds.
  return "ppc64le";
#elif defined(__powerpc64__)
  return "ppc64";
#elif defined(__s390x__)
  return "s390x";
#else
  return "unknown";
#endif
}

bool isArm(const std::string& arch) {
  std::string a = arch;
  std::transform(a.begin(), a.end(), a.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "arm" covers arm64 and armv7l; aarch64 needs its own prefix.
  return a.starts_with("arm") || a.starts_with("aarch64");
}

}  // namespace hh
