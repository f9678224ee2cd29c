// The record that the two ICAP templates share.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

inline constexpr Record BypassIPCfg({
    {"mask", Text},
    {"bypass-ip", Text},
});

// The request-modification record's fields; without "allowed-http-methods"
// they are the response-modification one's, in the same order.
inline constexpr Field kIcapFields[]{
    {"min-payload-size", Int},
    {"shared-partition-persist-source-ip-template", Int},
    {"template-tcp-proxy-shared", Text},
    {"allowed-http-methods", Text},
    {"uuid", Text, Unread},
    {"service-url", Text},
    {"shared-partition-tcp-proxy-template", Int},
    {"service-group", Text},
    {"tcp-proxy", Text},
    {"preview", Int},
    {"disable-http-server-reset", Int},
    {"server-ssl", Text},
    {"fail-close", Int},
    ListOf("bypass-ip-cfg", BypassIPCfg),
    {"template-persist-source-ip-shared", Text},
    {"include-protocol-in-uri", Int},
    {"logging", Text},
    {"name", Text, Key},
    {"user-tag", Text},
    {"log-only-allowed-method", Int},
    {"action", Text},
    {"cylance", Int},
    {"source-ip", Text},
};

}  // namespace qbrevand_client
