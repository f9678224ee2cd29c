// Attribute paths over resource data, and the mapper that fills a nested list
// item's record from the item read whole as a map.
#include "tfkit/resource_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "qbrevand/engine.h"
#include "qbrevand_client/record.h"
#include "support.h"

using namespace tfkit;

namespace {

Attribute text() { return Attribute{.kind = Attribute::String, .optional = true}; }
Attribute integer() { return Attribute{.kind = Attribute::Int, .optional = true}; }
// A single block is also a list, only with maxItems 1, which is why its members are read through
// index 0, as in block.0.field.
Attribute listOf(Block b, int maxItems = 0) {
  return Attribute{
      .kind = Attribute::List, .optional = true, .maxItems = maxItems, .elem = std::make_shared<Block>(std::move(b))};
}

// name, port, list[{field, n, sub[{x}]}], block(max 1)[{field, deep(max 1)[{v}]}] and the id.
std::shared_ptr<const Block> schema() {
  // The blocks are built from the inside out because listOf takes its block by value: a member
  // added to sub after item is built would not reach the schema.
  Block sub{{{"x", integer()}}};
  Block item{{{"field", text()}, {"n", integer()}, {"sub", listOf(sub)}}};
  Block deep{{{"v", text()}}};
  Block single{{{"field", text()}, {"deep", listOf(deep, 1)}}};
  Block top{{{"name", text()}, {"port", integer()}, {"list", listOf(item)}, {"block", listOf(single, 1)}}};
  return withIdAttribute(top);
}

Value s(std::string v) { return Value::string(std::move(v)); }
Value i(int64_t v) { return Value::integer(v); }
Value l(std::vector<Value> v) { return Value::list(std::move(v)); }
Value o(std::map<std::string, Value> v) { return Value::object(std::move(v)); }
// Null means that an attribute was not set, which isSet tells apart from an explicit zero or empty
// value although get reads them alike.
const Value null = Value::null();

// The first list item has every attribute set and the second has them all null, while port is an
// explicit 0. The caller supplies the block, so the same state serves with and without one.
Value state(Value block) {
  return o({{"id", s("web")},
            {"name", s("web")},
            {"port", i(0)},
            {"list", l({o({{"field", s("a")}, {"n", i(1)}, {"sub", l({o({{"x", i(5)}}), o({{"x", i(6)}})})}}),
                        o({{"field", null}, {"n", null}, {"sub", null}})})},
            {"block", std::move(block)}});
}

TEST(AttributePaths, ReadValuesCountsItemsAndZerosWhereNothingIs) {
  const ResourceData withBlock(schema(), state(l({o({{"field", s("f")}, {"deep", l({o({{"v", s("deep-v")}})})}})})));
  const ResourceData noBlock(schema(), state(l({})));
  // Here the whole state is null, so even top-level attributes have to take their zeros from the
  // schema alone.
  const ResourceData empty(schema(), null);

  struct Case {
    // The case keeps a reference, so the three data objects above must outlive the table.
    const ResourceData& d;
    const char* path;
    Datum::Kind kind;
    std::string rendered;
  };
  // Rendered maps list their keys by name and not in schema order: the block prints deep before
  // field although field is declared first.
  const std::string zeroItem = "map[field: n:0 sub:[]]";
  // "#" gives an item count and a number picks an item. Where the schema knows the path, it
  // decides the kind even if no value is there, so list.99.n is the integer 0, but an unknown name
  // or a bad index such as -1 gives an empty text.
  const std::vector<Case> cases = {
      {withBlock, "name", Datum::Text, "web"},
      {withBlock, "port", Datum::Int, "0"},
      {withBlock, "list.#", Datum::Int, "2"},
      {withBlock, "list.0.field", Datum::Text, "a"},
      {withBlock, "list.0.n", Datum::Int, "1"},
      {withBlock, "list.0.sub.#", Datum::Int, "2"},
      {withBlock, "list.0.sub.1.x", Datum::Int, "6"},
      {withBlock, "list.1.field", Datum::Text, ""},
      {withBlock, "list.1.n", Datum::Int, "0"},
      {withBlock, "list.1.sub.#", Datum::Int, "0"},
      {withBlock, "list.0", Datum::Map, "map[field:a n:1 sub:[map[x:5] map[x:6]]]"},
      {withBlock, "list.1", Datum::Map, zeroItem},
      {withBlock, "list", Datum::List, "[map[field:a n:1 sub:[map[x:5] map[x:6]]] " + zeroItem + "]"},
      {withBlock, "block.#", Datum::Int, "1"},
      {withBlock, "block.0.field", Datum::Text, "f"},
      {withBlock, "block.0.deep.0.v", Datum::Text, "deep-v"},
      {withBlock, "block.0", Datum::Map, "map[deep:[map[v:deep-v]] field:f]"},
      // Past the last item and below an absent block: zeros, never a failure.
      {withBlock, "list.2", Datum::Map, zeroItem},
      {withBlock, "list.2.field", Datum::Text, ""},
      {withBlock, "list.99.n", Datum::Int, "0"},
      {withBlock, "list.99.sub.#", Datum::Int, "0"},
      {withBlock, "list.99.sub.3.x", Datum::Int, "0"},
      {noBlock, "block.#", Datum::Int, "0"},
      {noBlock, "block.0.field", Datum::Text, ""},
      {noBlock, "block.0.deep.0.v", Datum::Text, ""},
      {noBlock, "block.0", Datum::Map, "map[deep:[] field:]"},
      {empty, "name", Datum::Text, ""},
      {empty, "port", Datum::Int, "0"},
      {empty, "list.#", Datum::Int, "0"},
      {empty, "list.0", Datum::Map, zeroItem},
      {empty, "list.0.sub.0.x", Datum::Int, "0"},
      // Paths the schema does not know read as the empty text.
      {withBlock, "nosuch", Datum::Text, ""},
      {withBlock, "name.x", Datum::Text, ""},
      {withBlock, "list.x.field", Datum::Text, ""},
      {withBlock, "list.-1.field", Datum::Text, ""},
      {withBlock, "list.0.nosuch", Datum::Text, ""},
      {withBlock, "", Datum::Text, ""},
  };
  for (const Case& c : cases) {
    Datum d = c.d.get(c.path);
    EXPECT_EQ(d.kind, c.kind) << c.path;
    EXPECT_EQ(d.render(), c.rendered) << c.path;
  }

  // The typed getters cope with a mismatch: the integer 1 is returned as the text "1", and the
  // text "a" read as an integer gives 0.
  EXPECT_EQ(withBlock.getString("list.0.n"), "1");
  EXPECT_EQ(withBlock.getInt("list.0.field"), 0);
  EXPECT_EQ(withBlock.getInt("list.#"), 2);
}

TEST(AttributePaths, IsSetAndTheIdentifier) {
  Value st = state(l({}));
  // An unknown value is neither null nor usable, and isSet has to report it as not set.
  st.attrs()["name"] = Value::unknown();
  ResourceData d(schema(), st);
  // An item that exists does not make its attributes set: list.1.field is null and list.5.field
  // lies past the end, and both give false.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"port", true},   // explicitly 0 is set
      {"name", false},  // unknown
      {"list", true},           {"list.0.field", true}, {"list.0.sub.1.x", true},
      {"list.1.field", false},  {"list.1.sub", false},  {"list.5.field", false},
      {"block.0.field", false}, {"nosuch", false},      {"list.x", false},
  };
  for (const auto& [path, set] : cases) EXPECT_EQ(d.isSet(path), set) << path;

  EXPECT_EQ(d.Id(), "web");
  d.SetId("other");
  EXPECT_EQ(d.Id(), "other");
  EXPECT_TRUE(d.isSet("id"));
  // An empty identifier counts as no identifier, so isSet turns false again after having been
  // true.
  d.SetId("");
  EXPECT_EQ(d.Id(), "");
  EXPECT_FALSE(d.isSet("id"));

  ResourceData fresh(schema(), null);
  EXPECT_EQ(fresh.Id(), "");
  // The state is null here, so SetId has to work without an existing object to write into.
  fresh.SetId("x");
  EXPECT_EQ(fresh.Id(), "x");
}

// ---- the nested-element mapper --------------------------------------------------

using qbrevand_client::Rec;
using qbrevand_client::Record;
using qbrevand_client::RecordType;

// The record's keys use hyphens while the items in the cases use underscores, so
// alternate_server_port has to find alternate-server-port.
constexpr Record kAlternatePort({
    {"alternate-name", qbrevand_client::Text},
    {"alternate", qbrevand_client::Int},
    {"alternate-server-port", qbrevand_client::Int},
});

Datum dt(std::string v) { return Datum{.kind = Datum::Text, .text = std::move(v)}; }
Datum di(int64_t v) { return Datum{.kind = Datum::Int, .integer = v}; }

TEST(MapEntity, FillsByJsonKeyAndWarnsOnceForAKeyThatNamesNoField) {
  struct Case {
    const char* what;
    std::map<std::string, Datum> item;
    std::string json;
    std::vector<std::string> warned;
  };
  // Zeros cause no warning and vanish in encoding, which gives {}. A key that names no field is
  // reported and skipped, and the keys around it are still filled.
  const std::vector<Case> cases = {
      {"every attribute set",
       {{"alternate_name", dt("alt")}, {"alternate", di(2)}, {"alternate_server_port", di(8080)}},
       R"({"alternate-name":"alt","alternate":2,"alternate-server-port":8080})",
       {}},
      {"every attribute at its zero",
       {{"alternate_name", dt("")}, {"alternate", di(0)}, {"alternate_server_port", di(0)}},
       "{}",
       {}},
      {"one key that names no field",
       {{"alternate_name", dt("alt")}, {"bogus_key", dt("x")}, {"alternate_server_port", di(9)}},
       R"({"alternate-name":"alt","alternate-server-port":9})",
       {"bogus_key"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rec r(kAlternatePort);
    // Warnings go to standard error, so descriptor 2 is captured while the mapper runs.
    std::string err = unit::captureFd(2, [&] { qbrevand::mapEntity(c.item, r); });
    EXPECT_EQ(qbrevand_client::encode(r).value(), c.json);
    std::string want;
    // The key goes into the pattern unescaped, so a new case whose key holds regex characters
    // would need them escaped.
    for (const std::string& key : c.warned)
      want += "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \\[WARN\\] You probably weren't expecting " + key +
              " to be an invalid field\n";
    // The match must cover the whole output, so a repeated warning fails, and with no expected
    // keys so does any output at all.
    EXPECT_TRUE(std::regex_match(err, std::regex(want))) << err;
  }
}

// The converter reads such a list item whole and hands it to the mapper.
TEST(MapEntity, TheConverterFillsMapperListsFromWholeItems) {
  const Record port({
      {"port-number", qbrevand_client::Int},
      qbrevand_client::ListOf("alternate-port", kAlternatePort, qbrevand_client::ByMap),
  });
  const Record top({qbrevand_client::ListOf("port-list", port), {"name", qbrevand_client::Text}});
  auto block = withIdAttribute(qbrevand::schemaOf(top));
  // The two items have complementary nulls: the first lacks only the server port and the second
  // has nothing else, so each null must drop out of its own item without affecting the other.
  Value alt1 = o({{"alternate_name", s("a1")}, {"alternate", i(1)}, {"alternate_server_port", null}});
  Value alt2 = o({{"alternate_name", null}, {"alternate", null}, {"alternate_server_port", i(81)}});
  ResourceData d(block, o({{"id", null},
                           {"name", s("srv")},
                           {"port_list", l({o({{"port_number", i(80)}, {"alternate_port", l({alt1, alt2})}})})}}));
  Rec r(top);
  std::string err = unit::captureFd(2, [&] { qbrevand::fill(r, d, ""); });
  // Null attributes are still keys of the item, and since each one names a field the mapper must
  // stay silent.
  EXPECT_EQ(err, "");
  // "port-list" comes before "name" because the record declares it first, whatever the order in
  // the resource data.
  EXPECT_EQ(qbrevand_client::encode(r).value(),
            R"({"port-list":[{"port-number":80,"alternate-port":[{"alternate-name":"a1","alternate":1},)"
            R"({"alternate-server-port":81}]}],"name":"srv"})");
}

}  // namespace
