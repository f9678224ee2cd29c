// Serving a provider to the host: the launch handshake, mutual TLS and the
// protocol's services. Serve returns an exit status when it cannot serve; once
// the host has asked it to stop it ends the process itself.
#pragma once

#include <functional>
#include <string>

#include "tfkit/schema.h"

namespace tfkit {

int Serve(std::function<Provider()> providerFunc);

// Pieces of the launch, exposed for tests.
extern const char* const kMagicCookieKey;
extern const char* const kMagicCookieValue;
// True when the comma-separated list offered by the host holds version 5;
// an absent list means the host accepts our default.
bool offersProtocol5(const char* offered);
std::string handshakeLine(const std::string& network, const std::string& address, const std::string& certBase64);

}  // namespace tfkit
