/*
 * Checks how mail links are built: subject and body are percent-encoded, while the address goes in
 * as it stands and so must first pass a strict check. A refused address gives an empty link. The
 * finished link must also satisfy the address opener's own test.
 */
#include "platform/services/mailto.h"

#include <gtest/gtest.h>

#include "platform/services/address_opener.h"

namespace hh {
namespace {

TEST(MailLink, PercentEncodeKeepsOnlyUnreserved) {
  struct Case {
    std::string in, out;
  };
  // Encoding works byte by byte with upper-case hex, so the two bytes of an accented letter become
  // %C3%A9. A space becomes %20, and a plus sign is itself encoded. The NUL case passes its
  // length, 8, because a string built from the bare literal would stop at "nul".
  const std::vector<Case> cases = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"Hollyhop Support Android", "Hollyhop%20Support%20Android"},
      {"(Hollyhop Version : 1.2)", "%28Hollyhop%20Version%20%3A%201.2%29"},
      {"a&b=c", "a%26b%3Dc"},
      {"1+1", "1%2B1"},
      {"/?#%@!", "%2F%3F%23%25%40%21"},
      {"line\nnext", "line%0Anext"},
      {"caf\xc3\xa9 \xe2\x99\xaa", "caf%C3%A9%20%E2%99%AA"},
      {std::string("nul\0byte", 8), "nul%00byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
}

TEST(MailLink, SupportMailAddress) {
  std::string url =
      mailtoUrl("support@hollyhop.app", "Hollyhop Support Android", "(Hollyhop Version : 0.1.0)");
  EXPECT_EQ(url,
            "mailto:support@hollyhop.app?subject=Hollyhop%20Support%20Android"
            "&body=%28Hollyhop%20Version%20%3A%200.1.0%29");
  EXPECT_TRUE(isOpenableAddress(url));
}

TEST(MailLink, OnlyPlainAddressesAreAccepted) {
  struct Case {
    std::string address;
    bool ok;
  };
  // `?` and `&` are refused because, unencoded in the address, they could begin or add header
  // fields of the link.
  const std::vector<Case> cases = {
      {"support@hollyhop.app", true},
      {"first.last+tag_1@mail-host.example.org", true},
      {"a@localhost", true},
      {"", false},
      {"no-at-sign", false},
      {"a@@b.c", false},
      {"a@b@c.d", false},
      {"@b.c", false},
      {"a@", false},
      {"a b@c.d", false},
      {"a@b.c?cc=x@y.z", false},
      {"a@b.c&body=x", false},
      {"a%40@b.c", false},
      {".a@b.c", false},
      {"a.@b.c", false},
      {"a..b@c.d", false},
      {"a@b..c", false},
      {"a@-b.c", false},
      {"a@b.c-", false},
      {"a@b.c.", false},
      {"\xc3\xa4@b.c", false},
      {"a@b.c\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlainMailAddress(c.address), c.ok) << c.address;
    std::string url = mailtoUrl(c.address, "s", "b");
    EXPECT_EQ(url.empty(), !c.ok) << c.address;
    if (c.ok) {
      EXPECT_EQ(url, "mailto:" + c.address + "?subject=s&body=b");
    }
  }
}

}  // namespace
}  // namespace hh
