// A secret quoted back by the appliance comes in whatever form its JSON
// writer gives it, and a text taken from the reply may hold any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qbrevand_client/secrets.h"

namespace {

using namespace qbrevand_client;

TEST(Secrets, MaskedInEveryFormJsonWritesThemIn) {
  const std::string secret = "p\"w\\\x01/\xc3\xa9<\xf0\x9f\x98\x80";  // ", \, U+0001, /, é, <, U+1F600
  const std::vector<std::string> forms = writtenForms(secret);
  for (const char* form : {"p\\\"w\\\\\\u0001/\xc3\xa9<\xf0\x9f\x98\x80", "p\\\"w\\\\\\u0001\\/\\u00e9<\\ud83d\\ude00",
                           "p\\\"w\\\\\\u0001/\\u00E9\\u003C\\uD83D\\uDE00"})
    EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << form;
  EXPECT_EQ(writtenForms("plain-9"), std::vector<std::string>{"plain-9"});

  RequestSecrets scope({secret});
  for (const std::string& form : forms)
    EXPECT_EQ(shownText("said {\"pw\":\"" + form + "\"}"), "said {\"pw\":\"********\"}") << form;
}

}  // namespace
