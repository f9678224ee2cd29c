// The login and its session-token cache, through the transport seam: which
// configure steps reuse a signature, which log in anew, what each writes, and
// that the cache holds up under configure steps running at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/qbrevand.h"
#include "qbrevand_client/do_http.h"
#include "support.h"

using namespace qbrevand_client;
using qbrevand::getAuthHeader;

namespace {

const std::string kUri = "/zelto/v3/auth";

void clearCache() { qbrevand::clearTokenCache(); }

HttpResult replyWith(int status, std::string statusText, std::string body) {
  return HttpResult::replied({status, std::move(statusText), std::move(body)});
}
HttpResult signed200(const std::string& signature) {
  // The signature is pasted into the JSON unescaped, so an argument may carry JSON escapes:
  // "\\r\\n" in the source is a backslash escape in the body and becomes a real line break only
  // when the client decodes it. A bare quote would break the body.
  return replyWith(200, "200 OK", R"({"authresponse":{"signature":")" + signature + R"(","description":"ok"}})");
}

class Login : public ::testing::Test {
 protected:
  // The cache is shared by the whole process. Clearing it on both sides keeps a token of one test
  // from answering the login of another, whatever order they run in.
  void SetUp() override { clearCache(); }
  void TearDown() override { clearCache(); }

  unit::FakeAppliance fake;
  // A reference into fake, so it has to be declared after it; assigning to reply changes what the
  // fake answers next.
  HttpResult& reply = fake.answer;
};

TEST_F(Login, CacheHitsAndMissesAndWhatEachStepWrites) {
  const std::string netError = "Post \"https://127.0.0.1:8443/zelto/v3/auth\": connection refused";
  const std::string sent = "[INFO] host+uri - 127.0.0.1:8443/zelto/v3/auth";
  // If a step that should hit the cache did ask, it would get this failure in place of a signature
  // and its header check would fail along with the count.
  const HttpResult unasked = HttpResult::notSent("never asked");  // a step served from the cache
  struct Step {
    const char* what;
    std::string address, user, password;
    HttpResult reply;
    bool logsIn;
    std::string authorization;  // empty: the login failed, "QZ7 " alone is handed out
    std::vector<std::string> log;
    std::string out;
  };
  const std::vector<Step> steps = {
      {"first login",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alice",
       signed200("SIGa1"),
       true,
       "QZ7 SIGa1",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"same credentials reuse it",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alice",
       unasked,
       false,
       "QZ7 SIGa1",
       {"Using existing token."},
       ""},
      {"another address has its own entry",
       "127.0.0.2",
       "alice",
       "Pa55-alice",
       signed200("SIGother"),
       true,
       "QZ7 SIGother",
       {"[INFO] host+uri - 127.0.0.2/zelto/v3/auth", "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"another user logs in and replaces the entry",
       "127.0.0.1:8443",
       "bob",
       "Pa55-bob",
       signed200("SIGb"),
       true,
       "QZ7 SIGb",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"the first user again: a miss",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alice",
       signed200("SIGa2"),
       true,
       "QZ7 SIGa2",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"same user, other password: a miss",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alicX",
       signed200(""),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"an empty signature was not cached",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alicX",
       replyWith(200, "200 OK", R"({"error":"denied"})"),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"failures kept the last good entry",
       "127.0.0.1:8443",
       "alice",
       "Pa55-alice",
       unasked,
       false,
       "QZ7 SIGa2",
       {"Using existing token."},
       ""},
      {"a refusal is a failure even with a signature",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       replyWith(401, "401 Unauthorized", R"({"authresponse":{"signature":"SIGrefused"}})"),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -401 Unauthorized"},
       ""},
      {"no reply",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       HttpResult::noReply(netError),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] error ", "[INFO] IThe HTTP request failed with error "},
       "The HTTP request failed with error " + netError + "\n"},
      {"a reply that does not decode",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       replyWith(200, "200 OK", "<html>SIGhtml</html>"),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK", "[INFO] Unmarshal error "},
       "Unmarshal error "},
      {"a signature that cannot stand in a header",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       signed200("SIGcr\\r\\nX-Injected: 1"),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"a signature with another control character",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       signed200("SIGtab\\tx"),
       true,
       "",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"after the failures, a good login",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       signed200("SIGc"),
       true,
       "QZ7 SIGc",
       {sent, "[INFO] inside do http", "[INFO] status -200 OK"},
       ""},
      {"and it is reused",
       "127.0.0.1:8443",
       "carol",
       "Pa55-carol",
       unasked,
       false,
       "QZ7 SIGc",
       {"Using existing token."},
       ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    reply = s.reply;
    // The fake keeps its requests across steps, so only the growth of the list tells whether this
    // step logged in.
    const size_t before = fake.sent.size();
    // Starts as an error, so a step that expects a header fails if the call never assigns one.
    util::Result<std::string> r = util::Status::Error("not called");
    std::string out;
    // Two captures are nested: the inner one takes what goes to standard output, descriptor 1, and
    // the outer one the log lines, so each can be checked by itself.
    std::vector<std::string> log = unit::logDuring(
        [&] { out = unit::captureFd(1, [&] { r = getAuthHeader(s.address, s.user, s.password, kUri); }); }, false);

    EXPECT_EQ(fake.sent.size() - before, s.logsIn ? 1u : 0u);
    const bool ok = !s.authorization.empty();
    EXPECT_EQ(r.ok(), ok) << r.status().message();
    // The result may be read only when it holds a value, and failed steps have none.
    if (ok) {
      EXPECT_EQ(*r, s.authorization);
    }
    EXPECT_EQ(log, s.log);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (s.out == "Unmarshal error ")  // the decoder's own wording follows
      EXPECT_EQ(out.rfind(s.out, 0), 0u) << out;
    else
      EXPECT_EQ(out, s.out);

    // After a cache hit the last request belongs to an earlier step, so the request is checked
    // only when this step made one.
    if (s.logsIn) {
      const unit::FakeAppliance::Sent& last = fake.sent.back();
      EXPECT_EQ(last.method, "POST");
      EXPECT_EQ(last.url, "https://" + s.address + kUri);
      // Compared as text, so the order of the keys counts; the names and passwords in the table
      // need no JSON escaping.
      EXPECT_EQ(last.body, R"({"credentials":{"username":")" + s.user + R"(","password":")" + s.password + R"("}})");
      // No Authorization header on the login, whatever the cache holds.
      EXPECT_EQ(last.headers, (Headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}}));
    }
    // Neither the password nor any signature is ever written or reported.
    for (const std::string& text : [&] {
           // The log, the output and the error message are gathered here. The header in r is left
           // out, since it is the one place where a signature belongs.
           std::vector<std::string> all = log;
           all.push_back(out);
           all.push_back(r.status().message());
           return all;
         }()) {
      // The passwords in the table all start with "Pa55", and the signatures, apart from the empty
      // one, with "SIG". These two searches therefore cover every step, and a new step has to keep
      // to the same marks.
      EXPECT_EQ(text.find("Pa55"), std::string::npos) << text;
      EXPECT_EQ(text.find("SIG"), std::string::npos) << text;
    }
  }
}

TEST_F(Login, NewTokenSessionHandsOutTheHandleAndReportsAFailedLogin) {
  reply = signed200("SIGok");
  util::Result<qbrevand::qBrevand> session = util::Status::Error("not called");
  // Descriptor 2 is standard error. The line is searched for and not compared whole, as other text
  // stands before it.
  std::string err = unit::captureFd(2, [&] { session = qbrevand::NewTokenSession("127.0.0.1", "u", "Pa55-u"); });
  EXPECT_NE(err.find(" [INFO] TOKEN\n"), std::string::npos) << err;
  ASSERT_TRUE(session) << session.status().message();
  EXPECT_EQ(session->Host, "127.0.0.1");
  // Token is the complete header value with its "QZ7 " prefix, not the bare signature.
  EXPECT_EQ(session->Token, "QZ7 SIGok");

  reply = replyWith(500, "500 Internal Server Error", "{}");
  unit::captureFd(2, [&] { session = qbrevand::NewTokenSession("127.0.0.9", "u", "Pa55-u"); });
  ASSERT_FALSE(session);
  const std::string& failure = session.status().message();
  // The message must open with the address, so that a user with several appliances can tell which
  // login failed.
  EXPECT_EQ(failure.rfind("login to the appliance at 127.0.0.9 failed: ", 0), 0u) << failure;
  EXPECT_EQ(failure.find("Pa55"), std::string::npos) << failure;
}

// Configure steps of several provider configurations may run at once: every
// one gets a whole signature, none crashes, and once one has stored it the
// later steps reuse it.
TEST_F(Login, TheCacheUnderConcurrentConfigureSteps) {
  // Atomic because the responder below may run on several threads at once.
  std::atomic<int> logins{0};
  fake.respond = [&](const unit::FakeAppliance::Sent& s) {
    ++logins;
    // The pause keeps the first login open long enough for other threads to miss the cache too,
    // which is the overlap this test is after.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::string host = s.url.substr(8, s.url.find('/', 8) - 8);  // after "https://"
    return signed200("sig-" + host);
  };
  const int threads = 16;

  // Sized before the threads start, so each writes its own element and the vector never moves
  // under them.
  std::vector<std::string> results(threads);
  std::vector<std::thread> pool;
  // t is captured by value, as the loop goes on changing it while the threads run.
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      util::Result<std::string> got = getAuthHeader("127.0.0.1", "u", "p", kUri);
      results[t] = got ? *got : got.status().message();
    });
  // Joining comes before the results are read, and a std::thread destroyed while still joinable
  // would end the process.
  for (std::thread& t : pool) t.join();
  for (const std::string& r : results) EXPECT_EQ(r, "QZ7 sig-127.0.0.1");
  // The exact number depends on timing: one login if the first finishes before the others look, up
  // to sixteen if all of them miss together.
  EXPECT_GE(logins.load(), 1);
  EXPECT_LE(logins.load(), threads);

  // With an entry stored and no thread running, the count must not move any more.
  const int settled = logins.load();
  util::Result<std::string> again = getAuthHeader("127.0.0.1", "u", "p", kUri);
  ASSERT_TRUE(again) << again.status().message();
  EXPECT_EQ(*again, "QZ7 sig-127.0.0.1");
  EXPECT_EQ(logins.load(), settled);

  // Several addresses at once, each thread coming back many times.
  pool.clear();
  std::atomic<int> wrong{0};
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        std::string address = "127.0.1." + std::to_string((t + i) % 4);
        util::Result<std::string> got = getAuthHeader(address, "u", "p", kUri);
        // The fake puts the host into its signature, so a header stored under or read from the
        // wrong address is counted here.
        if (!got || *got != "QZ7 sig-" + address) ++wrong;
      }
    });
  for (std::thread& t : pool) t.join();
  EXPECT_EQ(wrong.load(), 0);
  const int afterBurst = logins.load();
  // Each address has been asked for in the burst, so these four calls must all be hits.
  for (int a = 0; a < 4; ++a) EXPECT_TRUE(getAuthHeader("127.0.1." + std::to_string(a), "u", "p", kUri));
  EXPECT_EQ(logins.load(), afterBurst);
  EXPECT_EQ(qbrevand::tokenCacheSize(), 5u);
}

}  // namespace
