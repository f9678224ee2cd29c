// A key of two attributes joined by a literal separator: each part goes into
// the URL escaped on its own, a part that cannot name an item (or that holds
// the separator) is refused before anything is sent, and an identifier from
// state that does not split into its parts names nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/engine.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand_client/do_http.h"
#include "tfkit/schema.h"

namespace {

using namespace qbrevand;
using namespace qbrevand_client;

constexpr Record kRoute({{"dest", Text, Key}, {"mask", Text, Key}});
constexpr Record kEnvelope({BlockOf("route", kRoute)});
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "r", .item = "r/{dest}+/{mask}"},
                               .envelope = &kEnvelope,
                               .name = "Route"};
constexpr ObjectKey kKey{.parts = {"dest", "mask"}, .separator = "+/"};
constexpr Object kObject{.type = "qbrevand_route", .key = kKey, .client = &kClient};
const tfkit::Meta kHandle = qBrevand{.Host = "h:1", .Token = "QZ7 s"};

using Sent = unit::FakeAppliance;

ResourceData data(const std::string& dest, const std::string& mask, const std::string& id = "") {
  auto block = tfkit::withIdAttribute(*resource(kObject).schema);
  std::map<std::string, tfkit::Value> attrs{{"dest", tfkit::Value::string(dest)}, {"mask", tfkit::Value::string(mask)}};
  if (!id.empty()) attrs["id"] = tfkit::Value::string(id);
  return ResourceData(block, tfkit::Value::object(attrs));
}

TEST(CompositeKey, EachPartEscapedOnItsOwnBetweenLiteralSeparators) {
  Sent sent;
  ResourceData d = data("10.2.0.0/16", "a b");
  EXPECT_TRUE(create(kObject, d, kHandle).empty());
  EXPECT_EQ(d.Id(), "10.2.0.0/16+/a b");
  EXPECT_EQ(sent.calls(), (std::vector<std::string>{"POST https://h:1/zelto/v3/r",
                                                    "GET https://h:1/zelto/v3/r/10.2.0.0%2F16+/a%20b"}));
}

TEST(CompositeKey, PartsThatCannotNameAnItemAreRefusedBeforeSending) {
  for (auto [dest, mask] : std::vector<std::pair<std::string, std::string>>{
           {"10.1.0.0", ""}, {"", "255.0.0.0"}, {"..", "255.0.0.0"}, {"a+/b", "255.0.0.0"}, {"a", "b\n"}}) {
    Sent sent;
    ResourceData d = data(dest, mask);
    EXPECT_FALSE(create(kObject, d, kHandle).empty()) << dest << " " << mask;
    EXPECT_TRUE(sent.calls().empty()) << dest << " " << mask;
    EXPECT_EQ(d.Id(), "");
  }
}

TEST(CompositeKey, AnIdentifierThatDoesNotSplitNamesNothing) {
  for (std::string id : {"10.1.0.0", "10.1.0.0+/", "+/255.0.0.0", "a+/b+/c"}) {
    Sent sent;
    ResourceData r = data("10.1.0.0", "255.0.0.0", id);
    EXPECT_TRUE(read(kObject, r, kHandle).empty()) << id;
    EXPECT_EQ(r.Id(), "") << id;
    ResourceData x = data("10.1.0.0", "255.0.0.0", id);
    EXPECT_TRUE(remove(kObject, x, kHandle).empty()) << id;
    EXPECT_EQ(x.Id(), "") << id;
    EXPECT_TRUE(sent.calls().empty()) << id;
  }
}

TEST(CompositeKey, SplitAtEveryLiteralSeparator) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(splitKey("10.1.0.0+/255.255.0.0", "+/"), (Parts{"10.1.0.0", "255.255.0.0"}));
  EXPECT_EQ(splitKey("+/", "+/"), (Parts{"", ""}));
  EXPECT_EQ(splitKey("a+/b+/c", "+/"), (Parts{"a", "b", "c"}));
  EXPECT_EQ(splitKey("10.1.0.0-255.255.0.0", "+/"), (Parts{"10.1.0.0-255.255.0.0"}));
  EXPECT_EQ(splitKey("10.1.1.110.1.1.2", ""), (Parts{"10.1.1.110.1.1.2"}));  // no separator: one whole
}

// The URL templates of the object files: the parts stand where the template
// names them, in whatever order, and a template's other text is kept as it is.
TEST(UrlTemplate, PartsWhereNamed) {
  const std::vector<std::string> parts{"3", "5"};
  struct Case {
    const char* pattern;
    const char* url;
  };
  const Case cases[] = {
      {"interface/ethernet/{mask}/trunk-group/{dest}", "interface/ethernet/5/trunk-group/3"},
      {"ip/route/rib/{dest}+/{mask}", "ip/route/rib/3+/5"},
      {"a/{gateway}/b", "a//b"},       // a part the key lacks
      {"slb/common/", "slb/common/"},  // no key at all
      {"a/{dest", "a/{dest"},          // an open brace is text
  };
  for (const Case& c : cases) EXPECT_EQ(fillUrl(c.pattern, kKey, parts), c.url) << c.pattern;
}

}  // namespace
