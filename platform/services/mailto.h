// Building mailto addresses (RFC 6068) with a subject and a body that any mail client reads
// back exactly: both are percent-encoded, the address is checked instead.
#pragma once

#include <string>
#include <string_view>

namespace hh {

// Every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case
// hex). UTF-8 text is encoded byte by byte, which is what mail clients decode.
std::string percentEncode(std::string_view text);

// A plain e-mail address of a conservative form: one '@'; before it letters, digits and
// . _ + -; after it letters, digits, . and -; neither part empty, starting or ending with a
// dot, or holding "..". Anything unusual is refused rather than escaped.
bool isPlainMailAddress(std::string_view address);

// "mailto:" + address + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body),
// or "" when the address is not a plain mail address.
std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace hh
