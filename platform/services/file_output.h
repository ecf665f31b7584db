// Writing what the app reports into files a user names (the trace, the analytics log), and
// saying why when it fails: a missing folder, a folder in the way, a full disk. Writes go
// straight to the file, unbuffered, so an error shows at the write that meets it.
#pragma once

#include <string>
#include <string_view>

namespace hh {

// A file open for writing: `path`, or standard output for "-".
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Truncates the file, or appends to it; false with the system's reason.
  bool open(const std::string& path, bool append, std::string& error);
  bool isOpen() const { return fd_ >= 0; }
  // Writes all of `text`; false with the system's reason.
  bool write(std::string_view text, std::string& error);

 private:
  int fd_ = -1;
  bool owned_ = false;
};

// Appends `text` to the file at `path` (made when missing) in one go.
bool appendToFile(const std::string& path, std::string_view text, std::string& error);

}  // namespace hh
