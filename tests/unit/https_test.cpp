// The HTTPS transport against a canned TLS server on loopback: reply framings
// that the simulator never sends, the size cap, URL parsing and the
// resolution of redirect targets.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "qbrevand_client/do_http.h"
#include "qbrevand_client/https.h"
#include "qbrevand_client/reply_memory.h"
#include "qbrevand_client/reply_reader.h"
#include "util/owned.h"

namespace qbrevand_client {
namespace {

// A server that answers each connection with the next canned reply.
class CannedServer {
 public:
  // Builds a throwaway self-signed certificate, listens on a free loopback port and serves from a
  // thread of its own. Each accepted connection uses up one reply, in the order given.
  explicit CannedServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    util::Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    util::Owned<X509, X509_free> cert(X509_new());
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Validity runs from a minute ago to an hour ahead, so the certificate already counts as valid
    // when the first handshake checks it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so the PEM file
    // written below can serve the client as the CA.
    X509_set_issuer_name(cert.get(), name);
    X509_set_pubkey(cert.get(), key.get());
    X509V3_CTX v3;
    X509V3_set_ctx(&v3, cert.get(), cert.get(), nullptr, nullptr, 0);
    util::Owned<X509_EXTENSION, X509_EXTENSION_free> san(
        X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(cert.get(), san.get(), -1);
    // Signing has to come after the names, the key and the extension are in place, because the
    // signature covers them all.
    X509_sign(cert.get(), key.get(), EVP_sha256());
    ctx_.reset(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(ctx_.get(), cert.get());
    SSL_CTX_use_PrivateKey(ctx_.get(), key.get());
    // The process id keeps test programs running at the same time apart. Servers within one
    // process get the same path, so one must be gone before the next is built, or it would
    // overwrite and later delete the other's file.
    caFile_ = ::testing::TempDir() + "https_test_ca_" + std::to_string(getpid()) + ".pem";
    FILE* f = fopen(caFile_.c_str(), "w");
    PEM_write_X509(f, cert.get());
    fclose(f);

    fd_.reset(socket(AF_INET, SOCK_STREAM, 0));
    // The zeroed address leaves the port at 0, which makes the kernel pick a free one; getsockname
    // reads it back for url().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_.get(), reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_.get(), 8);
    socklen_t len = sizeof a;
    getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, since the thread uses the context and the listening socket without a lock. A
    // client that connects before the first accept waits in the listen queue.
    thread_ = std::thread([this] {
      for (const std::string& reply : replies_) {
        util::Fd c(accept(fd_.get(), nullptr, nullptr));
        // The destructor's shutdown of the listening socket makes accept fail, which ends the
        // thread even when replies are left over.
        if (!c) return;
        util::Owned<SSL, SSL_free> ssl(SSL_new(ctx_.get()));
        SSL_set_fd(ssl.get(), c.get());
        // A failed handshake records no request and sends nothing, but its reply is still used up
        // because the loop moves on.
        if (SSL_accept(ssl.get()) == 1) {
          std::string req;
          char buf[4096];
          // Reads up to the blank line that ends the header. A request body is not waited for,
          // which is enough for the GETs sent here.
          while (req.find("\r\n\r\n") == std::string::npos) {
            int n = SSL_read(ssl.get(), buf, sizeof buf);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
          }
          // Only the request line is kept. It is recorded before the reply goes out, so a test
          // that has its answer finds the request already listed.
          requests_.push_back(req.substr(0, req.find("\r\n")));
          SSL_write(ssl.get(), reply.data(), static_cast<int>(reply.size()));
          // Sends the TLS close alert without waiting for the client's own. A reply with neither a
          // length nor chunks ends here, so this marks its end as intended.
          SSL_shutdown(ssl.get());
        }
      }
    });
  }
  ~CannedServer() {
    // Must precede the join: a thread still blocked in accept would otherwise keep the destructor
    // waiting.
    shutdown(fd_.get(), SHUT_RDWR);
    thread_.join();
    unlink(caFile_.c_str());
  }
  // The path brings its own leading slash. An empty one gives the bare origin, from which the
  // certificate test cuts the port.
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& caFile() const { return caFile_; }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> replies_;
  std::vector<std::string> requests_;
  util::Owned<SSL_CTX, SSL_CTX_free> ctx_;
  std::string caFile_;
  util::Fd fd_;
  int port_ = 0;
  std::thread thread_;
};

HttpResult get(const CannedServer& s, const std::string& path) {
  // The variable belongs to the whole process, so it is set for this one request and removed
  // again. Left behind, it would change which certificates later requests accept.
  setenv("SSL_CERT_FILE", s.caFile().c_str(), 1);
  HttpResult r = DoHttp("GET", s.url(path), std::nullopt, {{"Accept", "application/json"}});
  unsetenv("SSL_CERT_FILE");
  return r;
}

TEST(Https, ReplyFramings) {
  struct Case {
    const char* name;
    std::string reply;
    std::string status;  // empty: a transport error holding `body`
    std::string body;
    bool refused = false;  // the error came after a status line
  };
  // In the chunked case, "3;x=y" announces the three bytes {"a and "4" the four bytes ":1}, which
  // join to the same seven-byte body as the first case. Both cases beyond the cap send far less
  // than they announce, so the announced number alone has to cause the refusal.
  const std::vector<Case> cases = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}", "200 OK", "{\"a\":1}"},
      {"chunked with extensions and trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\n{\"a\r\n4\r\n\":1}\r\n0\r\nT: v\r\n\r\n",
       "200 OK", "{\"a\":1}"},
      {"to the close", "HTTP/1.0 200 OK\r\n\r\n{}", "200 OK", "{}"},
      {"interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\n{}",
       "201 Created", "{}"},
      {"the reply's own reason phrase", "HTTP/1.1 422 Nope, not that\r\nContent-Length: 0\r\n\r\n",
       "422 Nope, not that", ""},
      {"no reason phrase", "HTTP/1.1 204\r\n\r\n", "204", ""},
      {"length beyond the cap", "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n{}", "",
       "the reply is larger than 67108864 bytes, the limit for one reply", true},
      {"chunk beyond the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFF\r\n", "",
       "the reply is larger than 67108864 bytes", true},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}", "",
       "the connection closed in the middle of the reply", true},
      {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "", "malformed chunked reply",
       true},
      {"not HTTP", "SSH-2.0-x\r\n\r\n", "", "not an HTTP/1 status line"},
      {"nothing at all", "", "", "empty reply from the server"},
  };
  std::vector<std::string> replies;
  for (const Case& c : cases) replies.push_back(c.reply);
  // Replies are matched to cases by order alone. Each case must open exactly one connection; a
  // second one would take the next case's reply and shift all that follow.
  CannedServer server(replies);
  for (const Case& c : cases) {
    HttpResult r = get(server, "/x");
    const std::string& error = r.error().message();
    if (c.status.empty()) {
      EXPECT_FALSE(r.reply()) << c.name;
      // A failure after a status line counts as Refused. The last two cases never deliver one, so
      // they count as NoReply.
      EXPECT_EQ(r.delivery(), c.refused ? Delivery::Refused : Delivery::NoReply) << c.name;
      EXPECT_NE(error.find(c.body), std::string::npos) << c.name << ": " << error;
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message begins with the method and the quoted URL.
      EXPECT_EQ(error.rfind("GET \"" + server.url("/x") + "\": ", 0), 0u) << c.name << ": " << error;
    } else {
      ASSERT_TRUE(r.reply()) << c.name << ": " << error;
      EXPECT_EQ(r.delivery(), Delivery::Replied) << c.name;
      EXPECT_EQ(r.reply()->statusText, c.status) << c.name;
      EXPECT_EQ(r.reply()->body, c.body) << c.name;
    }
  }
}

TEST(Https, RelativeRedirectOnTheSameOriginIsFollowedAndAForeignOneIsNot) {
  // Three replies serve two calls: the first call takes the 302 and the 200, the second only the
  // 301. "moved?q=1" replaces the last segment of /a/b, giving /a/moved?q=1.
  CannedServer server({"HTTP/1.1 302 Found\r\nLocation: moved?q=1\r\nContent-Length: 0\r\n\r\n",
                       "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}",
                       "HTTP/1.1 301 Moved Permanently\r\nLocation: https://localhost/x\r\nContent-Length: 0\r\n\r\n"});
  HttpResult r = get(server, "/a/b");
  ASSERT_TRUE(r.reply()) << r.error().message();
  EXPECT_EQ(r.reply()->status, 200);
  EXPECT_TRUE(r.redirectRefused().ok());
  r = get(server, "/x");
  ASSERT_TRUE(r.reply()) << r.error().message();
  // A refused redirect is not a transport error: the 301 itself is handed back as the reply, and
  // the reason is kept apart in redirectRefused().
  EXPECT_EQ(r.reply()->statusText, "301 Moved Permanently");
  EXPECT_EQ(r.redirectRefused().message(),
            "the redirect to https://localhost/x was refused: it leads to another host or port than the "
            "appliance's, and the request carries the appliance's credentials");
  EXPECT_EQ(server.requests(),
            (std::vector<std::string>{"GET /a/b HTTP/1.1", "GET /a/moved?q=1 HTTP/1.1", "GET /x HTTP/1.1"}));
}

TEST(Https, ARefusedCertificateSaysWhyAndWhatToDo) {
  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
  // Neither reply is ever sent, but each failed handshake uses one up, so two cases need two.
  CannedServer server({ok, ok});
  struct Case {
    const char* name;
    bool trusted;  // the server's certificate in SSL_CERT_FILE
    std::string url, why;
  } cases[] = {
      {"untrusted", false, server.url("/x"),
       "was refused: it is self-signed; to trust the appliance's CA, set SSL_CERT_FILE to a PEM file"},
      {"another name", true, "https://localhost:" + server.url("").substr(server.url("").rfind(':') + 1) + "/x",
       "was refused: it is not issued for localhost; give the provider the appliance's address"},
  };
  for (const Case& c : cases) {
    // The second case trusts the certificate so that only the name check is left to fail. The
    // first leaves the variable unset and fails on trust.
    if (c.trusted) setenv("SSL_CERT_FILE", server.caFile().c_str(), 1);
    HttpResult r = DoHttp("GET", c.url, std::nullopt, {});
    unsetenv("SSL_CERT_FILE");
    const std::string& error = r.error().message();
    EXPECT_FALSE(r.reply()) << c.name;
    // The client gives up during the handshake, before any of the request has gone out, hence
    // NotSent and not NoReply.
    EXPECT_EQ(r.delivery(), Delivery::NotSent) << c.name;
    EXPECT_NE(error.find("the certificate of "), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// The reply's framing off a buffer, handed over a few bytes at a time so that
// every line and chunk also ends between two reads.
class Pieces final : public https::ByteSource {
 public:
  Pieces(std::string bytes, size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
  util::Result<size_t> fill(std::string& buf) override {
    // Once the bytes run out this yields 0, which the reader takes as the connection's close. Ten
    // bytes in pieces of 7 come as 7, 3 and then 0, so a piece size of 0 would look like an empty
    // stream.
    size_t n = std::min(piece_, bytes_.size() - at_);
    buf.append(bytes_, at_, n);
    at_ += n;
    return n;
  }
  size_t taken() const { return at_; }

 private:
  std::string bytes_;
  size_t piece_, at_ = 0;
};

// A lookup that the time cuts short never reaches a connection: it says the
// name did not resolve, within which time, and what sets that time.
TEST(Https, ALookupCutShortSaysTheNameDidNotResolveInTime) {
  util::Result<https::Url> parsed = https::parseUrl("https://localhost:1/x");
  ASSERT_TRUE(parsed) << parsed.status().message();
  const https::Url& u = *parsed;
  struct Case {
    std::chrono::seconds connect, total;
    std::string says;
  } cases[] = {
      {std::chrono::seconds(30), std::chrono::seconds(7),
       "could not resolve host localhost within 7 s, the time limit of one request (QBREVAND_REQUEST_TIMEOUT, in "
       "seconds)"},
      {std::chrono::seconds(0), std::chrono::seconds(900),
       "could not resolve host localhost within 0 s, the time allowed to connect; no name server answered in time "
       "(see /etc/resolv.conf)"},
  };
  for (const Case& c : cases) {
    https::Bounds b;
    b.connect = c.connect;
    b.total = c.total;
    // The whole request's time is gone, or the connection's, before the lookup starts.
    b.deadline = c.total < c.connect ? https::Clock::now() - std::chrono::seconds(1) : https::Clock::now() + c.total;
    std::string location;
    HttpResult r = https::exchange("GET", u, "https://localhost:1/x", std::nullopt, {}, b, &location);
    const std::string& error = r.error().message();
    EXPECT_FALSE(r.reply());
    EXPECT_EQ(r.delivery(), Delivery::NotSent);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find("connection to"), std::string::npos) << error;
  }
}

TEST(Https, FramingBoundsAndTheFirstErrorsText) {
  std::string manyChunks = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Each chunk takes six bytes on the wire for one byte of body, 1,500,000 in all. The framing
  // alone exceeds the header's bound and the reply limit, so the case passes only if it counts
  // against neither.
  for (int i = 0; i < 250000; ++i) manyChunks += "1\r\nx\r\n";
  manyChunks += "0\r\n\r\n";
  const std::string chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Case {
    const char* name;
    std::string reply;
    size_t bodySize;    // when it is read
    std::string error;  // else
  } cases[] = {
      {"250,000 one-byte chunks", manyChunks, 250000, ""},
      {"a header over its bound", "HTTP/1.1 200 OK\r\nX: " + std::string(1u << 20, 'a') + "\r\n\r\n", 0,
       "the reply's header is larger than 1048576 bytes"},
      {"interim replies share the header's bound",
       [] {
         std::string s;
         // Each interim reply is 25 bytes, so 50,000 of them make 1,250,000, over the bound of
         // 1,048,576 although no single one comes near it.
         for (int i = 0; i < 50000; ++i) s += "HTTP/1.1 100 Continue\r\n\r\n";
         return s;
       }(),
       0, "the reply's header is larger than 1048576 bytes"},
      {"a chunk-size line over its bound", chunkedHead + "1;" + std::string(20000, 'e') + "\r\nx\r\n0\r\n\r\n", 0,
       "a chunk-size line of the reply is longer than 16384 bytes"},
      {"trailer fields over their bound", chunkedHead + "0\r\n" + std::string(20000, 't') + "\r\n\r\n", 0,
       "the reply's trailer fields are larger than 16384 bytes"},
      {"closed after a chunk's data", chunkedHead + "2\r\nxy", 0, "the connection closed in the middle of the reply"},
      {"closed after the header", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", 0,
       "the connection closed in the middle of the reply"},
      {"no line end after a chunk", chunkedHead + "2\r\nxyz\r\n0\r\n\r\n", 0, "malformed chunked reply"},
      {"a body over the bound", "HTTP/1.1 200 OK\r\n\r\n" + std::string(5000, 'b'), 0,
       "the reply is larger than 4096 bytes, the limit for one reply; set QBREVAND_MAX_REPLY_BYTES to allow more"},
      {"nothing at all", "", 0, "empty reply from the server"},
  };
  for (const Case& c : cases) {
    for (size_t piece : {size_t{1}, size_t{7}, size_t{16384}}) {
      if (piece == 1 && c.reply.size() > 100000) continue;  // slow, and nothing new
      Pieces in(c.reply, piece);
      https::ReplyLimits limits;
      // The limit is 4096 bytes unless a case expects a longer body. The 250,000-byte body gets a
      // limit of exactly its own size, so a body that just fills the limit must be accepted.
      limits.maxReply = c.bodySize > 4096 ? c.bodySize : 4096;
      util::Result<https::Received> r = https::readReply(in, false, limits);
      EXPECT_EQ(r.ok(), c.error.empty()) << c.name << " in pieces of " << piece << ": " << r.status().message();
      // A success has an empty message, so this one comparison covers both outcomes, and errors
      // must match in full.
      EXPECT_EQ(r.status().message(), c.error) << c.name << " in pieces of " << piece;
      if (r) {
        EXPECT_EQ(r->reply.body.size(), c.bodySize) << c.name;
      }
    }
  }
}

// Replies beyond the free size share the process's reply memory: one waits,
// holding none of its body, while others hold it, and gives up at its
// deadline; small ones never wait, and one larger than the whole budget is
// read once it is alone.
TEST(Https, LargeRepliesShareOneBudget) {
  using Clock = std::chrono::steady_clock;
  // One byte over the free size, the smallest reply that has to share the budget.
  const size_t large = kFreeReplyBytes + 1;
  const std::string body(large, 'b');
  // The reply, or why not; `taken` is how many bytes it took off the stream.
  auto read = [&](const std::string& head, const std::string& b, Clock::time_point until, Reply& r,
                  size_t* taken = nullptr) {
    Pieces in(head + b, 1 << 20);
    https::ReplyLimits limits;
    // Twice the budget, so that a reply of unknown length may claim more than the whole of it.
    limits.maxReply = 2 * kSharedReplyBytes;
    limits.until = until;
    util::Result<https::Received> got = https::readReply(in, false, limits);
    // Stored before the error return, because the callers that ask for it expect the read to fail.
    if (taken) *taken = in.taken();
    if (!got) return got.status().message();
    // The claim on the shared memory moves out with the reply, so it lasts as long as the caller
    // keeps that object.
    r = std::move(got->reply);
    return std::string();
  };
  const std::string sized = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(large) + "\r\n\r\n";
  const std::string unsized = "HTTP/1.1 200 OK\r\n\r\n";

  Reply first;  // of unknown length, it claims all it may become: more than the whole budget
  // Nothing else holds memory yet, so this read gets its claim at once and needs no deadline.
  ASSERT_EQ(read(unsized, body, Clock::time_point::max(), first), "");
  ASSERT_TRUE(first.held);
  const std::string waited =
      "the request's time limit (QBREVAND_REQUEST_TIMEOUT) passed while the reply waited for memory that other "
      "large replies held";
  // Both framings must wait: one announces its size up front, the other shows that it is large
  // only as it arrives.
  for (const std::string& head : {sized, unsized}) {
    Reply r;
    size_t taken = 0;
    EXPECT_EQ(read(head, body, Clock::now() + std::chrono::milliseconds(20), r, &taken), waited);
    // The stream hands over up to 1 MiB at a time, so the reader may overshoot the free size by
    // one such piece before it stops to wait.
    EXPECT_LE(taken, kFreeReplyBytes + (1 << 20));
  }
  Reply small;
  // Exactly the free size with a deadline that has already come: any wait for memory would fail
  // here, so success shows that there was none.
  EXPECT_EQ(read(unsized, std::string(kFreeReplyBytes, 's'), Clock::now(), small), "");
  EXPECT_FALSE(small.held);

  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Overwriting the reply gives up its claim, which lets the read below go ahead. The main
    // thread leaves `first` alone from here until the join.
    first = Reply{};
  });
  Reply whole;
  const std::string beyond(kSharedReplyBytes + 1, 'w');
  // One byte more than the whole budget, so it can be admitted only once nobody else holds any.
  // The 30 seconds are an upper limit; the claim is released after about 50 ms.
  EXPECT_EQ(read(unsized, beyond, Clock::now() + std::chrono::seconds(30), whole), "");
  EXPECT_EQ(whole.body.size(), beyond.size());
  // The checks since the thread started are EXPECTs, which carry on after a failure. An ASSERT
  // would return past this join, and destroying a thread not yet joined ends the program.
  release.join();
}

TEST(Https, Urls) {
  struct Case {
    std::string url;
    bool ok;
    std::string host, authority, target;
    int port;
  };
  // The host is lowercased and loses its IPv6 brackets, while the authority keeps the spelling and
  // port as written. A missing port becomes 443, and a query straight after the host gets a "/" in
  // front. Rows marked false leave the other fields out, as the loop moves on before comparing
  // them.
  const std::vector<Case> cases = {
      {"https://192.0.2.1/zelto/v3/auth", true, "192.0.2.1", "192.0.2.1", "/zelto/v3/auth", 443},
      {"HTTPS://Appliance.Example:8443/a?b=c", true, "appliance.example", "Appliance.Example:8443", "/a?b=c", 8443},
      {"https://[::1]:9/x", true, "::1", "[::1]:9", "/x", 9},
      {"https://h?q", true, "h", "h", "/?q", 443},
      {"https://u:secret@h/x", false},
      {"https://h/x y", false},
      {"https://h/x\r\nX-Injected: 1", false},
      {"https://h:0/x", false},
      {"https://h:99999/x", false},
      {"https://h/x#frag", false},
      {"h/x", false},
      {"https://[::1/x", false},
      {"https:///x", false},
  };
  for (const Case& c : cases) {
    util::Result<https::Url> parsed = https::parseUrl(c.url);
    EXPECT_EQ(parsed.ok(), c.ok) << c.url;
    if (!parsed) {
      EXPECT_EQ(parsed.status().kind(), util::Kind::Invalid) << c.url;
      EXPECT_EQ(parsed.status().message().find("secret"), std::string::npos) << "the error never quotes the URL";
      continue;
    }
    const https::Url& u = *parsed;
    EXPECT_EQ(u.host, c.host) << c.url;
    EXPECT_EQ(u.authority, c.authority) << c.url;
    EXPECT_EQ(u.target, c.target) << c.url;
    EXPECT_EQ(u.port, c.port) << c.url;
  }

  util::Result<https::Url> parsedBase = https::parseUrl("https://h:1/a/b?c");
  ASSERT_TRUE(parsedBase);
  const https::Url& base = *parsedBase;
  // Resolving only builds an address and does not judge it: another scheme or host comes back as
  // it is. Against /a/b?c, "x" replaces the last segment and drops the query, while "?d" keeps the
  // path and replaces only the query.
  EXPECT_EQ(https::resolve(base, "http://elsewhere/x"), "http://elsewhere/x");
  EXPECT_EQ(https::resolve(base, "//other/x"), "https://other/x");
  EXPECT_EQ(https::resolve(base, "/x"), "https://h:1/x");
  EXPECT_EQ(https::resolve(base, "x"), "https://h:1/a/x");
  EXPECT_EQ(https::resolve(base, "?d"), "https://h:1/a/b?d");
}

}  // namespace
}  // namespace qbrevand_client
