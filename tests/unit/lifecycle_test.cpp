// The lifecycle rules on the kit's own values: what a plan promises and what
// a read or an apply leaves in state. No protocol type is involved (this file
// includes no generated header); kit_service_test.cpp drives the same rules
// through the service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tfkit/lifecycle.h"
#include "tfkit/resource_data.h"

namespace tfkit {
namespace {

// name (replaces the object when it changes), port, and a computed uuid.
std::shared_ptr<const Block> thingBlock() {
  // The attributes differ in the flags that planning looks at: name and zone force a replacement,
  // port changes in place, and uuid may come from the configuration or from the provider.
  Block b;
  Attribute name;
  name.kind = Attribute::String;
  name.required = true;
  name.forceNew = true;
  b.attrs.emplace("name", name);
  // Copied from name to take over forceNew, so a changed zone replaces the object as well; only
  // required and optional are swapped.
  Attribute zone = name;
  zone.required = false;
  zone.optional = true;
  b.attrs.emplace("zone", zone);
  Attribute port;
  port.kind = Attribute::Int;
  port.optional = true;
  b.attrs.emplace("port", port);
  Attribute uuid;
  uuid.kind = Attribute::String;
  uuid.optional = true;
  uuid.computed = true;
  b.attrs.emplace("uuid", uuid);
  return withIdAttribute(b);
}

Value thing(const std::string& id, const std::string& name, Value port, Value uuid, const std::string& zone = "a") {
  // An empty id becomes null and not an empty string, which is how a test says that the object has
  // no identifier yet. The zone defaults to "a", as in kPrior, so a call that leaves it out causes
  // no replacement.
  return Value::object({{"id", id.empty() ? Value::null() : Value::string(id)},
                        {"name", Value::string(name)},
                        {"zone", Value::string(zone)},
                        {"port", std::move(port)},
                        {"uuid", std::move(uuid)}});
}

// The uuid "u-1" is the mark to watch: a result that still has it kept the computed value of the
// prior state.
const Value kPrior = thing("web", "web", Value::integer(80), Value::string("u-1"));

struct Fixture {
  Resource resource;
  std::shared_ptr<const Block> block = thingBlock();
  // Built anew from the current members on each call, so a test can set or swap a callback and
  // call type() again.
  ResourceType type() const { return {resource, block, "kit_thing"}; }
};

TEST(Lifecycle, APlanReplacesOnAKeyChangeAndLeavesTheApplyWhatItCannotKnow) {
  // idChanges is what the callback answers; the fields from outcome on are what the plan must
  // show.
  struct Case {
    const char* name;
    Value prior, proposed, config;
    bool idChanges;
    Plan::Outcome outcome;
    std::vector<std::string> replace;
    bool uuidUnknown, idUnknown;
  };
  const Value fresh = thing("", "web", Value::integer(80), Value::null());
  const Value ownUuid = thing("", "web", Value::integer(80), Value::string("mine"));
  const Value newPort = thing("web", "web", Value::integer(81), Value::string("u-1"));
  // Both forcing attributes change, "web" to "db" and "a" to "b", so the expected list shows their
  // order as well.
  const Value newKey = thing("web", "db", Value::integer(80), Value::string("u-1"), "b");
  // The uuid is null here, so the "u-1" in the proposed values counts as carried over and not as
  // configured. That is why the replacing case gives it up for an unknown, while "mine", set by
  // the configuration in its own case, stays.
  const Value config = thing("", "web", Value::integer(81), Value::null());
  // clang-format off
  const std::vector<Case> cases = {
      {"a create leaves computed attributes to the apply", Value::null(), fresh, fresh, false, Plan::Planned, {}, true, true},
      {"a computed attribute that the configuration sets is kept", Value::null(), ownUuid, ownUuid, false, Plan::Planned, {}, false, true},
      {"nothing changed: the prior state stands", kPrior, kPrior, config, true, Plan::Unchanged, {}, false, false},
      {"an update in place keeps the computed values", kPrior, newPort, config, false, Plan::Planned, {}, false, false},
      {"an update that moves the identifier", kPrior, newPort, config, true, Plan::Planned, {}, false, true},
      {"a key change replaces, in the block's order, id last", kPrior, newKey, config, true, Plan::Planned, {"name", "zone", "id"}, true, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    Fixture f;
    int asked = 0;
    // The checks inside fit only the newPort cases, the sole ones expected to call this: the prior
    // id is "web" and the planned port is 81.
    f.resource.idChanges = [&](const ResourceData& prior, const ResourceData& planned) {
      ++asked;
      EXPECT_EQ(prior.Id(), "web") << c.name;
      EXPECT_EQ(planned.getInt("port"), 81) << c.name;
      return c.idChanges;
    };
    Plan p = planChange(f.type(), c.prior, c.proposed, c.config);
    EXPECT_TRUE(p.diagnostics.empty()) << c.name;
    ASSERT_EQ(p.outcome, c.outcome) << c.name;
    EXPECT_EQ(p.requiresReplace, c.replace) << c.name;
    // True for the two newPort cases. A create has no prior, the unchanged case is not Planned
    // although its idChanges is true, and the key change has a replace list, so in these the
    // callback must not be asked.
    const bool inPlace = !c.prior.isNull() && c.outcome == Plan::Planned && c.replace.empty();
    EXPECT_EQ(asked, inPlace ? 1 : 0) << c.name << ": only an update in place may move the identifier";
    // The unchanged case ends here, as the state checks below describe a planned change.
    if (c.outcome != Plan::Planned) continue;
    EXPECT_EQ(p.state.get("uuid")->isUnknown(), c.uuidUnknown) << c.name;
    EXPECT_EQ(p.state.get("id")->isUnknown(), c.idUnknown) << c.name;
    EXPECT_EQ(*p.state.get("port"), *c.proposed.get("port")) << c.name;
  }
}

TEST(Lifecycle, APlanJudgesTheConfigurationOnceItsValuesAreKnown) {
  Fixture f;
  int asked = 0;
  Diagnostics said;
  // The callback returns "said" by reference to the local, so each step below sets the answer
  // before it plans.
  f.resource.validate = [&](const ResourceData& config) {
    ++asked;
    EXPECT_EQ(config.getString("name"), "web");
    return said;
  };
  const Value proposed = thing("", "web", Value::integer(80), Value::null());

  said = {{Diagnostic::Warning, "Deprecated", "", {"port"}}};
  Plan warned = planChange(f.type(), Value::null(), proposed, proposed);
  EXPECT_EQ(warned.outcome, Plan::Planned);
  ASSERT_EQ(warned.diagnostics.size(), 1u) << "a warning travels with the plan";

  said = errorDiag("Invalid name");
  // Passing a prior shows that an error refuses an update just as it would a create.
  Plan refused = planChange(f.type(), kPrior, proposed, proposed);
  EXPECT_EQ(refused.outcome, Plan::Refused);
  EXPECT_TRUE(hasError(refused.diagnostics));

  // An integer beyond 64 bits is refused before the resource is asked.
  asked = 0;
  // 1e30 is far above the largest signed 64-bit integer, about 9.2e18. "said" still holds an
  // error, so a call to validate would add a second diagnostic and break the count of one.
  const Value huge = thing("", "web", Value::number(Number::ofDecimal("1e30")), Value::null());
  Plan beyond = planChange(f.type(), Value::null(), huge, huge);
  EXPECT_EQ(beyond.outcome, Plan::Refused);
  ASSERT_EQ(beyond.diagnostics.size(), 1u);
  EXPECT_EQ(beyond.diagnostics[0].path, (std::vector<std::string>{"port"}));
  EXPECT_EQ(asked, 0);

  // A resource that goes is not judged at all.
  Plan gone = planChange(f.type(), kPrior, Value::null(), Value::null());
  // "said" is still an error at this point, so the Planned outcome itself shows that validate was
  // not consulted.
  EXPECT_EQ(gone.outcome, Plan::Planned);
  EXPECT_TRUE(gone.state.isNull());
  EXPECT_TRUE(gone.diagnostics.empty());
  EXPECT_EQ(asked, 0);
}

TEST(Lifecycle, AFailedApplyLeavesWhatTheHostMustRecord) {
  // The id is null even for the update cases, so the "web" in the expected state comes from
  // SetId() in the callback.
  const Value planned = thing("", "web", Value::integer(81), Value::unknown());
  struct Case {
    const char* name;
    Value prior, planned;
    std::string setsId;  // what the callback names the object ("": nothing)
    bool fails;
    Value state;
  };
  // The uuid is null because the plan had it unknown and no callback fills it in; state must not
  // hold unknowns.
  const Value created = thing("web", "web", Value::integer(81), Value::null());
  const std::vector<Case> cases = {
      {"a create: unknowns stored as null", Value::null(), planned, "web", false, created},
      {"a failed create that named the object keeps it, for the host to taint", Value::null(), planned, "web", true,
       created},
      {"a failed create that named nothing leaves nothing", Value::null(), planned, "", true, Value::null()},
      {"a failed update leaves the object as it was", kPrior, planned, "web", true, kPrior},
      {"an update", kPrior, planned, "web", false, created},
      {"a failed delete keeps the object", kPrior, Value::null(), "", true, kPrior},
      {"a delete", kPrior, Value::null(), "", false, Value::null()},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::string called;
    auto callback = [&](const char* which) {
      // "which" is captured by value because it is a parameter of the outer lambda and is gone
      // once that returns. c and called are locals of the loop body's scope and outlive the apply,
      // so references do.
      return [&c, &called, which](ResourceData& d, const Meta&) {
        called = which;
        if (!c.setsId.empty()) d.SetId(c.setsId);
        // prior() can be null, so it is tested before Id() is called on it.
        const bool sawPrior = d.prior() && d.prior()->Id() == "web";
        EXPECT_EQ(sawPrior, which == std::string("update")) << c.name << ": only an update sees the prior state";
        return c.fails ? errorDiag("Cannot " + std::string(which)) : Diagnostics{};
      };
    };
    f.resource.create = callback("create");
    f.resource.update = callback("update");
    f.resource.del = callback("delete");
    Outcome out = applyChange(f.type(), c.prior, c.planned, Meta{});
    // The null plan is tested first: a delete has a prior too, and would otherwise be taken for an
    // update.
    EXPECT_EQ(called, c.planned.isNull() ? "delete" : c.prior.isNull() ? "create" : "update") << c.name;
    EXPECT_EQ(hasError(out.diagnostics), c.fails) << c.name;
    // The state is optional, and an apply must fill it in even on failure. A null value inside it
    // means no object, which is different from an empty optional.
    ASSERT_TRUE(out.state) << c.name;
    EXPECT_EQ(*out.state, c.state) << c.name;
  }
}

TEST(Lifecycle, WhatACallbackLeftUnsaidOrThrewIsStillAnError) {
  Fixture f;
  bool tells = false;
  f.resource.create = [&](ResourceData& d, const Meta&) {
    d.SetId("web");
    d.getInt("port");  // beyond 64 bits: reads as 0
    // With tells false the callback hides the failed read of port and the kit has to add it; with
    // tells true the callback returns it and the kit must not add it again. Both ways exactly one
    // diagnostic is left.
    return tells ? d.readErrors() : Diagnostics{};
  };
  // Applied directly, because planChange() would refuse this value before any callback ran.
  const Value huge = thing("", "web", Value::number(Number::ofDecimal("1e30")), Value::null());
  for (bool told : {false, true}) {
    tells = told;
    Outcome out = applyChange(f.type(), Value::null(), huge, Meta{});
    ASSERT_EQ(out.diagnostics.size(), 1u) << (told ? "told once, not twice" : "told by the kit");
    EXPECT_EQ(out.diagnostics[0].summary, "Invalid integer value");
  }

  // The message carries a control byte as raw reply text might. The expected detail below is a
  // fixed sentence naming the operation and the type, so nothing of the message can show up in it.
  f.resource.update = [](ResourceData&, const Meta&) -> Diagnostics { throw std::runtime_error("reply bytes \x01"); };
  f.resource.read = f.resource.update;
  Outcome updated = applyChange(f.type(), kPrior, thing("web", "web", Value::integer(81), Value::null()), Meta{});
  ASSERT_EQ(updated.diagnostics.size(), 1u);
  EXPECT_EQ(updated.diagnostics[0].summary, "Internal error in the provider");
  EXPECT_EQ(updated.diagnostics[0].detail,
            "An unexpected failure stopped the update of kit_thing; nothing more of it was done.");
  // The planned port was 81, yet the prior state with port 80 comes back whole.
  EXPECT_EQ(*updated.state, kPrior);
  // A failed read differs from a failed update: it returns no state at all, so a caller must test
  // the optional before using it.
  Outcome read = readResource(f.type(), kPrior, Meta{});
  EXPECT_TRUE(hasError(read.diagnostics));
  EXPECT_FALSE(read.state) << "a failed read keeps the state as the host sent it";
}

TEST(Lifecycle, AReadDropsOnlyWhatItFoundGone) {
  Fixture f;
  std::string id;
  bool asked = false;
  f.resource.read = [&](ResourceData& d, const Meta&) {
    asked = true;
    // The id is captured by reference and decides the finding: "web" says the object is there, an
    // empty id says it is gone.
    d.SetId(id);
    return Diagnostics{};
  };
  id = "web";
  Outcome found = readResource(f.type(), kPrior, Meta{});
  ASSERT_TRUE(found.state);
  EXPECT_EQ(*found.state, kPrior);
  id = "";
  Outcome gone = readResource(f.type(), kPrior, Meta{});
  ASSERT_TRUE(gone.state);
  // Gone is a state that is present and null, so the host drops the object; an empty optional
  // would mean that the read failed.
  EXPECT_TRUE(gone.state->isNull());
  // Reset because the two reads above have set it.
  asked = false;
  Outcome none = readResource(f.type(), Value::null(), Meta{});
  EXPECT_FALSE(asked) << "nothing to read";
  ASSERT_TRUE(none.state);
  EXPECT_TRUE(none.state->isNull());
}

}  // namespace
}  // namespace tfkit
