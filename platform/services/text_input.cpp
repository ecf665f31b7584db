/*
 * Reads a whole file or standard input into memory under a size limit. The text gathers in a local
 * string and reaches `out` only on success, so a failed read leaves the caller's string untouched.
 */
#include "platform/services/text_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hh {
namespace {

std::string limitText(std::size_t limit) {
  // 1048576 gives "1 MiB", 1500000 gives "1500000 bytes".
  if (limit % (1 << 20) == 0) return std::to_string(limit >> 20) + " MiB";
  return std::to_string(limit) + " bytes";
}

}  // namespace

bool readTextInput(const std::string& path, std::string& out, std::string& error,
                   std::size_t limit) {
  const bool stdinput = path == "-";
  const int fd = stdinput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // Closes the file on every return path, but leaves standard input open.
  struct Closer {
    int fd;
    bool owned;
    ~Closer() {
      if (owned) ::close(fd);
    }
  } closer{fd, !stdinput};
  struct stat st {};
  // Opening a folder read-only succeeds, so it has to be caught here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    error = "is a folder, not a file";
    return false;
  }
  // Read in chunks up to one byte past the limit: the size a pipe or a device reports means
  // nothing.
  std::string text;
  char chunk[1 << 16];
  // Text of exactly `limit` bytes is read once more, to tell the end of input from an excess.
  while (text.size() <= limit) {
    const ::ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  if (text.size() > limit) {
    error = "is larger than " + limitText(limit);
    return false;
  }
  out = std::move(text);
  return true;
}

}  // namespace hh
