/*
 * Opens a file and hands its bytes over as SharedBytes, mapped or read in chunks depending on the
 * kind of file. The descriptor is closed on every return path; a mapping stays valid after that
 * and is released with its last holder.
 */
#include "platform/assets/read_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace hh {
namespace {

// The reason comes from errno, so this must follow the failed system call directly.
bool failWith(const char* what, const std::string& path, std::string& error) {
  error = std::string(what) + " " + path + ": " + std::strerror(errno);
  return false;
}

// A pipe or another file whose size is not known up front.
bool readToEnd(int fd, const std::string& path, SharedBytes& out, std::string& error) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is tried again.
      if (errno == EINTR) continue;
      return failWith("cannot read", path, error);
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  out = SharedBytes(std::move(bytes));
  return true;
}

}  // namespace

bool readWholeFile(const std::string& path, SharedBytes& out, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failWith("cannot open", path, error);
  std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
    ::close(*f);
    delete f;
  });
  struct stat st {};
  if (::fstat(fd, &st) != 0) return failWith("cannot read", path, error);
  if (!S_ISREG(st.st_mode)) return readToEnd(fd, path, out, error);
  const auto size = static_cast<std::size_t>(st.st_size);
  // mmap refuses a length of zero, so an empty file is answered without a mapping.
  if (size == 0) {
    out = SharedBytes();
    return true;
  }
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (at == MAP_FAILED) return failWith("cannot read", path, error);
  // The deleter carries the size because munmap needs it.
  std::shared_ptr<const void> mapping(
      at, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
  out = SharedBytes(std::move(mapping), static_cast<const std::uint8_t*>(at), size);
  return true;
}

}  // namespace hh
