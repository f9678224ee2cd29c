// Addresses of the appliance's host: literals without a resolver, names
// through c-ares and /etc/hosts, and the failures the transport reports.
#include "qbrevand_client/resolve.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <vector>

namespace qbrevand_client::https {
namespace {

using Clock = std::chrono::steady_clock;

std::string text(const Address& a) {
  char buf[INET6_ADDRSTRLEN] = {};
  int port = 0;
  if (a.family() == AF_INET) {
    auto* v4 = reinterpret_cast<const sockaddr_in*>(a.get());
    inet_ntop(AF_INET, &v4->sin_addr, buf, sizeof buf);
    port = ntohs(v4->sin_port);
    EXPECT_EQ(a.len, sizeof(sockaddr_in));
  } else if (a.family() == AF_INET6) {
    auto* v6 = reinterpret_cast<const sockaddr_in6*>(a.get());
    inet_ntop(AF_INET6, &v6->sin6_addr, buf, sizeof buf);
    port = ntohs(v6->sin6_port);
    EXPECT_EQ(a.len, sizeof(sockaddr_in6));
  }
  return std::string(buf) + " " + std::to_string(port);
}

TEST(Resolve, LiteralsNeedNoResolverEvenPastTheDeadline) {
  const auto past = Clock::now() - std::chrono::seconds(1);
  for (auto [host, want] :
       {std::pair{"192.0.2.7", "192.0.2.7 8443"}, {"::1", "::1 8443"}, {"2001:db8::a", "2001:db8::a 8443"}}) {
    SCOPED_TRACE(host);
    EXPECT_TRUE(isAddressLiteral(host));
    util::Result<std::vector<Address>> out = addressesOf(host, 8443, past);
    ASSERT_TRUE(out) << out.status().message();
    ASSERT_EQ(out->size(), 1u);
    EXPECT_EQ(text((*out)[0]), want);
  }
  for (const char* name : {"localhost", "192.0.2", "[::1]", "appliance.example", ""})
    EXPECT_FALSE(isAddressLiteral(name));
}

TEST(Resolve, NamesComeFromTheHostsFile) {
  util::Result<std::vector<Address>> out = addressesOf("localhost", 443, Clock::now() + std::chrono::seconds(5));
  ASSERT_TRUE(out) << out.status().message();
  ASSERT_FALSE(out->empty());
  for (const Address& a : *out) {
    const std::string t = text(a);
    EXPECT_TRUE(t == "127.0.0.1 443" || t == "::1 443") << t;
  }
}

TEST(Resolve, FailuresNameTheHost) {
  // Past the deadline a name is not looked up at all, and the failure says it ran out of time.
  util::Status late = addressesOf("localhost", 443, Clock::now() - std::chrono::seconds(1)).status();
  EXPECT_EQ(late.message(), "could not resolve host localhost: timed out");
  EXPECT_EQ(late.kind(), util::Kind::TimedOut);
  // A name under .invalid exists nowhere: refused by the name server, or
  // unanswered where there is none.
  util::Status none = addressesOf("no-such-appliance.invalid", 443, Clock::now() + std::chrono::seconds(3)).status();
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.message().rfind("could not resolve host no-such-appliance.invalid: ", 0), 0u) << none.message();
}

}  // namespace
}  // namespace qbrevand_client::https
