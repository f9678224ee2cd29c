// The schema a record table implies, and that schema as the host receives it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "qbrevand/engine.h"
#include "tfkit/wire.h"

using namespace qbrevand_client;

namespace {

// Serves both as the item of the list and as the content of the single block, so one set of
// expected attributes covers both. Its "id" shows that the renaming to id2 also happens at depth,
// where no resource identifier is added.
constexpr Record kNested({{"id", Int}, {"v", Text}, {"secret-key", Text, Sensitive}});
// Each row brings in another rule of the mapping: hyphens become underscores, "id" and "provider"
// come out as id2 and provider2, a fourth field gives the attribute name outright, NoAttribute
// drops the row, and SchemaOnly still yields a plain optional attribute.
constexpr Record kRecord({
    {"name", Text, Key | Required},
    {"100-cont-wait", Int},
    {"id", Int},
    {"provider", Text},
    {"pass-phrase", Text, Sensitive},
    {"computed-one", Text, Computed},
    {"client-Request-CA", Text, 0, "client_request_ca"},
    {"never-an-attribute", Text, NoAttribute},
    {"schema-only", Text, SchemaOnly},
    ListOf("items", kNested),
    BlockOf("single", kNested),
});

// For a block only type and maxItems are compared, so its four flags are fillers. A maxItems of 0
// means a list without a limit, 1 a block that may appear once.
struct Want {
  const char* type;  // "\"string\"", "\"number\"" or "block"
  bool required, optional, computed, sensitive;
  int maxItems = 0;
};

TEST(Schema, KindsFlagsAndNamesReachTheHost) {
  const tfkit::Block block = qbrevand::schemaOf(kRecord);
  EXPECT_TRUE(block.attrs.at("name").forceNew);
  EXPECT_FALSE(block.attrs.at("100_cont_wait").forceNew);
  EXPECT_EQ(block.attrs.count("never_an_attribute"), 0u);

  // The identifier joins the block only here, which is why the record's own "id" has to make way
  // as id2; both must then stand side by side in the result.
  const tfplugin5::Schema s = tfkit::toProtoSchema(*tfkit::withIdAttribute(block), 4);
  EXPECT_EQ(s.version(), 4);

  const std::map<std::string, Want> top = {
      {"100_cont_wait", {"\"number\"", false, true, false, false}},
      {"client_request_ca", {"\"string\"", false, true, false, false}},
      {"computed_one", {"\"string\"", false, true, true, false}},
      {"id", {"\"string\"", false, true, true, false}},  // the resource identifier
      {"id2", {"\"number\"", false, true, false, false}},
      {"name", {"\"string\"", true, false, false, false}},
      {"pass_phrase", {"\"string\"", false, true, false, true}},
      {"provider2", {"\"string\"", false, true, false, false}},
      {"schema_only", {"\"string\"", false, true, false, false}},
      {"items", {"block", false, false, false, false, 0}},
      {"single", {"block", false, false, false, false, 1}},
  };
  const std::map<std::string, Want> nested = {
      {"id2", {"\"number\"", false, true, false, false}},
      {"secret_key", {"\"string\"", false, true, false, true}},
      {"v", {"\"string\"", false, true, false, false}},
  };

  auto check = [](const tfplugin5::Schema::Block& b, const std::map<std::string, Want>& want,
                  const std::string& where) {
    // A name is recorded only after it was found in want, so equal sizes at the end mean that
    // nothing expected is missing.
    std::map<std::string, bool> seen;
    for (const auto& a : b.attributes()) {
      SCOPED_TRACE(where + a.name());
      // A fatal assertion leaves just this lambda, before want.at could throw on an unknown name.
      ASSERT_EQ(want.count(a.name()), 1u);
      const Want& w = want.at(a.name());
      EXPECT_EQ(a.type(), w.type);
      EXPECT_EQ(a.required(), w.required);
      EXPECT_EQ(a.optional(), w.optional);
      EXPECT_EQ(a.computed(), w.computed);
      EXPECT_EQ(a.sensitive(), w.sensitive);
      EXPECT_EQ(a.description(), "");
      seen[a.name()] = true;
    }
    for (const auto& nb : b.block_types()) {
      SCOPED_TRACE(where + nb.type_name());
      ASSERT_EQ(want.count(nb.type_name()), 1u);
      EXPECT_EQ(want.at(nb.type_name()).type, std::string("block"));
      EXPECT_EQ(nb.nesting(), tfplugin5::Schema::NestedBlock::LIST);
      EXPECT_EQ(nb.max_items(), want.at(nb.type_name()).maxItems);
      EXPECT_EQ(nb.min_items(), 0);
      seen[nb.type_name()] = true;
    }
    EXPECT_EQ(seen.size(), want.size()) << where;
  };
  check(s.block(), top, "");
  ASSERT_EQ(s.block().block_types_size(), 2);
  for (const auto& nb : s.block().block_types()) check(nb.block(), nested, nb.type_name() + ".");
}

}  // namespace
