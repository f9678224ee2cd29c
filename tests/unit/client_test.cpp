// The shared log, the request sender and the call pattern of the appliance
// client, driven through the transport seam so that every line the two client
// styles write can be compared exactly.
//
// This file also owns what the other test files share: the private working
// directory (the shared log is "qbrevand.log" in the current directory) and
// the helpers that capture a file descriptor and the lines of the shared log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand_client/client.h"
#include "qbrevand_client/do_http.h"
#include "qbrevand_client/object_client.h"
#include "qbrevand_client/record.h"
#include "qbrevand_client/secrets.h"
#include "support.h"
#include "util/customlogger.h"

namespace fs = std::filesystem;
using namespace qbrevand_client;

namespace unit {

// Exercises the client from the log file up to whole calls, and supplies the harness for it. A
// global environment moves the process into a temporary directory; logDuring and captureFd then
// wrap a piece of work and return what it added to the log and to a descriptor. The ClientCall
// fixture nests the two in run(), which leaves its results in log and out, while the fake
// appliance supplies the reply and records the requests. Tests set reply first, run the call, then
// compare log, out, sent and the Result. Log expectations depend on the working directory set at
// start.
const char* const kStaleLine = "a line left by an earlier run\n";

// Runs the whole binary in a fresh directory, so that the shared log never
// lands in the build tree and starts from a file an earlier run left behind.
class WorkDir : public ::testing::Environment {
 public:
  // The directory must be current before a test first asks for the shared logger, because the log
  // is named by a relative path. Google Test runs this before the first test, and the planted line
  // gives the logger something to empty.
  void SetUp() override {
    char tmpl[] = "/tmp/qbrevand-unit-XXXXXX";
    // mkdtemp replaces the six X's in place, so tmpl has to be a writable array and not a pointer
    // to a literal. The resulting path is absolute, so dir_ still names the directory after the
    // chdir.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_EQ(chdir(tmpl), 0);
    std::ofstream(dir_ / "qbrevand.log") << kStaleLine;
  }
  // The error_code overload reports a failed removal through ec instead of throwing during
  // shutdown. If mkdtemp failed, dir_ is still empty and nothing is removed.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

 private:
  fs::path dir_;
};
// The initializer runs before main, so the environment is registered by the time the tests start.
// Google Test takes ownership of the object and deletes it; deleting it here as well would free it
// twice.
const auto* const kWorkDir = ::testing::AddGlobalTestEnvironment(new WorkDir);

// Returns the bytes from offset to the end of the file, unchanged because the stream is binary. A
// file that cannot be opened, or an offset at its end, gives an empty string, so callers that need
// the file to exist must check that themselves.
std::string readFrom(const std::string& path, off_t offset) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(offset);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final break adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives "a", ""
// and "b", and an empty text gives no lines. A last line without a break is still returned.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// What `body` writes to the descriptor (1 or 2).
std::string captureFd(int fd, const std::function<void()>& body) {
  // Text still buffered from before the call would otherwise be flushed later, into the sink, and
  // be taken for output of body.
  std::fflush(stdout);
  std::fflush(stderr);
  // dup keeps the original target open under a second number, since dup2 below closes fd before
  // pointing it at the temporary file.
  int saved = dup(fd);
  FILE* sink = std::tmpfile();
  dup2(fileno(sink), fd);
  body();
  // Flushed a second time while fd still points at the sink; text that body left in the stdio
  // buffers would otherwise go to the restored descriptor and be missing from the result.
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(saved, fd);
  close(saved);
  std::string out;
  // fd was a duplicate of the sink's descriptor and shared its file offset, which now stands after
  // the last byte written. Without the rewind the loop would read nothing.
  std::rewind(sink);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, sink)) > 0;) out.append(buf, n);
  std::fclose(sink);
  return out;
}

// The physical lines that `body` adds to the shared log; with raw unset, the
// "My app Name file:line: " decoration is taken off the lines that carry it.
std::vector<std::string> logDuring(const std::function<void()>& body, bool raw) {
  util::GetLoggerInstance();  // created (and emptied) before the offset is taken
  struct stat st {};
  // The size before body runs is the offset to read from afterwards, so lines of earlier calls
  // stay out of the result. This holds because the logger appends and does not empty the file
  // again.
  stat("qbrevand.log", &st);
  body();
  std::vector<std::string> lines = splitLines(readFrom("qbrevand.log", st.st_size));
  if (!raw) {
    // Compiled once and kept, as this runs for many cases. The anchor takes the decoration off the
    // start of a line: "My app Name client.cpp:12: [INFO] x" becomes "[INFO] x", while the second
    // physical line of a message has no decoration and passes through unchanged.
    static const std::regex decoration("^My app Name [A-Za-z0-9_.+-]+:[0-9]+: ");
    for (std::string& l : lines) l = std::regex_replace(l, decoration, "", std::regex_constants::format_first_only);
  }
  return lines;
}

}  // namespace unit

namespace {

using unit::captureFd;
using unit::logDuring;

// ---- the shared log and the standard channels ------------------------------

TEST(SharedLog, IsOneLoggerThatEmptiesTheFileOfAnEarlierRun) {
  util::logger& a = util::GetLoggerInstance();
  EXPECT_EQ(&a, &util::GetLoggerInstance());
  EXPECT_EQ(a.filename(), "qbrevand.log");
  // SetUp planted this line, so its absence shows that creating the logger emptied the file.
  EXPECT_EQ(unit::readFrom("qbrevand.log", 0).find(unit::kStaleLine), std::string::npos);
}

TEST(SharedLog, LineFormatAndAppendMode) {
  const std::string file = "format.log";
  util::logger* first = util::createLogger(file);
  // The expected line numbers are counted from here: the first Print must stand directly below
  // this statement and the other three on the lines right after it. A blank line or comment among
  // them shifts the numbers and fails the test.
  const int line = __LINE__ + 1;
  first->Print("plain");
  first->Print("ends in a break\n");
  first->Print("two\nphysical lines");
  first->Print(util::items({"The HTTP request failed with error ", "boom"}));
  const std::string at = "My app Name client_test.cpp:";
  // A break is added where the text lacks one and not doubled where it has one. The second
  // physical line of a message has no decoration. The two blanks before "boom" are the one that
  // ends the first item and the one items() puts between items.
  EXPECT_EQ(unit::readFrom(file, 0),
            at + std::to_string(line) + ": plain\n" +                        //
                at + std::to_string(line + 1) + ": ends in a break\n" +      //
                at + std::to_string(line + 2) + ": two\nphysical lines\n" +  //
                at + std::to_string(line + 3) + ": The HTTP request failed with error  boom\n");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A second process in the same directory empties the file; the first one's
  // later lines are appended after the second one's, never written over them.
  util::logger* second = util::createLogger(file);
  second->Print("second run");
  first->Print("first again");
  std::vector<std::string> lines = unit::splitLines(unit::readFrom(file, 0));
  ASSERT_EQ(lines.size(), 2u) << unit::readFrom(file, 0);
  // Cuts after the last ": " to drop the decoration, whose line number does not matter here. It
  // works because neither message contains ": " itself.
  EXPECT_EQ(lines[0].substr(lines[0].rfind(": ") + 2), "second run");
  EXPECT_EQ(lines[1].substr(lines[1].rfind(": ") + 2), "first again");
  // createLogger hands over a separate object on each call, unlike GetLoggerInstance, and the test
  // has to delete it.
  delete second;
  delete first;
}

TEST(SharedLog, NeverWritesThroughASymbolicLink) {
  std::ofstream("victim.txt") << "keep me\n";
  // create_symlink throws if the name is taken, whereas removing a link that is not there merely
  // returns false.
  fs::remove("link.log");
  fs::create_symlink("victim.txt", "link.log");
  util::logger* l = util::createLogger("link.log");
  l->Print("dropped");  // the logger exists on no file: the line is dropped
  delete l;
  // Comparing the whole content catches both ways of damaging the target: emptying it when the
  // logger opens and adding a line when it prints.
  EXPECT_EQ(unit::readFrom("victim.txt", 0), "keep me\n");
}

TEST(SharedLog, ItemsAndStandardLogFormat) {
  // The joining blank goes between neighbours whatever they hold, so an item that ends in a blank
  // yields two, and an empty first item leaves a leading blank.
  EXPECT_EQ(util::items({"a"}), "a");
  EXPECT_EQ(util::items({"a", "b", "c"}), "a b c");
  EXPECT_EQ(util::items({"ends in blank ", "x"}), "ends in blank  x");
  EXPECT_EQ(util::items({"", "x"}), " x");

  // StdLog stamps its lines and writes to descriptor 2. The pattern has to match the whole text,
  // so a doubled break after "already broken" or a missing one after "TOKEN" fails. StdOut below
  // adds nothing of its own.
  std::string err = captureFd(2, [] {
    util::StdLog("[INFO] TOKEN");
    util::StdLog("already broken\n");
  });
  EXPECT_TRUE(
      std::regex_match(err, std::regex("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \\[INFO\\] TOKEN\n"
                                       "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} already broken\n")))
      << err;
  EXPECT_EQ(captureFd(1, [] { util::StdOut("as given, no break"); }), "as given, no break");
}

// ---- the request sender ---------------------------------------------------------

TEST(DoHttp, RequestsThatCannotBeBuiltOrGetNoReply) {
  unit::RealTransport real;
  struct Case {
    std::string url;
    const char* lastLine;
  };
  // The first URL opens an IPv6 bracket and does not close it, so no request can be built from it.
  // The second is well formed but addresses port 1 on the loopback, where no server is expected,
  // so the failure comes from the connection.
  const std::vector<Case> cases = {
      {"https://[::1/zelto/v3/auth", "[INFO] error creating new request"},
      {"https://127.0.0.1:1/zelto/v3/auth", "[INFO] error "},
  };
  for (const Case& c : cases) {
    // The optional lets the HttpResult be constructed inside the lambda, where the log is being
    // captured, and still be examined afterwards.
    std::optional<HttpResult> r;
    auto lines = logDuring([&] { r.emplace(DoHttp("GET", c.url, std::nullopt, {})); }, false);
    EXPECT_FALSE(r->reply()) << c.url;
    EXPECT_NE(r->error().message(), "") << c.url;
    EXPECT_EQ(lines, (std::vector<std::string>{"[INFO] inside do http", c.lastLine})) << c.url;
  }
}

// The first letter and a letter after a hyphen become upper case and the rest lower case, so
// "AUTHORIZATION" turns into "Authorization". An empty name and a leading hyphen must pass without
// going wrong.
TEST(DoHttp, CanonicalHeaderNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"accept", "Accept"},
      {"content-type", "Content-Type"},
      {"AUTHORIZATION", "Authorization"},
      {"x-a-b", "X-A-B"},
      {"", ""},
      {"-x", "-X"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(canonicalHeaderKey(in), out) << in;
}

// ---- keys in URLs -----------------------------------------------------------------

TEST(Keys, EscapedAsOneSegmentOrRefused) {
  // Bytes are escaped singly with upper-case hex digits, so the two UTF-8 bytes of é become
  // "%C3%A9". The slash must become "%2F" or the key would span two path segments. ".." comes out
  // unchanged, because dots need no escape; refusing it is left to checkKeyPart.
  const std::vector<std::pair<std::string, std::string>> escaped = {
      {"web-01_A.b~", "web-01_A.b~"},
      {"a/b", "a%2Fb"},
      {"a b", "a%20b"},
      {"100%", "100%25"},
      {"?x=1#f", "%3Fx%3D1%23f"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"..", ".."},
      {"../etc", "..%2Fetc"},
  };
  for (const auto& [key, segment] : escaped) EXPECT_EQ(escapeSegment(key), segment) << key;

  // Empty parts, the two dot segments and control characters, DEL included, cannot name an item.
  // Escaping would not help with "." and "..", which URL handling may resolve as path steps.
  for (std::string bad : {"", ".", "..", "a\nb", "tab\there", "nul\x01", "del\x7f", "\r"})
    EXPECT_EQ(checkKeyPart(bad).kind(), util::Kind::Invalid) << bad;
  // Near misses that must stay usable: three dots, a name that merely begins with dots, a slash or
  // blank that escapeSegment will encode, and bytes above 0x7F, which are not control characters
  // even where char is signed.
  for (std::string fine : {"a", "...", "a/b", "a b", "..x", "caf\xc3\xa9", "0", "-1"})
    EXPECT_TRUE(checkKeyPart(fine).ok()) << fine << ": " << checkKeyPart(fine).message();

  EXPECT_EQ(collectionUrl("10.0.0.1:8443", "slb/server"), "https://10.0.0.1:8443/zelto/v3/slb/server");
}

// ---- the call pattern -------------------------------------------------------------

constexpr Record kThing({{"name", Text}, {"secret", Text, Sensitive}, {"port", Int}});
// A Call takes the address of this record, so it stands at namespace scope and outlives the calls.
// Its first and single field wraps the thing, which is why thing() fills slots[0].
constexpr Record kThingEnv({BlockOf("thing", kThing)});

// The searches below look for the part after the blank, so a line that quotes that part without
// the leading word is caught too.
const std::string kToken = "QZ7 sig-Authz-77";
const std::string kPassword = "pw-123";
const std::string kNetError = "POST \"https://127.0.0.1/zelto/v3/x\": connection refused";

class ClientCall : public ::testing::Test {
 protected:
  static HttpResult replyWith(int status, std::string statusText, std::string body) {
    return HttpResult::replied({status, std::move(statusText), std::move(body)});
  }

  // Runs the call and keeps its lines and standard output.
  Result run(const Call& c) {
    // Log capture encloses output capture, so one call fills both members. They are overwritten by
    // the next run, so compare them before calling again.
    Result r;
    log = logDuring([&] { out = captureFd(1, [&] { r = call(c); }); }, false);
    return r;
  }

  // Examines what the latest run() left in log and out. It must follow a run, since on a fresh
  // fixture both are empty and it passes trivially.
  void expectNoSecrets() {
    for (const std::string& l : log) {
      EXPECT_EQ(l.find("sig-Authz-77"), std::string::npos) << l;
      EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
    }
    EXPECT_EQ(out.find("sig-Authz-77"), std::string::npos) << out;
    EXPECT_EQ(out.find(kPassword), std::string::npos) << out;
  }

  unit::FakeAppliance fake;
  // A reference into the fake, so assigning to reply changes what the next request is answered
  // with.
  HttpResult& reply = fake.answer;
  std::vector<unit::FakeAppliance::Sent>& sent = fake.sent;
  std::vector<std::string> log;
  std::string out;
};

// Builds the envelope around a single thing. A port of 0 or an empty secret is left out when
// encoded, as neither field carries a flag that forces it to be sent.
Rec thing(std::string name, std::string secret, int64_t port) {
  Rec t(kThing);
  t.slot("name")->s = std::move(name);
  t.slot("secret")->s = std::move(secret);
  t.slot("port")->i = port;
  Rec env(kThingEnv);
  env.slots[0].items.push_back(std::move(t));
  return env;
}

TEST_F(ClientCall, BothStylesWriteExactlyTheirLines) {
  const Rec body = thing("a<b", kPassword, 0);
  const std::string sentJson = R"({"thing":{"name":"a\u003cb","secret":"pw-123"}})";
  const std::string maskedJson = R"({"thing":{"name":"a\u003cb","secret":"********"}})";
  const std::string echoed = R"({"thing":{"name":"n","secret":"pw-123","port":5}})";
  const std::string echoedMasked = R"({"thing":{"name":"n","secret":"********","port":5}})";
  const std::string undecodable = "<html>" + kPassword + "</html>";
  // The expected message is taken from the decoder itself, so a change of its wording does not
  // break the table. The body contains the password, so an error that quoted it would be caught by
  // expectNoSecrets.
  const std::string unmarshal = decode(undecodable, kThingEnv).status().message();
  ASSERT_NE(unmarshal, "");

  struct Case {
    const char* what;
    Style style;
    const char* method;
    const char* op;
    HttpResult reply;
    std::vector<std::string> log;
    std::string out;
    bool envelope;
  };
  // In the 404 case the document has no "thing" member, so it decodes to an empty record: an empty
  // name, an empty secret and port 0, separated by blanks, print as "{{  0}}". Echoing calls split
  // a transport error over two physical log lines, the second starting with a blank, yet print it
  // on one line. An echoing DELETE whose body does not decode reports that on standard output and
  // not in the log.
  const std::vector<Case> cases = {
      {"log-only GET, no reply",
       Style::LogOnly,
       "GET",
       "GetThing",
       HttpResult::noReply(kNetError),
       {"[INFO] Inside GetThing", "[INFO] inside do http", "[INFO] error ",
        "The HTTP request failed with error  " + kNetError},
       "",
       false},
      {"log-only GET, an error document that decodes",
       Style::LogOnly,
       "GET",
       "GetThing",
       replyWith(404, "404 Not Found", R"({"response":{"status":"fail","msg":"no such server"}})"),
       {"[INFO] Inside GetThing", "[INFO] inside do http", "[INFO] status -404 Not Found",
        "[INFO] GET REQ RES.......................... {{  0}}"},
       "",
       true},
      {"log-only DELETE, a body that does not decode",
       Style::LogOnly,
       "DELETE",
       "DeleteThing",
       replyWith(500, "500 Internal Server Error", undecodable),
       {"[INFO] Inside DeleteThing", "[INFO] inside do http", "[INFO] status -500 Internal Server Error",
        "Unmarshal error  " + unmarshal},
       "",
       false},
      {"log-only POST, a reply that decodes",
       Style::LogOnly,
       "POST",
       "PostThing",
       replyWith(200, "200 OK", echoed),
       {"[INFO] Inside PostThing", "[INFO] input payload bytes - " + maskedJson, "[INFO] inside do http",
        "[INFO] status -200 OK", "[INFO] GET REQ RES.......................... {{n ******** 5}}"},
       "",
       true},
      {"echoing GET, no reply",
       Style::Echoing,
       "GET",
       "GetThing",
       HttpResult::noReply(kNetError),
       {"[INFO] inside do http", "[INFO] error ", "The HTTP request failed with error ", " " + kNetError},
       "The HTTP request failed with error " + kNetError + "\n",
       false},
      {"echoing GET, a reply that decodes",
       Style::Echoing,
       "GET",
       "GetThing",
       replyWith(200, "200 OK", echoed),
       {"[INFO] inside do http", "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{n ******** 5}}"},
       "{{n ******** 5}}",
       true},
      {"echoing DELETE, a body that does not decode",
       Style::Echoing,
       "DELETE",
       "DeleteThing",
       replyWith(500, "500 Internal Server Error", undecodable),
       {"[INFO] inside do http", "[INFO] status -500 Internal Server Error"},
       "Unmarshal error " + unmarshal + "\n",
       false},
      {"echoing PUT, a reply that decodes",
       Style::Echoing,
       "PUT",
       "PutThing",
       replyWith(200, "200 OK", echoed),
       {"[INFO] input payload bytes - " + maskedJson, "[INFO] inside do http", "[INFO] status -200 OK",
        "response Body: " + echoedMasked},
       "response Body: " + echoedMasked + "\n",
       true},
      {"echoing POST, no reply",
       Style::Echoing,
       "POST",
       "PostThing",
       HttpResult::noReply(kNetError),
       {"[INFO] input payload bytes - " + maskedJson, "[INFO] inside do http", "[INFO] error ",
        "The HTTP request failed with error ", " " + kNetError},
       "The HTTP request failed with error " + kNetError + "\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    reply = c.reply;
    // Decides both whether a body is passed and what is expected of the request: a null body must
    // leave the sent one unset, not empty.
    const bool hasBody = std::string(c.method) == "POST" || std::string(c.method) == "PUT";
    Result r = run({.style = c.style,
                    .op = c.op,
                    .method = c.method,
                    .url = "https://127.0.0.1/zelto/v3/x/1",
                    .token = kToken,
                    .envelope = &kThingEnv,
                    .body = hasBody ? &body : nullptr});
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(out, c.out);
    expectNoSecrets();

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, c.method);
    EXPECT_EQ(sent[0].url, "https://127.0.0.1/zelto/v3/x/1");
    EXPECT_EQ(
        sent[0].headers,
        (Headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}, {"Authorization", kToken}}));
    // The wire carries the real secret; masking applies to the log and the output. Comparing with
    // sentJson guards against a mask reaching the appliance.
    if (hasBody)
      EXPECT_EQ(sent[0].body, sentJson);
    else
      EXPECT_FALSE(sent[0].body);

    // A 500 whose body does not decode still counts as replied and has an empty error, because
    // error carries the transport failure here. The missing envelope is what tells that case from
    // a decoded one.
    EXPECT_EQ(r.replied(), c.reply.reply() != nullptr);
    EXPECT_EQ(r.error.message(), c.reply.reply() ? "" : kNetError);
    EXPECT_EQ(r.envelope.has_value(), c.envelope);
  }
}

TEST_F(ClientCall, ResultCarriesTheStatusAndTheAppliancesMaskedMessage) {
  // replied() and ok() part ways here: an answer arrived, but its status is a refusal. The message
  // comes from "msg" inside "response", a key that the envelope does not know.
  reply = replyWith(401, "401 Unauthorized", R"({"response":{"secret":"pw-123","msg":"bad token"}})");
  Result r = run({.op = "GetThing", .method = "GET", .url = "https://h/x", .token = kToken, .envelope = &kThingEnv});
  EXPECT_TRUE(r.replied());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.status, 401);
  EXPECT_EQ(r.statusText, "401 Unauthorized");
  EXPECT_EQ(r.message, "bad token");
  ASSERT_TRUE(r.envelope.has_value());  // a decodable refusal is still an envelope
}

// The appliance may quote back what it was sent, under any key and in its
// reason phrase: the login password of the signature, the signature, and the
// request's secrets (a sensitive member, the user information of a URL) are
// masked by value in every text taken from the reply, and its control
// characters are written as "\xNN".
TEST_F(ClientCall, SecretsTheApplianceQuotesBackAreMaskedByValue) {
  // The Call has no member for the login password, so its masking depends on this call having been
  // made first.
  rememberLogin("sig-Authz-77", "login-pw-9");
  // Holds four secrets in a row, the last being the whole token. The token must collapse into a
  // single mask, its first word included, which gives the four masks expected for the 400 case.
  const std::string quoted = "login-pw-9 sig-Authz-77 pw-123 " + kToken;
  const Rec body = thing("n", kPassword, 0);
  struct Case {
    const char* what;
    Style style;
    const char* method;
    HttpResult reply;
    std::string rawReply;
  };
  // The control characters are written as JSON escapes, so they turn into real bytes once the body
  // has been decoded, after a check on the raw text would have passed.
  const std::string echoed = R"({"thing":{"name":")" + quoted + R"(\u001b[2J\r"}})";
  const std::vector<Case> cases = {
      {"a refusal's message and reason phrase", Style::LogOnly, "POST",
       replyWith(400, "400 " + quoted + "\x1b]0;forged\a\r",
                 R"({"response":{"msg":")" + quoted + R"( \u001b[31mforged\r"}})"),
       ""},
      {"an echoed reply body", Style::Echoing, "POST", replyWith(200, "200 OK", echoed), ""},
      {"a read's text form and raw body", Style::LogOnly, "GET", replyWith(200, "200 OK", echoed), ""},
      {"a reply logged raw", Style::LogOnly, "PUT", replyWith(200, "200 OK", echoed), "raw reply:"},
      {"a body that is no JSON", Style::Echoing, "GET", replyWith(500, "500 x", "<p>" + quoted + "\x1b[2J</p>"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reply = c.reply;
    const bool hasBody = std::string(c.method) != "GET";
    Result r = run({.style = c.style,
                    .op = "Thing",
                    .method = c.method,
                    .url = "https://h/x",
                    .token = kToken,
                    .envelope = &kThingEnv,
                    .body = hasBody ? &body : nullptr,
                    .rawTitle = "raw:",
                    .rawReply = c.rawReply});
    // Gathers the places where reply text can surface, so that one search covers standard output,
    // the result's two texts and the log.
    std::string shown = out + r.message + r.statusText;
    for (const std::string& l : log) shown += l + "\n";
    // A read sends no secret of its own; the session's are masked all the same.
    std::vector<std::string> secrets = {"login-pw-9", "sig-Authz-77"};
    if (hasBody) secrets.push_back(kPassword);
    for (const std::string& secret : secrets) EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
    // The line break is not in this list, because the loop above adds one after each log line.
    for (char control : {'\x1b', '\r', '\a'}) EXPECT_EQ(shown.find(control), std::string::npos) << shown;
    if (c.reply.reply()->status == 400) {
      EXPECT_EQ(r.message, "******** ******** ******** ******** \\x1B[31mforged\\x0D");
      EXPECT_EQ(r.statusText, "400 ******** ******** ******** ********\\x1B]0;forged\\x07\\x0D");
    }
  }
}

// Nothing half-encoded leaves the process; the payload line is still written
// (with nothing after it) before the failure, as on every other path.
TEST_F(ClientCall, AnEncodingFailureSendsNothing) {
  // The byte 0xFF cannot occur in valid UTF-8, so the name has no JSON form and encode fails.
  const Rec body = thing("bad\xff", kPassword, 1);
  const std::string err = encode(body).status().message();
  ASSERT_NE(err, "");
  for (Style style : {Style::LogOnly, Style::Echoing}) {
    sent.clear();
    // A good reply is set up on purpose: if the request went out, the call would succeed and the
    // checks below would fail.
    reply = replyWith(200, "200 OK", "{}");
    Result r = run({.style = style,
                    .op = "PutThing",
                    .method = "PUT",
                    .url = "https://h/x/1",
                    .token = kToken,
                    .envelope = &kThingEnv,
                    .body = &body});
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(r.replied());
    EXPECT_FALSE(r.sent());
    EXPECT_EQ(r.error.message(), err);
    EXPECT_EQ(out, "");
    expectNoSecrets();
    std::vector<std::string> want =
        style == Style::LogOnly ? std::vector<std::string>{"[INFO] Inside PutThing", "[INFO] input payload bytes - ",
                                                           "[INFO] Marshalling failed with error  " + err}
                                : std::vector<std::string>{"[INFO] input payload bytes - ",
                                                           "[INFO] Marshalling failed with error ", " " + err};
    EXPECT_EQ(log, want);
  }
}

TEST_F(ClientCall, KeyedOperationsNameThemselvesAndEscapeTheKey) {
  // The collection path serves POST and the item path serves the operations on one key; "{name}"
  // is where the escaped key goes. The last member is the name that follows the verb in the
  // "Inside" line.
  constexpr ObjectClient client{
      Style::LogOnly, {.post = "slb/template/thing", .item = "slb/template/thing/{name}"}, &kThingEnv, "TemplateThing"};
  const ObjectCalls calls(client, ObjectKey{"name"});
  const Target at{.host = "h:1", .token = kToken};
  reply = replyWith(200, "200 OK", "{}");
  const Rec body = thing("a/b c", "", 0);
  struct Case {
    std::function<Result()> op;
    const char* inside;
    const char* method;
    const char* url;
  };
  // The key holds a slash and a blank, so it must arrive as "a%2Fb%20c". POST gets an empty key
  // and addresses the collection, where no key appears in the URL.
  const std::vector<Case> cases = {
      {[&] { return calls.get(at, "a/b c"); }, "[INFO] Inside GetTemplateThing", "GET",
       "https://h:1/zelto/v3/slb/template/thing/a%2Fb%20c"},
      {[&] { return calls.post(at, "", body); }, "[INFO] Inside PostTemplateThing", "POST",
       "https://h:1/zelto/v3/slb/template/thing"},
      {[&] { return calls.put(at, "a/b c", body); }, "[INFO] Inside PutTemplateThing", "PUT",
       "https://h:1/zelto/v3/slb/template/thing/a%2Fb%20c"},
      {[&] { return calls.del(at, "a/b c"); }, "[INFO] Inside DeleteTemplateThing", "DELETE",
       "https://h:1/zelto/v3/slb/template/thing/a%2Fb%20c"},
  };
  for (const Case& c : cases) {
    sent.clear();
    std::vector<std::string> lines = logDuring([&] { c.op(); }, false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, c.method);
    EXPECT_EQ(sent[0].url, c.url);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.inside);
  }

  // The real server's PUT names the record before its payload line, and the
  // lines carry the short name of the file that wrote them.
  const RecordType& Server = *unit::clientOf("qbrevand_server").envelope;
  Rec server(Server);
  server.slots[0].items.emplace_back(*Server.fields[0].nested);
  server.slots[0].items[0].slot("name")->s = "web";
  std::vector<std::string> raw;
  // Captured raw this time, because the file name in the decoration is what is being checked. The
  // reply is still the "{}" set above, which is why the last check expects "response Body: {}".
  out = captureFd(1, [&] {
    raw = logDuring([&] { unit::callsOf("qbrevand_server").put({.host = "h", .token = kToken}, "web", server); }, true);
  });
  ASSERT_GE(raw.size(), 3u);
  EXPECT_TRUE(std::regex_match(raw[0], std::regex("My app Name client\\.cpp:[0-9]+: \\[INFO\\] received V  --web")))
      << raw[0];
  EXPECT_TRUE(std::regex_match(raw[1], std::regex("My app Name client\\.cpp:[0-9]+: \\[INFO\\] input payload bytes - "
                                                  "\\{\"server\":\\{\"name\":\"web\"\\}\\}")))
      << raw[1];
  EXPECT_TRUE(std::regex_match(raw[2], std::regex("My app Name do_http\\.cpp:[0-9]+: \\[INFO\\] inside do http")))
      << raw[2];
  EXPECT_EQ(out, "response Body: {}\n");
}

}  // namespace
