// The interface objects where an end-to-end run cannot reach: the schema's
// key and required attributes, the trunk group's identifier from state, the
// interface list's plan and a failed PUT among several.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand/registry.h"
#include "qbrevand_client/do_http.h"
#include "support.h"
#include "tfkit/resource_data.h"

namespace {

using namespace qbrevand_client;
using tfkit::ResourceData;

// The key parts replace the object when they change; the list's two nested lists are required.
TEST(InterfaceSchemas, KeyPartsReplaceAndNestedListsAreRequired) {
  tfkit::Resource trunk = unit::registered("qbrevand_interface_ethernet_trunk_group");
  EXPECT_TRUE(trunk.schema->attrs.at("ifnum").forceNew);
  EXPECT_TRUE(trunk.schema->attrs.at("trunk_number").forceNew);
  EXPECT_TRUE(unit::registered("qbrevand_interface_ve_ip").schema->attrs.at("ifnum").forceNew);
  tfkit::Resource list = unit::registered("qbrevand_ethernet");
  const tfkit::Block& item = *list.schema->attrs.at("ethernet_list").elem;
  EXPECT_TRUE(item.attrs.at("ip").required);
  EXPECT_EQ(item.attrs.at("ip").maxItems, 0);
  EXPECT_TRUE(item.attrs.at("ip").elem->attrs.at("address_list").required);
}

using unit::FakeAppliance;

ResourceData dataOf(const tfkit::Resource& r, const std::string& json) {
  auto block = tfkit::withIdAttribute(*r.schema);
  tfkit::DecodeResult v = tfkit::decodeJson(json, tfkit::impliedType(*block, true));
  EXPECT_TRUE(v.ok()) << v.status().message();
  return ResourceData(block, v.value());
}

const tfkit::Meta kHandle = qbrevand::qBrevand{.Host = "h:1", .Token = "QZ7 sig"};

TEST(TrunkGroup, IdentifierFromState) {
  tfkit::Resource r = unit::registered("qbrevand_interface_ethernet_trunk_group");
  struct Case {
    const char* what;
    std::string id;
    bool reading;
    std::vector<int> statuses;
    std::vector<std::string> calls;
    std::string idAfter;
  };
  const std::vector<Case> cases = {
      {"read", "3,5", true, {}, {"GET interface/ethernet/5/trunk-group/3"}, "3,5"},
      {"delete", "3,5", false, {}, {"DELETE interface/ethernet/5/trunk-group/3"}, ""},
      // a part missing names nothing: no request, and the resource is gone
      {"read without the interface", "3", true, {}, {}, ""},
      {"delete without the interface", "3", false, {}, {}, ""},
      {"read with an empty trunk", ",5", true, {}, {}, ""},
      {"failed delete keeps it", "3,5", false, {0}, {"DELETE interface/ethernet/5/trunk-group/3"}, "3,5"},
  };
  for (const Case& c : cases) {
    FakeAppliance fake;
    fake.statuses(c.statuses);
    ResourceData d = dataOf(r, R"({"id":")" + c.id + R"(","ifnum":5,"trunk_number":3})");
    tfkit::Diagnostics diags;
    std::vector<std::string> log = unit::logDuring([&] { diags = (c.reading ? r.read : r.del)(d, kHandle); }, false);
    EXPECT_EQ(fake.calls("/zelto/v3/"), c.calls) << c.what;
    EXPECT_EQ(d.Id(), c.idAfter) << c.what;
    EXPECT_EQ(tfkit::hasError(diags), c.idAfter == "3,5" && !c.reading) << c.what;
    if (!c.statuses.empty()) {  // the failure names the trunk alone, in the shared log
      bool named = false;
      for (const std::string& line : log)
        named |= line.find("[ERROR] Unable to Delete resource instance  (3) (connection refused)") != std::string::npos;
      EXPECT_TRUE(named) << c.what;
    }
  }
}

TEST(InterfaceList, PlanLeavesTheIdentifierOpenWhenTheFirstItemMayChange) {
  tfkit::Resource r = unit::registered("qbrevand_ethernet");
  ASSERT_TRUE(r.idChanges);
  ResourceData prior = dataOf(r, R"({"id":"22","ethernet_list":[{"ifnum":22},{"ifnum":21}]})");
  EXPECT_FALSE(r.idChanges(prior, dataOf(r, R"({"id":"22","ethernet_list":[{"ifnum":22,"mtu":9000}]})")));
  EXPECT_TRUE(r.idChanges(prior, dataOf(r, R"({"id":"22","ethernet_list":[{"ifnum":21},{"ifnum":22}]})")));
  EXPECT_TRUE(r.idChanges(prior, dataOf(r, R"({"id":"22","ethernet_list":[]})")));  // becomes "0"

  auto block = tfkit::withIdAttribute(*r.schema);
  tfkit::Value unknownIfnum = dataOf(r, R"({"id":"22","ethernet_list":[{"ifnum":22}]})").state();
  unknownIfnum.attrs()["ethernet_list"].items()[0].attrs()["ifnum"] = tfkit::Value::unknown();
  EXPECT_TRUE(r.idChanges(prior, ResourceData(block, unknownIfnum)));
  tfkit::Value unknownList = unknownIfnum;
  unknownList.attrs()["ethernet_list"] = tfkit::Value::unknown();
  EXPECT_TRUE(r.idChanges(prior, ResourceData(block, unknownList)));
}

TEST(InterfaceList, AFailedPutDoesNotStopTheOthers) {
  tfkit::Resource r = unit::registered("qbrevand_ethernet");
  FakeAppliance fake;
  fake.statuses({500});
  ResourceData d = dataOf(r, R"({"ethernet_list":[{"ifnum":3,"ip":[{"address_list":[{}]}]},{"ifnum":1},{"ifnum":2}]})");
  tfkit::Diagnostics diags;
  unit::captureFd(1, [&] { diags = r.create(d, kHandle); });
  EXPECT_EQ(
      fake.calls("/zelto/v3/"),
      (std::vector<std::string>{"PUT interface/ethernet/1", "PUT interface/ethernet/2", "PUT interface/ethernet/3",
                                "GET interface/ethernet/3/ip"}));  // and the read still follows
  ASSERT_TRUE(tfkit::hasError(diags));
  EXPECT_NE(diags[0].detail.find("PUT /zelto/v3/interface/ethernet/1 failed: status 500"), std::string::npos)
      << diags[0].detail;
  EXPECT_EQ(d.Id(), "3");  // kept, so the host taints the resource and sends it again

  // destroying it sends nothing at all
  FakeAppliance quiet;
  EXPECT_TRUE(r.del(d, kHandle).empty());
  EXPECT_TRUE(quiet.calls("/zelto/v3/").empty());
}

// A PUT's reply is logged raw, and may be the port's whole record: the
// port's secrets in it are masked like those of any other raw body.
TEST(InterfaceList, RawPutReplyIsMasked) {
  tfkit::Resource r = unit::registered("qbrevand_ethernet");
  FakeAppliance fake;
  fake.answer = FakeAppliance::reply(
      200, R"({"ethernet":{"ifnum":4,"ip":{"ospf":{"ospf-global":{"authentication-key":"ospf-s3cret",)"
           R"("message-digest-cfg":[{"md5":{"md5-value":"md5-s3cret"}}]}}},"bfd":{"authentication":)"
           R"({"password":"bfd-s3cret"}}}})");
  ResourceData d = dataOf(r, R"({"ethernet_list":[{"ifnum":4,"ip":[{"address_list":[{}]}]}]})");
  std::vector<std::string> log;
  unit::captureFd(1, [&] { log = unit::logDuring([&] { r.create(d, kHandle); }, false); });
  std::string raw;
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    if (line.find("HTTP Response - ") != std::string::npos) raw = line;
  }
  EXPECT_NE(raw.find(R"("authentication-key":"********")"), std::string::npos) << raw;
  EXPECT_NE(raw.find(R"("md5-value":"********")"), std::string::npos) << raw;
  EXPECT_NE(raw.find(R"("password":"********")"), std::string::npos) << raw;
}

}  // namespace
