// Linked into the fully static release only, in place of the C library's
// name-service and module-loading entry points that OpenSSL and c-ares
// reference but the provider never needs: in a static binary these would
// load shared modules of the C library at run time, which works only beside
// the very version the binary was linked with. Here they fail at once, as
// they would on a host without those modules. The provider resolves the
// appliance's names with c-ares (qbrevand_client/resolve.cpp), which reads
// /etc/hosts and /etc/resolv.conf itself.
#include <netdb.h>

#include <cerrno>
#include <cstddef>

extern "C" {

// OpenSSL's loader of engines and provider modules.
void* __wrap_dlopen(const char*, int) { return nullptr; }

// gRPC's own resolver, which serves only channels that the provider, a
// server on a socket it opened itself, never makes.
int __wrap_getaddrinfo(const char*, const char*, const addrinfo*, addrinfo** result) {
  *result = nullptr;
  return EAI_FAIL;
}

// OpenSSL's BIO_gethostbyname.
hostent* __wrap_gethostbyname(const char*) {
  h_errno = NO_RECOVERY;
  return nullptr;
}

// c-ares, for a service given by name (ours is always a number) and for
// ares_getnameinfo, which nothing calls.
servent* __wrap_getservbyname(const char*, const char*) { return nullptr; }
int __wrap_getservbyport_r(int, const char*, servent*, char*, size_t, servent** result) {
  *result = nullptr;
  return ENOENT;
}

}  // extern "C"
