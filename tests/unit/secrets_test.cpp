// A secret quoted back by the appliance comes in whatever form its JSON
// writer gives it, once or as a document quoted again inside a string; a
// text taken from the reply may hold any of them. The forms below are
// written out as those writers give them, never made by the code under test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qbrevand_client/raw_reply.h"
#include "qbrevand_client/record.h"
#include "qbrevand_client/secrets.h"

namespace {

using namespace qbrevand_client;

struct Case {
  const char* writer;
  std::string secret;
  std::string text;   // as the reply holds it
  std::string shown;  // as it may be shown
};

TEST(Secrets, MaskedInTheFormsRealWritersGiveThem) {
  const std::vector<Case> cases = {
      {"as sent", "q\"uote'ZQ01", "said q\"uote'ZQ01.", "said ********."},
      {"escaping quotes, apostrophes and tags as upper-case hex, letters as lower", "q\"u'o<t>\xc3\xa9ZQ01",
       R"({"pw":"q\u0022u\u0027o\u003Ct\u003E\u00e9ZQ01"})", R"({"pw":"********"})"},
      {"HTML-safe, '=' among them", "a=b<c>&'dZQ01", R"({"pw":"a\u003db\u003cc\u003e\u0026\u0027dZQ01"})",
       R"({"pw":"********"})"},
      {"backspace as \\u0008 beside a short tab", "x\bY\tz<ZQ01", R"({"pw":"x\u0008Y\tz\u003cZQ01"})",
       R"({"pw":"********"})"},
      {"every character escaped", "ZQ01", R"(\u005A\u0051\u0030\u0031 and \u005a\u0051\u0030\u0031)",
       "******** and ********"},
      {"beyond ASCII as a surrogate pair, '/' as \\/", "p/\xf0\x9f\x98\x80ZQ01", R"({"pw":"p\/\ud83d\ude00ZQ01"})",
       R"({"pw":"********"})"},
      {"a document quoted in a string", "q\"u\\ZQ01", R"({"msg":"rejected {\"pw\":\"q\\\"u\\\\ZQ01\"}"})",
       R"({"msg":"rejected {\"pw\":\"********\"}"})"},
      {"quoted in a string in a string", "q\"uZQ01", R"("{\"m\":\"{\\\"pw\\\":\\\"q\\\\\\\"uZQ01\\\"}\"}")",
       R"("{\"m\":\"{\\\"pw\\\":\\\"********\\\"}\"}")"},
      {"three levels, escaped as \\u at the last", "q\"uZQ01", R"(x q\\\u005c\\u0022uZQ01 y)", "x ******** y"},
      {"outside JSON, some characters escaped and others raw", "q\"u'oZQ01", R"(Refused q\u0022u'o\u005AQ01)",
       "Refused ********"},
      {"a one-character secret, each occurrence", "a", "banana", "b********n********n********"},
      {"a repetitive secret whose occurrences overlap", "aa", "baaab", "b********b"},
  };
  for (const Case& c : cases) {
    RequestSecrets scope({c.secret});
    EXPECT_EQ(shownText(c.text), c.shown) << c.writer;
  }
}

TEST(Secrets, TextsWithoutASecretStayAsTheyCame) {
  RequestSecrets scope({"q\"uZQ01", "ZQ01-long-enough"});
  for (const std::string& text : {
           std::string("OK"),                        // shorter than any secret
           std::string(R"({"pw":"q\\u0022uZQ0"})"),  // one character short
           std::string(R"(lone \ud83d and \udE00, \x and \u12 stay as written: ZQ0 1)"),
           std::string(R"(a trailing escape cut short: q\u002)"),
       })
    EXPECT_EQ(shownText(text), text);
}

constexpr Record kInst({{"port", Int}, {"ratio", Int}, {"msg", Text}});
constexpr Record kEnv({BlockOf("obj", kInst)});

TEST(Secrets, ANumberThatIsASecretIsMasked) {
  RequestSecrets scope({"4242"});
  EXPECT_EQ(maskRaw(R"({"obj":{"port":4242,"ratio":42420,"msg":"pin 4242"}})", kEnv),
            R"({"obj":{"port":"********","ratio":42420,"msg":"pin ********"}})");
  EXPECT_EQ(replyMessage(R"({"obj":{"port":4242,"msg":"pin \u0034242"}})", kEnv), "pin ********");
}

}  // namespace
