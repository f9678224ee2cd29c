// The DNS template's POST names its collection URL after the payload line,
// once the body is known to encode; a body that cannot be encoded is never
// sent, and no URL line promises that it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand_client/do_http.h"
#include "support.h"

namespace {

using namespace qbrevand_client;

Rec dnsEnvelope(const std::string& name) {
  Rec env(*unit::clientOf("qbrevand_slb_template_dns").envelope);
  Rec rec(*env.type->fields[0].nested);
  rec.slot("name")->s = name;
  env.slots[0].items.push_back(std::move(rec));
  return env;
}

TEST(DnsTemplateClient, LinkLineFollowsThePayloadOfARequestThatLeaves) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    size_t sent;
  } cases[] = {
      {"dns-cache",
       {"[INFO] Inside PostTemplateDNS", R"([INFO] input payload bytes - {"dns":{"name":"dns-cache"}})",
        "LINK = https://h:1/zelto/v3/slb/template/dns"},
       1},
      {"bad\xff",
       {"[INFO] Inside PostTemplateDNS", "[INFO] input payload bytes - ",
        "[INFO] Marshalling failed with error  json: invalid UTF-8 in the text of \"name\""},
       0},
  };
  for (const Case& c : cases) {
    unit::FakeAppliance fake(unit::FakeAppliance::reply(200, "{}", "200 OK"));
    std::vector<std::string> lines = unit::logDuring(
        [&] {
          unit::callsOf("qbrevand_slb_template_dns").post({.host = "h:1", .token = "QZ7 sig"}, "", dnsEnvelope(c.name));
        },
        false);
    lines.resize(std::min(lines.size(), c.lines.size()));
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(fake.sent.size(), c.sent) << c.name;
  }
}

}  // namespace
