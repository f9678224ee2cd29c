// The ICAP request-modification template: record and client operations
// (log-only style). Its response-modification twin shares the record but
// for "allowed-http-methods".
#include "qbrevand_client/SlbTemplateReqmodIcap.h"

#include "qbrevand_client/SlbTemplateIcap.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// One entry of the bypass-ip-cfg list; the address and its mask both travel as text.
const RecordType BypassIPCfg{
    {"mask", Text},
    {"bypass-ip", Text},
};

}  // namespace

// Builds a new record on each call, so dropping a field for one template cannot affect the other.
// Given true it keeps all 23 fields; given false it returns 22, the rest in unchanged order.
RecordType icapRecord(bool allowedHttpMethods) {
  RecordType r{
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
  // The match is on the whole key, so log-only-allowed-method stays in both variants.
  if (!allowedHttpMethods)
    std::erase_if(r.fields, [](const Field& f) { return f.key == "allowed-http-methods"; });
  return r;
}

namespace {

// Must stand before ReqmodIcap, which is built from it: namespace-scope objects in one file are
// initialised from top to bottom.
const RecordType ReqmodIcapInstance = icapRecord(true);
const RecordType ReqmodIcap{BlockOf("reqmod-icap", ReqmodIcapInstance)};

}  // namespace

const ObjectClient SlbTemplateReqmodIcapClient{
    .style = Style::LogOnly,
    .path = "slb/template/reqmod-icap",
    .envelope = &ReqmodIcap,
    .name = "SlbTemplateReqmodIcap"};

}  // namespace qbrevand_client
