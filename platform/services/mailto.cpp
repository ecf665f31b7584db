/*
 * Builds mailto URLs from an address that is checked and a subject and body that are encoded.
 * mailtoUrl() runs the check first and gives up with an empty string, so no partial URL comes out.
 */
#include "platform/services/mailto.h"

namespace hh {
namespace {

bool isAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isUnreserved(char c) {
  return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Non-empty, only `allowed` characters, no dot at either end and no two dots in a row.
template <class Allowed>
bool isDottedPart(std::string_view part, Allowed allowed) {
  // The emptiness test must come first: front() and back() are undefined on an empty view.
  if (part.empty() || part.front() == '.' || part.back() == '.') return false;
  if (part.find("..") != std::string_view::npos) return false;
  for (char c : part)
    if (!allowed(c)) return false;
  return true;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // Room for the worst case, where each byte turns into three characters.
  out.reserve(text.size() * 3);
  for (char c : text) {
    if (isUnreserved(c)) {
      out += c;
    } else {
      // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15 instead of negative ones.
      // The two bytes C3 A9 become "%C3%A9".
      auto b = static_cast<unsigned char>(c);
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 0xF];
    }
  }
  return out;
}

bool isPlainMailAddress(std::string_view address) {
  auto at = address.find('@');
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
    return false;
  std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
  bool localOk = isDottedPart(
      local, [](char c) { return isAlnum(c) || c == '.' || c == '_' || c == '+' || c == '-'; });
  bool domainOk = isDottedPart(domain, [](char c) { return isAlnum(c) || c == '.' || c == '-'; });
  // domainOk is tested before front() and back() because it guarantees a non-empty domain.
  return localOk && domainOk && domain.front() != '-' && domain.back() != '-';
}

std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
  if (!isPlainMailAddress(address)) return "";
  std::string url = "mailto:";
  // Appended unencoded: the check admits no '?', '&' or '%' that could be read as URL syntax.
  url += address;
  url += "?subject=";
  url += percentEncode(subject);
  url += "&body=";
  url += percentEncode(body);
  return url;
}

}  // namespace hh
