/*
 * Wraps a POSIX descriptor for writing whole texts. owned_ separates files opened here, which are
 * closed on reopening or destruction, from standard output, which is left open.
 */
#include "platform/services/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hh {

OutputFile::~OutputFile() {
  if (owned_) ::close(fd_);
}

bool OutputFile::open(const std::string& path, bool append, std::string& error) {
  if (owned_) ::close(fd_);
  // Reset before trying the new path, so a failed open leaves the object not open rather than
  // holding a closed descriptor.
  fd_ = -1;
  owned_ = false;
  if (path == "-") {
    fd_ = 1;
    return true;
  }
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) {
    error = std::strerror(errno);
    return false;
  }
  owned_ = true;
  return true;
}

bool OutputFile::write(std::string_view text, std::string& error) {
  if (fd_ < 0) {
    error = "not open";
    return false;
  }
  while (!text.empty()) {
    const ::ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing could be written";
      return false;
    }
    // A write may take only part of the text; the loop continues with the rest.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool appendToFile(const std::string& path, std::string_view text, std::string& error) {
  OutputFile file;
  return file.open(path, true, error) && file.write(text, error);
}

}  // namespace hh
