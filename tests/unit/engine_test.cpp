// The object engine's callbacks per kind of object, with the network stood in
// for: which requests each kind sends, what becomes of the identifier, and
// which failures reach Terraform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/engine.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand_client/do_http.h"
#include "support.h"
#include "tfkit/schema.h"

namespace {

using namespace qbrevand;
using namespace qbrevand_client;

constexpr Record kThing({{"name", Text, Key}, {"size", Int}});
constexpr Record kEnvelope({BlockOf("thing", kThing)});
constexpr ObjectClient kLogOnly{.style = Style::LogOnly,
                                .urls = {.post = "a/thing", .item = "a/thing/{name}"},
                                .envelope = &kEnvelope,
                                .name = "Thing"};
// Settings read the collection: the log-only style with a "/" after it.
constexpr ObjectClient kLogOnlySettings{
    .style = Style::LogOnly, .urls = {.post = "a/thing", .read = "a/thing/"}, .envelope = &kEnvelope, .name = "Thing"};
constexpr ObjectClient kEchoingSettings{
    .style = Style::Echoing, .urls = {.post = "a/thing", .read = "a/thing"}, .envelope = &kEnvelope, .name = "Thing"};

// A resource definition and an object's operations keep the address of the
// descriptor or client they are made from: a temporary one is refused.
template <class O>
constexpr bool resourceOfTemporary = requires {
  resource(O{});
};
static_assert(!resourceOfTemporary<Object>);
template <class C>
constexpr bool callsOnTemporary = requires {
  ObjectCalls(C{}, ObjectKey{});
};
static_assert(!callsOnTemporary<ObjectClient>);

// Every request answered with the thing, unless a test scripts otherwise.
struct FakeAppliance : unit::FakeAppliance {
  FakeAppliance() : unit::FakeAppliance(reply(200, R"({"thing":{"name":"t1"}})")) {}
};

Object object(Role role, const ObjectClient& client, std::string_view key) {
  Object o;
  o.type = "qbrevand_thing";
  o.role = role;
  o.key = {key};
  o.client = &client;
  return o;
}

ResourceData data(const Object& o, const std::string& id, const std::string& name = "t1") {
  tfkit::Resource r = resource(o);
  auto block = tfkit::withIdAttribute(*r.schema);
  std::map<std::string, tfkit::Value> attrs{{"name", tfkit::Value::string(name)}, {"size", tfkit::Value::integer(3)}};
  if (!id.empty()) attrs["id"] = tfkit::Value::string(id);
  return ResourceData(block, tfkit::Value::object(attrs));
}

const tfkit::Meta kHandle = qBrevand{.Host = "h:1", .Token = "QZ7 secret-signature"};
const std::string C = "https://h:1/zelto/v3/a/thing";

TEST(EngineKinds, RequestsAndIdentifiers) {
  const Object keyed = object(Role::Keyed, kLogOnly, "name");
  const Object createOnly = object(Role::CreateOnly, kLogOnly, "name");
  const Object settingsLogOnly = object(Role::Settings, kLogOnlySettings, "");
  const Object settingsEchoing = object(Role::Settings, kEchoingSettings, "");
  Object firewall = object(Role::Settings, kLogOnlySettings, "");
  firewall.constantId = "49";
  const Object settingsKeyed = object(Role::Settings, kLogOnlySettings, "name");

  using Op = Diagnostics (*)(const Object&, ResourceData&, const Meta&);
  struct Case {
    const char* what;
    const Object* o;
    Op op;
    std::string idBefore;
    std::vector<std::string> calls;
    std::string idAfter;
  };
  const std::vector<Case> cases = {
      {"keyed create", &keyed, create, "", {"POST " + C, "GET " + C + "/t1"}, "t1"},
      {"keyed update", &keyed, update, "t1", {"PUT " + C + "/t1", "GET " + C + "/t1"}, "t1"},
      {"keyed delete", &keyed, remove, "t1", {"DELETE " + C + "/t1"}, ""},
      {"create-only update sends as create", &createOnly, update, "t1", {"POST " + C, "GET " + C + "/t1"}, "t1"},
      {"create-only delete only reads", &createOnly, remove, "t1", {"GET " + C + "/t1"}, "t1"},
      {"settings create", &settingsLogOnly, create, "", {"POST " + C, "GET " + C + "/"}, "1"},
      {"settings read, echoing style", &settingsEchoing, read, "1", {"GET " + C}, "1"},
      {"settings update sends as create", &settingsLogOnly, update, "1", {"POST " + C, "GET " + C + "/"}, "1"},
      {"settings delete only reads", &settingsLogOnly, remove, "1", {"GET " + C + "/"}, "1"},
      {"firewall settings identifier", &firewall, create, "", {"POST " + C, "GET " + C + "/"}, "49"},
      {"settings keyed by an attribute", &settingsKeyed, create, "", {"POST " + C, "GET " + C + "/"}, "t1"},
  };
  for (const Case& c : cases) {
    FakeAppliance fake;
    ResourceData d = data(*c.o, c.idBefore);
    Diagnostics diags;
    unit::captureFd(1, [&] { diags = c.op(*c.o, d, kHandle); });
    EXPECT_TRUE(diags.empty()) << c.what;
    EXPECT_EQ(fake.calls(), c.calls) << c.what;
    EXPECT_EQ(d.Id(), c.idAfter) << c.what;
  }
}

TEST(EngineKinds, FailuresReachTerraform) {
  const Object keyed = object(Role::Keyed, kLogOnly, "name");
  const Object settings = object(Role::Settings, kLogOnlySettings, "");
  using Op = Diagnostics (*)(const Object&, ResourceData&, const Meta&);
  struct Case {
    const char* what;
    const Object* o;
    Op op;
    std::vector<int> statuses;
    bool error;
    std::string idAfter;
  };
  const std::vector<Case> cases = {
      {"read 404 clears", &keyed, read, {404}, false, ""},
      {"read 500 keeps and fails", &keyed, read, {500}, true, "t1"},
      {"read without reply keeps and fails", &keyed, read, {0}, true, "t1"},
      {"create 500 keeps its identifier and fails", &keyed, create, {500}, true, "t1"},
      {"update without reply fails", &keyed, update, {0}, true, "t1"},
      {"delete 404 is done", &keyed, remove, {404}, false, ""},
      {"delete 500 keeps and fails", &keyed, remove, {500}, true, "t1"},
      {"settings read 404 clears", &settings, read, {404}, false, ""},
      {"settings create 503 fails", &settings, create, {503}, true, "1"},
  };
  for (const Case& c : cases) {
    FakeAppliance fake;
    fake.statuses(c.statuses);
    ResourceData d = data(*c.o, c.o == &settings ? "1" : "t1");
    Diagnostics diags = c.op(*c.o, d, kHandle);
    EXPECT_EQ(tfkit::hasError(diags), c.error) << c.what;
    EXPECT_EQ(d.Id(), c.idAfter) << c.what;
    for (const tfkit::Diagnostic& x : diags) EXPECT_EQ(x.detail.find("secret-signature"), std::string::npos);
  }
}

TEST(EngineKinds, RefusesBeforeSending) {
  const Object keyed = object(Role::Keyed, kLogOnly, "name");
  FakeAppliance fake;
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "a\nb"}) {
    ResourceData d = data(keyed, "", name);
    EXPECT_TRUE(tfkit::hasError(create(keyed, d, kHandle))) << name;
  }
  ResourceData d = data(keyed, "");
  EXPECT_TRUE(tfkit::hasError(create(keyed, d, tfkit::Meta{})));  // no client handle
  EXPECT_TRUE(fake.sent.empty());
  // An empty host sends nothing and succeeds, as the appliance is not named.
  EXPECT_TRUE(create(keyed, d, tfkit::Meta(qBrevand{})).empty());
  EXPECT_TRUE(fake.sent.empty());
}

// On an update, a value set to 0 or "" where the prior state held another is
// sent, inside blocks and list items too (items pair by position); unchanged
// zeros, and values the configuration no longer sets, stay out, and a create
// keeps the emptiness rule.
constexpr Record kInner({{"level", Int}, {"note", Text}});
constexpr Record kDeep({{"name", Text, Key}, {"size", Int}, BlockOf("opts", kInner), ListOf("items", kInner)});
constexpr Record kDeepEnvelope({BlockOf("thing", kDeep)});
constexpr ObjectClient kDeepClient{
    .urls = {.post = "a/thing", .item = "a/thing/{name}"}, .envelope = &kDeepEnvelope, .name = "Thing"};

TEST(EngineZeros, ChangedToZeroIsSentOnUpdateOnly) {
  const Object o = object(Role::Keyed, kDeepClient, "name");
  auto block = tfkit::withIdAttribute(*resource(o).schema);
  auto value = [&](const std::string& json) {
    tfkit::DecodeResult v = tfkit::decodeJson(json, tfkit::impliedType(*block, true));
    EXPECT_TRUE(v.ok()) << v.status().message();
    return v.value();
  };
  const std::string before = R"({"id":"t1","name":"t1","size":4,"opts":[{"level":3,"note":"n"}],)"
                             R"("items":[{"level":0,"note":"a"},{"level":5}]})";
  const std::string after = R"({"id":"t1","name":"t1","opts":[{"level":0,"note":"n"}],)"
                            R"("items":[{"level":0,"note":""},{"level":0}]})";
  FakeAppliance fake;
  ResourceData d(block, value(after));
  d.setPrior(value(before));
  unit::captureFd(1, [&] { EXPECT_TRUE(update(o, d, kHandle).empty()); });
  ASSERT_FALSE(fake.sent.empty());
  EXPECT_EQ(fake.sent[0].body,
            R"({"thing":{"name":"t1","opts":{"level":0,"note":"n"},"items":[{"note":""},{"level":0}]}})");

  FakeAppliance fresh;
  ResourceData created(block, value(after));
  unit::captureFd(1, [&] { EXPECT_TRUE(create(o, created, kHandle).empty()); });
  ASSERT_FALSE(fresh.sent.empty());
  EXPECT_EQ(fresh.sent[0].body, R"({"thing":{"name":"t1","opts":{"note":"n"},"items":[{},{}]}})");
}

}  // namespace
