// The user and password of a URL that a record holds (a remote file to
// import) are masked in every rendering of the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qbrevand_client/record.h"

using namespace qbrevand_client;

namespace {

constexpr Record kFile({{"remote-file", Text, UrlUserinfo}, {"password", Text, Sensitive}});
constexpr Record kImport({{"remote-file", Text, UrlUserinfo}, BlockOf("store", kFile)});
constexpr Record kEnvelope({BlockOf("import", kImport)});

TEST(UrlUserinfo, MaskedWhereverAUserOrPasswordStands) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"scp://user:pw@10.0.0.9/cfg/a.txt", "scp://********@10.0.0.9/cfg/a.txt"},
      {"ftp://user@host:21/f", "ftp://********@host:21/f"},
      {"sftp://us@r:p@ss@host/f", "sftp://********@host/f"},  // the last "@" ends it
      // a password may hold "/", "?", "#" and "@": none of them ends it
      {"scp://backup:Pa/ss#9@10.0.0.9/cfg", "scp://********@10.0.0.9/cfg"},
      {"ftp://u:a?b/c@host/f", "ftp://********@host/f"},
      {"user:pw@host:/f", "********@host:/f"},  // no scheme
      // so an "@" after a "/" cannot be told from one in a password: masked
      // too much rather than too little
      {"tftp://host/f@x", "tftp://********@x"},
      {"https://host/f", "https://host/f"},
      {"", ""},
  };
  for (const auto& [url, masked] : cases) EXPECT_EQ(maskUserinfo(url), masked) << url;
}

TEST(UrlUserinfo, MaskedInPayloadTextFormAndRawReplyButSentAsItIs) {
  Rec inst(kImport);
  inst.slot("remote-file")->s = "scp://u:pw@h/f";
  Rec store(kFile);
  store.slot("remote-file")->s = "scp://v:pw2@h/g";
  store.slot("password")->s = "pw3";
  inst.slot("store")->items.push_back(std::move(store));
  Rec env(kEnvelope);
  env.slot("import")->items.push_back(std::move(inst));

  EXPECT_EQ(
      encode(env).value(),
      R"({"import":{"remote-file":"scp://u:pw@h/f","store":{"remote-file":"scp://v:pw2@h/g","password":"pw3"}}})");
  EXPECT_EQ(
      encode(env, true).value(),
      R"({"import":{"remote-file":"scp://********@h/f","store":{"remote-file":"scp://********@h/g","password":"********"}}})");
  EXPECT_EQ(textForm(env), "{{scp://********@h/f {scp://********@h/g ********}}}");
  EXPECT_EQ(maskRaw(R"({"x":[{"Remote-File":"ftp://a:b@c/d","password":"p"}],"remote-file":7})", kEnvelope),
            R"({"x":[{"Remote-File":"ftp://********@c/d","password":"********"}],"remote-file":7})");
}

}  // namespace
