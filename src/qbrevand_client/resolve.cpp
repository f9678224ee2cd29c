#include "qbrevand_client/resolve.h"

#include <ares.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "util/owned.h"

namespace qbrevand_client::https {
namespace {

using Clock = std::chrono::steady_clock;

// The address that an IPv4 or IPv6 literal names; none for a host name.
std::optional<Address> literal(const std::string& host, int port) {
  Address a;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&a.addr);
  if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
    a.len = sizeof *v4;
    return a;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.addr);
  if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    a.len = sizeof *v6;
    return a;
  }
  return std::nullopt;
}

struct Lookup {
  bool done = false;
  int status = ARES_SUCCESS;
  std::vector<Address> found;
};

using Channel = util::Owned<std::remove_pointer_t<ares_channel>, ares_destroy>;
using AddrInfo = util::Owned<ares_addrinfo, ares_freeaddrinfo>;

// Called from inside c-ares, which cannot pass an exception on: addresses
// that find no memory end the lookup as if the server had none.
void collect(void* arg, int status, int /*timeouts*/, ares_addrinfo* result) noexcept {
  auto* l = static_cast<Lookup*>(arg);
  AddrInfo owned(result);
  l->done = true;
  l->status = status;
  if (!result) return;
  try {
    for (ares_addrinfo_node* n = result->nodes; n; n = n->ai_next) {
      if ((n->ai_family != AF_INET && n->ai_family != AF_INET6) || n->ai_addrlen > sizeof(sockaddr_storage)) continue;
      Address a;
      std::memcpy(&a.addr, n->ai_addr, n->ai_addrlen);
      a.len = n->ai_addrlen;
      l->found.push_back(a);
    }
  } catch (...) {
    l->found.clear();
    l->status = ARES_ENOMEM;
  }
}

// Runs the channel's queries until they finish or `by` passes; true when
// they finished.
bool drive(ares_channel channel, const Lookup& lookup, Clock::time_point by) {
  while (!lookup.done) {
    ares_socket_t socks[ARES_GETSOCK_MAXNUM];
    const int bits = ares_getsock(channel, socks, ARES_GETSOCK_MAXNUM);
    pollfd fds[ARES_GETSOCK_MAXNUM];
    nfds_t n = 0;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
      short events = 0;
      if (ARES_GETSOCK_READABLE(bits, i)) events |= POLLIN;
      if (ARES_GETSOCK_WRITABLE(bits, i)) events |= POLLOUT;
      if (events) fds[n++] = pollfd{socks[i], events, 0};
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(by - Clock::now()).count();
    if (left <= 0) return false;
    timeval most{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)}, tv{};
    const timeval* wait = ares_timeout(channel, &most, &tv);
    const int ms = static_cast<int>(wait->tv_sec * 1000 + (wait->tv_usec + 999) / 1000);
    if (poll(fds, n, ms) < 0 && errno != EINTR) return false;
    bool any = false;
    for (nfds_t i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      any = true;
      const bool in = fds[i].revents & (POLLIN | POLLERR | POLLHUP), out = fds[i].revents & POLLOUT;
      ares_process_fd(channel, in ? fds[i].fd : ARES_SOCKET_BAD, out ? fds[i].fd : ARES_SOCKET_BAD);
    }
    // Nothing ready: let c-ares handle its timeouts and retries.
    if (!any) ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
  }
  return true;
}

}  // namespace

bool isAddressLiteral(const std::string& host) { return literal(host, 1).has_value(); }

util::Result<std::vector<Address>> addressesOf(const std::string& host, int port, Clock::time_point by) {
  using util::Status;
  auto failed = [&](std::string why, util::Kind kind = util::Kind::Failed) {
    return Status::Error("could not resolve host " + host + ": " + why, kind);
  };
  if (std::optional<Address> a = literal(host, port)) return std::vector<Address>{*a};
  if (Clock::now() >= by) return failed("timed out", util::Kind::TimedOut);
  static const int initialised = ares_library_init(ARES_LIB_INIT_ALL);
  if (initialised != ARES_SUCCESS) return failed(ares_strerror(initialised));
  // A channel per lookup reads /etc/resolv.conf and /etc/hosts afresh, as
  // the C library does, and leaves no socket open between requests.
  ares_channel raw = nullptr;
  if (int rc = ares_init(&raw); rc != ARES_SUCCESS) return failed(ares_strerror(rc));
  Channel channel(raw);
  ares_addrinfo_hints hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = ARES_AI_NUMERICSERV;
  Lookup lookup;
  const std::string service = std::to_string(port);
  ares_getaddrinfo(channel.get(), host.c_str(), service.c_str(), &hints, &collect, &lookup);
  const bool finished = drive(channel.get(), lookup, by);
  channel.reset();  // a query still running ends with ARES_EDESTRUCTION
  if (!finished) return failed("timed out", util::Kind::TimedOut);
  if (lookup.status != ARES_SUCCESS) return failed(ares_strerror(lookup.status));
  if (lookup.found.empty()) return failed("no address");
  return std::move(lookup.found);
}

}  // namespace qbrevand_client::https
