// Input that a hostile appliance, a faulty host or an unlucky operator may
// send: what reaches the host stays valid UTF-8, values that do not fit their
// kind are refused before anything is sent, lines stay bounded, and the
// address names a host and a port only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/config.h"
#include "qbrevand/engine.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand_client/do_http.h"
#include "tfkit/provider_service.h"
#include "tfkit/wire.h"
#include "util/customlogger.h"
#include "util/utf8.h"

namespace {

using namespace qbrevand;
using namespace qbrevand_client;

constexpr Record kPort({{"port-number", Int}, {"name", Text}});
constexpr Record kThing({{"name", Text, Key}, {"size", Int}, ListOf("ports", kPort)});
constexpr Record kEnvelope({BlockOf("thing", kThing)});
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "a/thing", .item = "a/thing/{name}"},
                               .envelope = &kEnvelope,
                               .name = "Thing"};

Object thing() {
  Object o;
  o.type = "qbrevand_thing";
  o.key = {"name"};
  o.client = &kClient;
  return o;
}

// Every request is answered with the given status and body.
struct Appliance : unit::FakeAppliance {
  Appliance(int status, std::string body) : unit::FakeAppliance(reply(status, std::move(body))) {}
};

const tfkit::Meta kHandle = qBrevand{.Host = "h:1", .Token = "QZ7 sig"};

ResourceData dataWith(tfkit::Value size, tfkit::Value port = tfkit::Value::integer(80)) {
  Object o = thing();
  auto block = tfkit::withIdAttribute(*resource(o).schema);
  auto item = tfkit::Value::object({{"port_number", std::move(port)}, {"name", tfkit::Value::string("p")}});
  return ResourceData(block, tfkit::Value::object({{"name", tfkit::Value::string("t1")},
                                                   {"size", std::move(size)},
                                                   {"ports", tfkit::Value::list({item})}}));
}

// ---- values that do not fit their kind -----------------------------------------

TEST(Hostile, IntegersThatDoNotFitAreTheValidationErrorAndNothingIsSent) {
  using tfkit::Number;
  using tfkit::Value;
  struct Case {
    Value size, port;
    std::vector<std::string> path;
    std::string text;
  };
  const std::vector<Case> cases = {
      {Value::number(Number::ofDecimal("1e30")), Value::integer(80), {"size"}, "1000000000000000000000000000000"},
      {Value::number(Number::ofFloat(1.5)), Value::integer(80), {"size"}, "1.5"},
      {Value::number(Number::ofDecimal("9223372036854775808")), Value::integer(80), {"size"}, "9223372036854775808"},
      {Value::integer(3), Value::number(Number::ofDecimal("-0.25")), {"ports", "0", "port_number"}, "-0.25"},
  };
  Object o = thing();
  for (const Case& c : cases) {
    Appliance appliance(200, R"({"thing":{}})");
    ResourceData d = dataWith(c.size, c.port);
    tfkit::Diagnostics diags = create(o, d, kHandle);
    ASSERT_EQ(diags.size(), 1u) << c.text;
    EXPECT_EQ(appliance.calls(), std::vector<std::string>{}) << c.text;
    EXPECT_EQ(d.Id(), "") << "nothing was created";
    // exactly what validation says of the same configuration
    std::vector<std::string> at;
    tfkit::Diagnostics validation = tfkit::checkIntegers(d.block(), d.state(), at);
    ASSERT_EQ(validation.size(), 1u);
    EXPECT_EQ(diags[0].summary, validation[0].summary);
    EXPECT_EQ(diags[0].detail, validation[0].detail);
    EXPECT_EQ(diags[0].path, c.path);
    EXPECT_EQ(validation[0].path, c.path);
    EXPECT_NE(diags[0].detail.find(c.text), std::string::npos) << diags[0].detail;
  }
}

TEST(Hostile, AnIntegerThatFitsIsReadWithoutError) {
  ResourceData d = dataWith(tfkit::Value::number(tfkit::Number::ofFloat(4.0)));
  EXPECT_EQ(d.getInt("size"), 4);
  EXPECT_EQ(d.get("ports.0").map.at("port_number").integer, 80);
  EXPECT_TRUE(d.readErrors().empty());
}

// ---- UTF-8 ---------------------------------------------------------------------

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(Hostile, Utf8CutsOnCharacterBoundariesAndEscapesStrayBytes) {
  const std::string e = "\xc3\xa9";  // é
  EXPECT_EQ(util::utf8Prefix("x" + repeat(e, 300), 500), 499u);
  EXPECT_EQ(util::utf8Prefix("ab", 500), 2u);
  EXPECT_EQ(util::utf8Prefix("\xf0\x9f\x98\x80z", 3), 0u);  // a four-byte character is not split
  EXPECT_EQ(util::utf8Prefix("\xff\xfe"
                             "ab",
                             1),
            1u);  // a stray byte stands alone
  EXPECT_EQ(util::utf8Escaped("caf" + e), "caf" + e);
  EXPECT_EQ(util::utf8Escaped("a\xff"
                              "b\xc3"),
            "a\\xFFb\\xC3");
  EXPECT_EQ(util::utf8Escaped("\xed\xa0\x80"), "\\xED\\xA0\\x80");  // a surrogate
  EXPECT_EQ(util::utf8Escaped("\xc0\xaf"), "\\xC0\\xAF");           // an overlong "/"
  EXPECT_TRUE(util::isUtf8(util::utf8Escaped("\x80\xbf\xf8")));
}

TEST(Hostile, AnApplianceMessageCutInsideACharacterStaysValid) {
  const std::string message = "x" + repeat("\xc3\xa9", 300);
  Appliance appliance(500, R"({"response":{"status":"fail","err":{"code":500,"msg":")" + message + R"("}}})");
  Object o = thing();
  ResourceData d = dataWith(tfkit::Value::integer(3));
  tfkit::Diagnostics diags = create(o, d, kHandle);
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_TRUE(util::isUtf8(diags[0].detail)) << diags[0].detail;
  EXPECT_NE(diags[0].detail.find("x" + repeat("\xc3\xa9", 249)), std::string::npos) << diags[0].detail;
  EXPECT_EQ(d.Id(), "t1") << "the create keeps its identifier";
}

TEST(Hostile, DiagnosticsQuotingHostBytesReachTheWireAsUtf8) {
  // An attribute name that is not UTF-8, quoted by the decoder's error.
  auto type = tfkit::Type::object({{"name", tfkit::Type::string()}});
  std::string mp = "\x81\xa5na\xffme\xa1x";
  tfkit::DecodeResult r = tfkit::decodeMsgpack(mp, type);
  ASSERT_FALSE(r.ok());
  tfkit::Diagnostics diags{{tfkit::Diagnostic::Error, "Invalid \xff value", r.status().message(), {"bad\xfe", "0"}}};
  google::protobuf::RepeatedPtrField<tfplugin5::Diagnostic> out;
  tfkit::addDiagnostics(diags, &out);
  ASSERT_EQ(out.size(), 1);
  EXPECT_TRUE(util::isUtf8(out[0].summary()));
  EXPECT_TRUE(util::isUtf8(out[0].detail()));
  EXPECT_NE(out[0].detail().find("na\\xFFme"), std::string::npos) << out[0].detail();
  EXPECT_EQ(out[0].attribute().steps(0).attribute_name(), "bad\\xFE");
  EXPECT_EQ(out[0].attribute().steps(1).element_key_int(), 0);
}

// ---- bounded lines -------------------------------------------------------------

TEST(Hostile, ALogLineHoldsABoundedPartOfAHugeMessage) {
  char dir[] = "/tmp/qbrevand-log-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  std::string file = std::string(dir) + "/qbrevand.log";
  util::logger* log = util::createLogger(file);
  const std::string huge = repeat("\xc3\xa9", 512 * 1024);  // 1 MiB
  log->Print(huge);
  log->Print("next");
  delete log;
  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_LT(first.size(), 300u * 1024);
  EXPECT_TRUE(first.ends_with(" ... (cut: 1048576 bytes in all)")) << first.substr(first.size() - 60);
  EXPECT_TRUE(util::isUtf8(first));
  EXPECT_TRUE(second.ends_with(": next"));
  unlink(file.c_str());
  rmdir(dir);
}

// ---- the address ---------------------------------------------------------------

TEST(Hostile, TheAddressNamesAHostAndAPortOnly) {
  for (const char* good : {"192.0.2.10", "adc.example.net", "adc-1.example.net:8443", "127.0.0.1:65535",
                           "[2001:db8::1]", "[::1]:443", "my_adc"})
    EXPECT_TRUE(checkAddress(good).ok()) << good << ": " << checkAddress(good).message();
  const std::vector<std::string> bad = {
      "u:pw-secret@127.0.0.1:8443",
      "pw-secret@host",
      "https://host",
      "https://u:pw-secret@host/",
      "host/zelto",
      "host:443/x",
      "host?x=1",
      "host#frag",
      " host",
      "host :443",
      "ho\tst",
      "host\n",
      "host:",
      "host:0",
      "host:65536",
      "host:8x",
      ":443",
      "[::1",
      "[::1]x",
      "[zz::1]:4",
      "h\xc3\xa9st",
      "host:443:1",
      "ho%2fst",
      "ho\\st",
  };
  for (const std::string& a : bad) {
    util::Status refused = checkAddress(a);
    EXPECT_EQ(refused.kind(), util::Kind::Invalid) << a;
    const std::string& why = refused.message();
    EXPECT_NE(why, "") << a;
    EXPECT_EQ(why.find("pw-secret"), std::string::npos) << why;
    EXPECT_TRUE(util::isUtf8(why));
  }
  EXPECT_NE(checkAddress("u:pw@host").message().find("user information"), std::string::npos);

  Config c{.Address = "admin:pw-secret@127.0.0.1:1", .Username = "admin", .Password = "pw"};
  util::Result<qbrevand::qBrevand> handle = c.Client();
  ASSERT_FALSE(handle) << "no session opened";
  const std::string& err = handle.status().message();
  EXPECT_NE(err, "");
  EXPECT_EQ(err.find("pw-secret"), std::string::npos) << err;
}

}  // namespace
