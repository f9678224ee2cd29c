// Firewall objects where a real run cannot go: a provider configured without
// an appliance address, whose callbacks send nothing and succeed.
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

TEST(Firewall, WithoutAnAddressNothingIsSentOrSet) {
  unit::FakeAppliance fake(unit::FakeAppliance::noReply("unreachable"));
  const tfkit::Meta noAddress = qbrevand::qBrevand{};
  // type, stem, whether Update and Delete are only reads (and so write the Reading line)
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"qbrevand_fw_global", "FwGlobal", false},
      {"qbrevand_fw_server", "FwServer", false},
      {"qbrevand_fw_template_logging", "FwTemplateLogging", false},
      {"qbrevand_fw_status", "FwStatus", true},
      {"qbrevand_fw_apply_changes", "FwApplyChanges", true},
  };
  for (const auto& [type, stem, reads] : cases) {
    tfkit::Resource r = unit::registered(type);
    auto block = tfkit::withIdAttribute(*r.schema);
    tfkit::ResourceData d(block, tfkit::Value::object(std::map<std::string, tfkit::Value>{}));
    tfkit::Diagnostics diags;
    std::vector<std::string> lines = unit::logDuring([&] { diags = r.create(d, noAddress); }, false);
    EXPECT_TRUE(diags.empty()) << type;
    EXPECT_TRUE(lines.empty()) << type;
    EXPECT_EQ(d.Id(), "") << type;

    const std::string reading = "[INFO] Reading " + stem + " (Inside resource" + stem + "Read)";
    d.SetId("49");
    lines = unit::logDuring([&] { diags = r.read(d, noAddress); }, false);
    EXPECT_TRUE(diags.empty()) << type;
    EXPECT_EQ(lines, std::vector<std::string>{reading}) << type;
    lines = unit::logDuring([&] { diags = r.update(d, noAddress); }, false);
    EXPECT_TRUE(diags.empty()) << type;
    EXPECT_EQ(lines, reads ? std::vector<std::string>{reading} : std::vector<std::string>{}) << type;
    EXPECT_EQ(d.Id(), "49") << type;
  }
  EXPECT_EQ(fake.sent.size(), 0u);
}

}  // namespace

namespace {

// An action whose POST got no reply, or one the transport refused, may have
// been carried out, unless the request never left: then the diagnostic must
// not say it may have acted.
TEST(Firewall, ActionUnansweredSaysWhetherTheApplianceMayHaveActed) {
  const tfkit::Meta handle = qbrevand::qBrevand{.Host = "h:1", .Token = "QZ7 signature"};
  const qbrevand_client::HttpResult neverLeft = qbrevand_client::HttpResult::notSent("connection refused");
  const std::vector<std::pair<qbrevand_client::HttpResult, bool>> cases = {
      {unit::FakeAppliance::noReply("no data moved for 300 s reading the reply"), true},
      {qbrevand_client::HttpResult::refused("the connection closed in the middle of the reply"), true},
      {neverLeft, false},
  };
  for (const auto& [result, mayHaveActed] : cases) {
    unit::FakeAppliance fake(result);
    tfkit::Resource r = unit::registered("qbrevand_fw_apply_changes");
    auto block = tfkit::withIdAttribute(*r.schema);
    tfkit::ResourceData d(block, tfkit::Value::object(std::map<std::string, tfkit::Value>{}));
    tfkit::Diagnostics diags;
    unit::logDuring([&] { diags = r.create(d, handle); }, false);
    ASSERT_FALSE(diags.empty()) << result.error().message();
    EXPECT_EQ(diags[0].detail.find("may have acted") != std::string::npos, mayHaveActed) << diags[0].detail;
    EXPECT_EQ(d.Id(), "") << result.error().message();  // the next apply asks again
  }
}

}  // namespace
