// Reading the small text files a user hands the app (settings, scenarios): a file or standard
// input ("-"), refused when it is a folder or larger than a limit, so that a wrong path or a
// device such as /dev/zero gives a message rather than an empty run or a full memory.
#pragma once

#include <cstddef>
#include <string>

namespace hh {

inline constexpr std::size_t kTextInputLimit = 1 << 20;  // 1 MiB

// Reads all of `path` ("-": standard input) into `out`. False with `error` saying why ("is a
// folder", "is larger than 1 MiB", the system's reason), without the path: the caller names it.
bool readTextInput(const std::string& path, std::string& out, std::string& error,
                   std::size_t limit = kTextInputLimit);

}  // namespace hh
