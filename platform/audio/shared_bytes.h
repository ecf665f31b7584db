// Read-only bytes shared without copying: either a buffer of their own or a view into a larger
// buffer (a pack file read or mapped once) that the view keeps alive. Copying one copies a
// pointer, never the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace hh {

class SharedBytes {
 public:
  SharedBytes() = default;
  // Takes the vector over (implicit, so that code writing packs can assign a vector).
  SharedBytes(std::vector<std::uint8_t> bytes)  // NOLINT
      : SharedBytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
  SharedBytes(std::initializer_list<std::uint8_t> bytes)
      : SharedBytes(std::vector<std::uint8_t>(bytes)) {}
  SharedBytes(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): no bytes
  // Shares the vector (implicit: a shared vector is shared bytes).
  SharedBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes)  // NOLINT
      : data_(bytes ? bytes->data() : nullptr), size_(bytes ? bytes->size() : 0) {
    keep_ = std::move(bytes);
  }
  // `size` bytes at `data`, which `keep` owns.
  SharedBytes(std::shared_ptr<const void> keep, const std::uint8_t* data, std::size_t size)
      : keep_(std::move(keep)), data_(data), size_(size) {}

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::uint8_t* begin() const { return data_; }
  const std::uint8_t* end() const { return data_ + size_; }
  std::uint8_t operator[](std::size_t i) const { return data_[i]; }
  std::span<const std::uint8_t> span() const { return {data_, size_}; }
  std::vector<std::uint8_t> copy() const { return {begin(), end()}; }
  // `size` bytes at `at`, which lie inside these, sharing what keeps these alive.
  SharedBytes view(const std::uint8_t* at, std::size_t size) const { return {keep_, at, size}; }

  friend bool operator==(const SharedBytes& a, const SharedBytes& b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
  }
  friend bool operator==(const SharedBytes& a, const std::vector<std::uint8_t>& b) {
    return a == SharedBytes(std::shared_ptr<const void>(), b.data(), b.size());
  }

 private:
  std::shared_ptr<const void> keep_;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace hh
