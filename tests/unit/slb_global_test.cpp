// Global load-balancing settings where a real run cannot go: a provider
// configured without an appliance address. Nothing is sent; the echoing
// objects write their Creating line before the address is looked at, the
// others after it, and every Read writes its Reading line first.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand/registry.h"
#include "qbrevand_client/do_http.h"
#include "support.h"
#include "tfkit/resource_data.h"
#include "tfkit/schema.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SlbGlobal, WithoutAnAddressOnlyTheEarlyLinesAreWritten) {
  unit::FakeAppliance fake(unit::FakeAppliance::noReply("unreachable"));
  const tfkit::Meta noAddress = qbrevand::qBrevand{};
  struct Case {
    std::string type;
    Lines created;  // what Create writes
    std::string reading;
  };
  const std::vector<Case> cases = {
      {"qbrevand_slb_common",
       {"[INFO] Creating common (Inside resourceSlbCommonCreate)"},
       "[INFO] Reading common (Inside resourceSlbCommonRead)"},
      {"qbrevand_slb_dovex",
       {"[INFO] Creating dovex (Inside resourceSlbDovexCreate)"},
       "[INFO] Reading dovex (Inside resourceSlbDovexRead)"},
      {"qbrevand_slb_health_gateway",
       {"[INFO] Creating health_gateway (Inside resourceSlbHealthGatewayCreate)"},
       "[INFO] Reading health_gateway (Inside resourceSlbHealthGatewayRead)"},
      {"qbrevand_slb_l4", {}, "[INFO] Reading SlL4 (Inside resourceSlL4Read)"},
      {"qbrevand_slb_svm_source_nat", {}, "[INFO] Reading SlbSvmSourceNat (Inside resourceSlbSvmSourceNatRead)"},
      {"qbrevand_slb_transparent_tcp_template",
       {},
       "[INFO] Reading SlbTransperentTcpTemplate (Inside resourceSlbTransperentTcpTemplateRead)"},
  };
  for (const Case& c : cases) {
    tfkit::Resource r = unit::registered(c.type);
    ASSERT_TRUE(r.schema) << c.type;
    auto block = tfkit::withIdAttribute(*r.schema);
    tfkit::ResourceData d(block, tfkit::Value::object(std::map<std::string, tfkit::Value>{}));
    tfkit::Diagnostics diags;
    EXPECT_EQ(unit::logDuring([&] { diags = r.create(d, noAddress); }, false), c.created) << c.type;
    EXPECT_TRUE(diags.empty()) << c.type;
    EXPECT_EQ(d.Id(), "") << c.type;

    d.SetId("1");
    EXPECT_EQ(unit::logDuring([&] { diags = r.read(d, noAddress); }, false), Lines{c.reading}) << c.type;
    // An update sends the settings as Create does, so without an address it does nothing.
    EXPECT_EQ(unit::logDuring([&] { diags = r.update(d, noAddress); }, false), Lines{}) << c.type;
    EXPECT_EQ(unit::logDuring([&] { diags = r.del(d, noAddress); }, false), Lines{c.reading}) << c.type;
    EXPECT_TRUE(diags.empty()) << c.type;
    EXPECT_EQ(d.Id(), "1") << c.type;
  }
  EXPECT_EQ(fake.sent.size(), 0u);
}

}  // namespace
