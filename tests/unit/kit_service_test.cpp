// The provider service as the host calls it: nothing that a callback throws
// leaves a request handler, and what the host must record survives.
#include <gtest/gtest.h>

#include <malloc.h>

#include <stdexcept>

#include "tfkit/provider_service.h"
#include "tfkit/resource_data.h"
#include "tfkit/wire.h"
#include "util/utf8.h"

namespace tfkit {
namespace {

// The block leaves out "id" on purpose: thingType() adds it through withIdAttribute(), and the
// schema reply test expects the service to describe it beside "name" and "port".
std::shared_ptr<Block> thingSchema() {
  auto b = std::make_shared<Block>();
  Attribute name;
  name.kind = Attribute::String;
  name.optional = true;
  b->attrs.emplace("name", name);
  Attribute port;
  port.kind = Attribute::Int;
  port.optional = true;
  b->attrs.emplace("port", port);
  return b;
}

// dynamic() encodes and stateOf() decodes with this one type, so an attribute added to
// thingSchema() reaches both directions at once; the objects the tests build by hand must then
// gain it too.
TypePtr thingType() { return impliedType(*withIdAttribute(*thingSchema()), false); }

tfplugin5::DynamicValue dynamic(const Value& v) {
  tfplugin5::DynamicValue dv;
  toDynamic(v, thingType(), &dv);
  return dv;
}

// The plan of a create: name and port are known, while the id stays unknown until a create
// callback calls SetId().
Value planned(Value port = Value::integer(80)) {
  return Value::object({{"id", Value::unknown()}, {"name", Value::string("web")}, {"port", std::move(port)}});
}

// A provider of one resource type whose callbacks are the test's.
Provider providerWith(Resource r, std::function<std::pair<Meta, Diagnostics>(ResourceData&)> configure = {}) {
  Provider p;
  p.schema = std::make_shared<Block>();
  // The schema is set before r moves into the factory below, which hands out a copy of r on each
  // call. A test therefore fills in callbacks only, and a schema it had set itself would be
  // overwritten.
  r.schema = thingSchema();
  p.resources.emplace("kit_thing", [r = std::move(r)] { return r; });
  p.configure = std::move(configure);
  return p;
}

// The null arguments choose the operation: a null prior with a plan is a create, a prior with a
// null plan is a delete, and two values are an update. The plan also serves as the configuration.
tfplugin5::ApplyResourceChange::Response apply(ProviderService& s, const Value& prior, const Value& plan) {
  tfplugin5::ApplyResourceChange::Request req;
  req.set_type_name("kit_thing");
  *req.mutable_prior_state() = dynamic(prior);
  *req.mutable_planned_state() = dynamic(plan);
  *req.mutable_config() = dynamic(plan);
  tfplugin5::ApplyResourceChange::Response resp;
  // The call must return OK even when a callback threw, since the failure travels in the
  // diagnostics of the response.
  EXPECT_TRUE(s.ApplyResourceChange(nullptr, &req, &resp).ok());
  return resp;
}

Value stateOf(const tfplugin5::DynamicValue& dv) {
  DecodeResult r = fromDynamic(dv, thingType());
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles only
  // in a function returning void.
  EXPECT_TRUE(r.ok()) << r.status().message();
  return r.value();
}

bool hasErrorDiag(const google::protobuf::RepeatedPtrField<tfplugin5::Diagnostic>& diags) {
  for (const auto& d : diags)
    if (d.severity() == tfplugin5::Diagnostic::ERROR) return true;
  return false;
}

std::string schemaReply(ProviderService& s) {
  grpc::ByteBuffer req, resp;
  EXPECT_TRUE(s.GetSchemaRaw(nullptr, &req, &resp).ok());
  std::vector<grpc::Slice> slices;
  EXPECT_TRUE(resp.Dump(&slices).ok());
  std::string out;
  // A byte buffer may hold the reply in several slices, so they are joined before the bytes are
  // compared.
  for (const auto& x : slices) out.append(reinterpret_cast<const char*>(x.begin()), x.size());
  return out;
}

// The binary carries the reply encoded when it was built; a provider without
// it encodes the same bytes on the first call, and lazily made blocks are
// the ones the reply describes.
TEST(KitService, TheSchemaReplyMadeWithTheBinaryIsWhatTheFirstCallWouldMake) {
  const std::string made = encodeSchemaReply(providerWith({}));
  ProviderService atFirstCall([] { return providerWith({}); });
  // The factory refers to "made" by reference, which holds because "made" is declared first and so
  // outlives the service.
  ProviderService withBinary([&] {
    Provider p = providerWith({});
    p.encodedSchema = made;
    return p;
  });
  // The comparison is of bytes, not of parsed messages, so the encoder has to write the same order
  // on each run.
  EXPECT_EQ(schemaReply(atFirstCall), made);
  EXPECT_EQ(schemaReply(withBinary), made);
  EXPECT_EQ(schemaReply(withBinary), made);  // later calls share the same bytes

  tfplugin5::GetProviderSchema::Response r;
  ASSERT_TRUE(r.ParseFromString(made));
  EXPECT_TRUE(r.server_capabilities().get_provider_schema_optional());
  ASSERT_EQ(r.resource_schemas().count("kit_thing"), 1u);
  std::vector<std::string> names;
  for (const auto& a : r.resource_schemas().at("kit_thing").block().attributes()) names.push_back(a.name());
  EXPECT_EQ(names, (std::vector<std::string>{"id", "name", "port"}));
}

TEST(KitService, AThrowingCreateAfterItsRequestKeepsTheIdentifierSoTheHostTaintsIt) {
  Resource r;
  // SetId() before the throw stands for an object that already exists when the failure comes.
  // Dropping the state here would leave that object with nobody tracking it.
  r.create = [](ResourceData& d, const Meta&) -> Diagnostics {
    d.SetId("web");
    throw std::out_of_range("number overflow parsing '1e999'");
  };
  ProviderService s([r] { return providerWith(r); });
  auto resp = apply(s, Value::null(), planned());
  ASSERT_TRUE(hasErrorDiag(resp.diagnostics()));
  EXPECT_EQ(resp.diagnostics(0).detail().find("1e999"), std::string::npos) << "the exception is not quoted";
  Value st = stateOf(resp.new_state());
  ASSERT_EQ(st.kind(), Value::Object);
  // The two texts are equal but have different sources: the id comes from SetId() in the callback,
  // as the plan had it unknown, and the name comes from the plan.
  EXPECT_EQ(st.get("id")->str(), "web");
  EXPECT_EQ(st.get("name")->str(), "web");
}

TEST(KitService, ThrowingCallbacksLeaveWhatTheHostHad) {
  const Value prior =
      Value::object({{"id", Value::string("web")}, {"name", Value::string("web")}, {"port", Value::integer(80)}});
  Resource r;
  auto boom = [](ResourceData&, const Meta&) -> Diagnostics { throw std::bad_alloc(); };
  // An int is not a std::exception, so a handler for that class alone would let this one through;
  // the bad_alloc of the other callbacks covers the standard kind.
  r.create = [](ResourceData&, const Meta&) -> Diagnostics { throw 42; };  // before any identifier
  r.update = boom;
  r.del = boom;
  r.read = boom;
  ProviderService s([r] { return providerWith(r); });

  auto created = apply(s, Value::null(), planned());
  EXPECT_TRUE(hasErrorDiag(created.diagnostics()));
  EXPECT_TRUE(stateOf(created.new_state()).isNull()) << "nothing was created";

  Value changed = prior;
  // Only the copy gets port 81. After the failed update the state has to equal prior, with port
  // 80, as no part of the change may be recorded.
  changed.attrs()["port"] = Value::integer(81);
  auto updated = apply(s, prior, changed);
  EXPECT_TRUE(hasErrorDiag(updated.diagnostics()));
  EXPECT_EQ(stateOf(updated.new_state()), prior);

  // Answering a failed delete with a null state would make the host forget an object that is still
  // there.
  auto deleted = apply(s, prior, Value::null());
  EXPECT_TRUE(hasErrorDiag(deleted.diagnostics()));
  EXPECT_EQ(stateOf(deleted.new_state()), prior);

  tfplugin5::ReadResource::Request rq;
  rq.set_type_name("kit_thing");
  *rq.mutable_current_state() = dynamic(prior);
  tfplugin5::ReadResource::Response rr;
  EXPECT_TRUE(s.ReadResource(nullptr, &rq, &rr).ok());
  EXPECT_TRUE(hasErrorDiag(rr.diagnostics()));
  EXPECT_EQ(stateOf(rr.new_state()), prior);
}

TEST(KitService, AThrowingConfigureIsAnErrorDiagnostic) {
  ProviderService s([] {
    return providerWith(Resource{},
                        [](ResourceData&) -> std::pair<Meta, Diagnostics> { throw std::runtime_error("boom"); });
  });
  tfplugin5::Configure::Request req;
  // The provider's own block is empty, so its configuration is an empty object and thingType()
  // does not fit here.
  toDynamic(Value::object({}), Type::object({}), req.mutable_config());
  tfplugin5::Configure::Response resp;
  EXPECT_TRUE(s.Configure(nullptr, &req, &resp).ok());
  EXPECT_TRUE(hasErrorDiag(resp.diagnostics()));
}

TEST(KitService, ADiagnosticQuotingAnAttributeNameThatIsNotUtf8StaysReadable) {
  ProviderService s([] { return providerWith(Resource{}); });
  tfplugin5::ValidateResourceTypeConfig::Request req;
  req.set_type_name("kit_thing");
  // Written by hand because dynamic() encodes by thingType() and cannot produce a name outside the
  // schema. In C++ a hex escape takes in each hex digit that follows it, so the character after an
  // escape must not be one.
  req.mutable_config()->set_msgpack("\x83\xa2id\xc0\xa4name\xc0\xa4p\xffrt\xc0");  // "p\xffrt" for "port"
  tfplugin5::ValidateResourceTypeConfig::Response resp;
  EXPECT_TRUE(s.ValidateResourceTypeConfig(nullptr, &req, &resp).ok());
  ASSERT_TRUE(hasErrorDiag(resp.diagnostics()));
  const std::string& detail = resp.diagnostics(0).detail();
  // The expected text is a literal backslash followed by "xFF": the one bad byte is spelled out as
  // four ASCII characters.
  EXPECT_NE(detail.find("p\\xFFrt"), std::string::npos) << detail;
  EXPECT_TRUE(util::isUtf8(detail));
  std::string wire;
  EXPECT_TRUE(resp.SerializeToString(&wire));
  tfplugin5::ValidateResourceTypeConfig::Response back;
  EXPECT_TRUE(back.ParseFromString(wire)) << "a reader that checks UTF-8 takes it";
}

// A list of nulls as the host writes it: array32 header, then one byte each.
std::string nullList(size_t n) {
  std::string mp = "\xdd";
  // The count goes out with its high byte first: 1,000,000 is 0x000F4240 and gives 00 0F 42 40.
  // With the header the text is n + 5 bytes long.
  for (int i = 3; i >= 0; --i) mp += static_cast<char>((n >> (8 * i)) & 0xff);
  mp.append(n, '\xc0');
  return mp;
}

size_t heapInUse() {
  struct mallinfo2 m = mallinfo2();
  // Large blocks are mapped separately and counted in hblkhd, so without it the array of a million
  // values could go unseen.
  return m.uordblks + m.hblkhd;
}

TEST(KitService, AValueFromTheHostCostsTensOfBytesNotHundreds) {
  static_assert(sizeof(Value) <= 16);
  const size_t n = 1'000'000;
  std::string mp = nullList(n);
  auto type = Type::list(Type::object({{"a", Type::string()}}));
  // Taken after the input and the type are built, so the difference holds only what decoding
  // allocates.
  size_t before = heapInUse();
  DecodeResult r = decodeMsgpack(mp, type);
  size_t used = heapInUse() - before;
  ASSERT_TRUE(r.ok()) << r.status().message();
  ASSERT_EQ(r.value().items().size(), n);
  // The skip leaves the test at once, so the checks further down do not run either.
  if (used == 0) GTEST_SKIP() << "the allocator keeps no figures here (a sanitizer's own)";
  // The margin allows for spare capacity: an array grown to 1,048,576 entries of 16 bytes is
  // 16,777,216 bytes, which divides to 16.
  EXPECT_LE(used / n, 20u) << "bytes per null";

  // Texts and nested objects stay small as well; copies share until changed.
  std::vector<Value> items;
  before = heapInUse();
  for (int i = 0; i < 1000; ++i) items.push_back(Value::string("a"));
  // The figure includes the growth of the items array as well as the texts.
  EXPECT_LE((heapInUse() - before) / 1000, 80u) << "bytes per short text";
  Value whole = Value::list(std::move(items));
  before = heapInUse();
  Value copy = whole;
  EXPECT_LT(heapInUse() - before, 64u) << "a copy shares";
  // Writing through items() has to detach the copy first, or the change would show in "whole" too.
  copy.items()[0] = Value::string("b");
  EXPECT_EQ(whole.items()[0].str(), "a") << "a change stays in the copy";
  EXPECT_EQ(copy.items()[0].str(), "b");
}

TEST(KitService, AValueTakesOnePartOfItselfSafely) {
  Value v = Value::list({Value::object({{"a", Value::string("inner text, long enough for the heap")}})});
  // The source lives inside the list being replaced. The assignment must take hold of it before
  // letting the old list go, or it would read a destroyed value; the next assignment does the same
  // with a copy in place of a move.
  v = std::move(v.items()[0]);
  ASSERT_EQ(v.kind(), Value::Object);
  v = *v.get("a");
  EXPECT_EQ(v.str(), "inner text, long enough for the heap");
  Value typed = Value::list({Value::integer(1)});
  typed.setDynamicType(Type::list(Type::number()));
  Value copy = typed;
  // The append has to give the copy its own items while it keeps the dynamic type; clearing that
  // type afterwards must leave the items alone.
  copy.items().push_back(Value::integer(2));
  EXPECT_EQ(typed.items().size(), 1u);
  EXPECT_EQ(copy.items().size(), 2u);
  EXPECT_EQ(*copy.dynamicType(), *Type::list(Type::number()));
  copy.setDynamicType(nullptr);
  EXPECT_FALSE(copy.dynamicType());
  EXPECT_EQ(copy.items()[1].num().i, 2);
}

TEST(KitService, AValueBeyondTheLimitIsADiagnosticNotAnAllocation) {
  Resource r;
  ProviderService s([r] { return providerWith(r); });
  tfplugin5::PlanResourceChange::Request req;
  req.set_type_name("kit_thing");
  // One null per byte of the limit plus the five header bytes puts the input just past it. Decoded
  // at 16 bytes a value, it would take about sixteen times its size.
  req.mutable_proposed_new_state()->set_msgpack(nullList(kMaxDynamicValueBytes));
  tfplugin5::PlanResourceChange::Response resp;
  EXPECT_TRUE(s.PlanResourceChange(nullptr, &req, &resp).ok());
  ASSERT_TRUE(hasErrorDiag(resp.diagnostics()));
  EXPECT_NE(resp.diagnostics(0).detail().find("more than the 16 MiB"), std::string::npos)
      << resp.diagnostics(0).detail();
}

}  // namespace
}  // namespace tfkit
