// qbrevand-sim: a stand-in for the appliance's JSON management API, for
// end-to-end tests. It speaks HTTPS on loopback, accepts the login, starts
// with what a fresh appliance holds, keeps whatever is sent under the URL it
// was sent to, journals every request with its secrets masked, and injects
// faults on demand through /_sim/ (a reset returns it to its start).
#include "certs.hpp"
#include "factory.hpp"
#include "http.hpp"
#include "store.hpp"
#include "util/leak_check.h"
#include "util/owned.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/rand.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace qbrevand_sim {
namespace {

namespace fs = std::filesystem;

// Lies under kApiPrefix, so serve() has to deal with logins before it asks for a session.
constexpr std::string_view kLoginPath = "/zelto/v3/auth";
constexpr std::string_view kApiPrefix = "/zelto/v3/";
constexpr std::string_view kControlPrefix = "/_sim/";
// Becomes the socket's receive timeout: a connection that stays silent this long is given up.
constexpr int kIdleTimeoutSeconds = 300;

struct Options {
  std::string dir;
  std::string user = "admin";
  std::string password;
};

// Request data may hold bytes that are not UTF-8; the replace handler substitutes them where the
// default would throw. The output is a single line, which the journal's one entry per line depends
// on.
std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

Response reply(int status, const json& body) { return {status, dump(body)}; }

json fail_doc(int code, const std::string& msg) {
  return {{"response", {{"status", "fail"}, {"err", {{"code", code}, {"from", "CM"}, {"msg", msg}}}}}};
}

json auth_doc(int code, const std::string& error) {
  return {{"authorizationschema", {{"code", code}, {"error", error}}}};
}

// Gives two digits per byte, so 16 bytes make 32 characters; the byte 0xAF becomes "af". A failing
// generator throws rather than yield a predictable signature.
std::string random_hex(size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("no randomness");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : raw) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// Works in place and at any depth of objects and arrays. The name must match exactly, and the
// value is replaced whole, whatever its type.
void mask_passwords(json& j) {
  if (j.is_object()) {
    for (auto& [name, v] : j.items()) {
      if (name == "password") {
        v = "<masked>";
      } else {
        mask_passwords(v);
      }
    }
  } else if (j.is_array()) {
    for (auto& v : j) mask_passwords(v);
  }
}

// One injection rule. method, path_prefix and body_holds choose the requests, times limits how
// many, and the other members say what happens to them. take_fault() counts times down in the
// stored rule itself.
struct Fault {
  std::string method;       // empty: any
  std::string path_prefix;  // empty: any
  std::string body_holds;   // empty: any; else only a request whose body holds this text
  std::optional<int> status;
  std::optional<std::string> body;
  std::string location;  // sent as a Location header with the fault's status
  bool drop = false;
  int delay_ms = 0;
  long long pad_bytes = 0;         // blanks after the reply's body: a huge reply
  std::string pad_with = " ";      // the byte the padding is made of ("9": a huge number)
  std::string reason;              // the status line's reason phrase, instead of the usual one
  int trickle_ms = 0;              // the reply one byte at a time
  std::optional<long long> times;  // empty: unlimited

  // Otherwise the fault only delays and the request is served as usual.
  bool replaces_reply() const { return drop || status || body; }

  // Builds a rule from one JSON object. Unknown members are refused so that a misspelt name does
  // not quietly give a rule that does something else. A value of the wrong type makes get() throw
  // as well, and control() turns either exception into a 400.
  static Fault parse(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("each fault rule must be a JSON object");
    static const std::set<std::string> known{"method",   "path_prefix", "status",    "body",       "location",
                                             "drop",     "delay_ms",    "pad_bytes", "trickle_ms", "times",
                                             "pad_with", "reason",      "body_holds"};
    for (const auto& [name, v] : j.items()) {
      if (!known.contains(name)) throw std::invalid_argument("unknown fault member \"" + name + "\"");
    }
    // An explicit null is treated like an absent member and leaves the default in place.
    auto field = [&](const char* name) -> const json* {
      const auto it = j.find(name);
      return it == j.end() || it->is_null() ? nullptr : &*it;
    };
    Fault f;
    if (auto v = field("method")) {
      f.method = v->get<std::string>();
      // take_fault() compares methods exactly, so "post" in a rule is turned into "POST" here.
      for (char& c : f.method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (auto v = field("path_prefix")) f.path_prefix = v->get<std::string>();
    if (auto v = field("body_holds")) f.body_holds = v->get<std::string>();
    if (auto v = field("status")) f.status = v->get<int>();
    if (auto v = field("body")) f.body = v->get<std::string>();
    if (auto v = field("location")) f.location = v->get<std::string>();
    if (auto v = field("drop")) f.drop = v->get<bool>();
    // A negative delay means none; the same goes for the padding and the trickle below.
    if (auto v = field("delay_ms")) f.delay_ms = std::max(0, v->get<int>());
    if (auto v = field("pad_bytes")) f.pad_bytes = std::max(0LL, v->get<long long>());
    if (auto v = field("trickle_ms")) f.trickle_ms = std::max(0, v->get<int>());
    if (auto v = field("pad_with")) f.pad_with = v->get<std::string>();
    // handle() reads the first character without a further check. The default, one blank, passes
    // too.
    if (f.pad_with.size() != 1) throw std::invalid_argument("pad_with must be one byte");
    if (auto v = field("reason")) f.reason = v->get<std::string>();
    if (auto v = field("times")) f.times = v->get<long long>();
    return f;
  }

  // Members at their defaults are left out, so the result can be posted back through parse() and
  // gives the same rule. times shows what is left, not what was first asked for.
  json to_json() const {
    json j = json::object();
    if (!method.empty()) j["method"] = method;
    if (!path_prefix.empty()) j["path_prefix"] = path_prefix;
    if (!body_holds.empty()) j["body_holds"] = body_holds;
    if (status) j["status"] = *status;
    if (body) j["body"] = *body;
    if (!location.empty()) j["location"] = location;
    if (drop) j["drop"] = true;
    if (delay_ms) j["delay_ms"] = delay_ms;
    if (pad_bytes) j["pad_bytes"] = pad_bytes;
    if (trickle_ms) j["trickle_ms"] = trickle_ms;
    if (pad_with != " ") j["pad_with"] = pad_with;
    if (!reason.empty()) j["reason"] = reason;
    if (times) j["times"] = *times;
    return j;
  }
};

class Simulator {
 public:
  // What the connection's thread still has to do after the lock is released: wait, then drop the
  // connection or send the response.
  struct Outcome {
    Response response;
    bool drop = false;
    int delay_ms = 0;
  };

  Simulator(Options options, fs::path journal_path) : opt_(std::move(options)), journal_path_(std::move(journal_path)) {
    // Mode "w" empties the journal of an earlier run in the same directory.
    journal_file_ = std::fopen(journal_path_.c_str(), "w");
    if (!journal_file_) throw std::runtime_error("cannot write " + journal_path_.string());
    load_factory_state(store_);
  }

  // Handles one request under the lock from start to end, so requests from parallel connections
  // take effect one after another and are journaled in that order. Control requests branch off
  // first: they are not journaled, and no fault rule can hit them.
  Outcome handle(const Request& r) {
    const ObjectPath p = parse_object_path(r.target);
    std::lock_guard lock(mu_);
    if (p.path + "/" == kControlPrefix || p.path.starts_with(kControlPrefix)) return {control(r, p)};

    const bool login = r.method == "POST" && p.path == kLoginPath;
    const bool login_ok = login && credentials_ok(r.body);
    // Built before the request takes effect, so the entry shows whether the session was valid on
    // arrival.
    json entry = journal_entry(r, login);
    if (login) entry["login_ok"] = login_ok;

    Outcome out;
    // The pointer leads into faults_. It stays valid because the lock is held and nothing below
    // changes that list.
    const Fault* fault = take_fault(r.method, p.path, r.body);
    if (fault) {
      entry["fault"] = true;
      out.drop = fault->drop;
      out.delay_ms = fault->delay_ms;
    }
    // A replaced reply bypasses serve(): a POST hit by such a rule stores nothing, and a login
    // gets no signature. A rule with just a delay, padding, reason or trickle still has the
    // request served.
    if (fault && fault->replaces_reply()) {
      // A rule with only status 503 sends a failure document with code 503; a rule with only a
      // body sends that body with status 500.
      const int status = fault->status.value_or(500);
      out.response = {status, fault->body ? *fault->body : dump(fail_doc(status, "Injected fault")), fault->location};
    } else {
      out.response = serve(r, p, login, login_ok);
    }
    // These come after the response is chosen, since either branch above assigns it whole. They
    // therefore apply to injected and served replies alike.
    if (fault) {
      out.response.pad = static_cast<size_t>(fault->pad_bytes);
      out.response.trickle_ms = fault->trickle_ms;
      out.response.pad_with = fault->pad_with[0];
      out.response.reason = fault->reason;
    }
    // The entry is written before the caller can send the reply, so a client that has its answer
    // finds the request in the journal.
    append(std::move(entry));
    return out;
  }

  // Called from the signal thread; never returns, and holds the lock so
  // that no journal line is cut in half.
  [[noreturn]] void exit_now(const fs::path& port_file) {
    mu_.lock();
    // _Exit runs no destructors or exit handlers and flushes no streams, so the cleanup is done by
    // hand here.
    std::fflush(journal_file_);
    std::error_code ec;
    fs::remove(port_file, ec);
    util::leakCheck();
    std::_Exit(0);
  }

 private:
  // The order of the checks decides the answer: a login needs no session, a path outside the API
  // gives 404 even without one, and inside the API a missing session gives 401 before the object
  // is looked up.
  Response serve(const Request& r, const ObjectPath& p, bool login, bool login_ok) {
    if (login) {
      if (!login_ok) return reply(403, auth_doc(403, "Authentication failed"));
      const std::string signature = random_hex(16);
      // Signatures add up, so a new login does not end the sessions of earlier ones.
      signatures_.insert(signature);
      return reply(200,
                   {{"authresponse",
                     {{"signature", signature},
                      {"description", "the signature should be set in Authorization header for following request."}}}});
    }
    // The added slash lets the bare "/zelto/v3" pass as part of the API; parse_object_path() has
    // already removed a trailing one.
    if (!(p.path + "/").starts_with(kApiPrefix)) return reply(404, fail_doc(404, "Object not found"));
    // Compares with the very text that authorization_note() writes to the journal, so the two must
    // be changed together.
    if (authorization_note(r) != "QZ7 <valid>") return reply(401, auth_doc(401, "Invalid session"));

    if (r.method == "GET") {
      // The pointer leads into the store; the value is serialized at once, while the lock is still
      // held.
      const json* found = store_.get(p);
      return found ? reply(200, *found) : reply(404, fail_doc(404, "Object not found"));
    }
    if (r.method == "DELETE") {
      return store_.remove(p) ? reply(200, {{"response", {{"status", "OK"}}}})
                              : reply(404, fail_doc(404, "Object not found"));
    }
    if (r.method == "POST" || r.method == "PUT") {
      // With exceptions turned off, a parse error comes back as a discarded value.
      const json body = json::parse(r.body, nullptr, false);
      if (body.is_discarded()) return reply(400, fail_doc(400, "Request body is not valid JSON"));
      if (r.method == "POST") {
        store_.post(p, body);
      } else {
        store_.put(p, body);
      }
      // Echoes the bytes as received instead of serializing the parsed value, so the client gets
      // its own formatting back.
      return {200, r.body};
    }
    return reply(405, fail_doc(405, "Method not allowed"));
  }

  // Runs under the lock taken by handle() and asks for no session, so tests can steer the
  // simulator without logging in.
  Response control(const Request& r, const ObjectPath& p) {
    const std::string what = p.path.substr(kControlPrefix.size());
    if (r.method == "GET" && what == "journal") return reply(200, json(journal_));
    if (r.method == "GET" && what == "store") return reply(200, store_.dump());
    if (r.method == "POST" && what == "reset") {
      store_.clear();
      load_factory_state(store_);
      journal_.clear();
      faults_.clear();
      seq_ = 0;
      std::fflush(journal_file_);
      if (::ftruncate(::fileno(journal_file_), 0) != 0) return reply(500, {{"error", "cannot truncate journal"}});
      // Truncating does not move the file position. Without the rewind, the next entry would be
      // written at the old offset, behind a gap of zero bytes.
      std::rewind(journal_file_);
      return reply(200, {{"status", "OK"}});
    }
    if (what == "faults") {
      if (r.method == "GET") {
        json list = json::array();
        for (const auto& f : faults_) list.push_back(f.to_json());
        return reply(200, list);
      }
      if (r.method == "DELETE") {
        faults_.clear();
        return reply(200, {{"status", "OK"}});
      }
      if (r.method == "POST") {
        const json rules = json::parse(r.body, nullptr, false);
        // Invalid JSON gives a discarded value, which is not an array either, so it gets the same
        // 400.
        if (!rules.is_array()) return reply(400, {{"error", "expected a JSON array of fault rules"}});
        // All rules are parsed before any is installed, so one bad rule leaves the old set in
        // force. A good list replaces the old one instead of adding to it, and an empty array
        // removes all rules.
        std::vector<Fault> parsed;
        try {
          for (const auto& rule : rules) parsed.push_back(Fault::parse(rule));
        } catch (const std::exception& e) {
          return reply(400, {{"error", e.what()}});
        }
        faults_ = std::move(parsed);
        return reply(200, {{"status", "OK"}, {"rules", faults_.size()}});
      }
    }
    return reply(404, {{"error", "unknown control request"}});
  }

  // Returns the first rule in list order that fits, or null. Spent rules are passed over, so a
  // later one can take their place. The path is compared decoded and without its query. An empty
  // prefix or body text fits everything, so only the method needs a test for empty.
  const Fault* take_fault(const std::string& method, const std::string& path, const std::string& body) {
    for (auto& f : faults_) {
      if (f.times && *f.times <= 0) continue;
      if (!f.method.empty() && f.method != method) continue;
      if (!path.starts_with(f.path_prefix)) continue;
      if (body.find(f.body_holds) == std::string::npos) continue;
      // A rule with times 2 goes to 1, then 0, and the third request passes it by.
      if (f.times) --*f.times;
      return &f;
    }
    return nullptr;
  }

  // Expects {"credentials": {"username": ..., "password": ...}}. Values are compared as JSON, so
  // the number 5 does not equal the text "5".
  bool credentials_ok(const std::string& body) const {
    const json j = json::parse(body, nullptr, false);
    if (!j.is_object()) return false;
    const auto c = j.find("credentials");
    if (c == j.end() || !c->is_object()) return false;
    const auto user = c->find("username");
    const auto password = c->find("password");
    return user != c->end() && password != c->end() && *user == opt_.user && *password == opt_.password;
  }

  // What the journal shows in place of the Authorization value.
  std::string authorization_note(const Request& r) const {
    const std::string value = r.header("authorization");
    // Header values arrive trimmed, so a scheme with nothing after it is "QZ7" without its blank.
    // The signature starts at offset 4, behind "QZ7 ".
    if (value != "QZ7" && !value.starts_with("QZ7 ")) return "<other scheme> <invalid>";
    const bool valid = value.size() > 4 && signatures_.contains(value.substr(4));
    return valid ? "QZ7 <valid>" : "QZ7 <invalid>";
  }

  // Shows the target as received, query included. Repeated headers are joined as in
  // Request::header(), and the Authorization value is replaced by its note.
  json journal_entry(const Request& r, bool login) const {
    json headers = json::object();
    for (const auto& [name, value] : r.headers) {
      if (name == "authorization") {
        headers[name] = authorization_note(r);
      } else if (headers.contains(name)) {
        headers[name] = headers[name].get<std::string>() + ", " + value;
      } else {
        headers[name] = value;
      }
    }
    std::string body = r.body;
    if (login) {
      json parsed = json::parse(r.body, nullptr, false);
      if (parsed.is_discarded()) {
        body = r.body.empty() ? "" : "<masked>";  // cannot tell where the password is
      } else {
        // A login body is parsed, masked and written again, so its spacing may differ from what
        // was sent.
        mask_passwords(parsed);
        body = dump(parsed);
      }
    }
    // append() raises seq_ afterwards. Both steps happen under one lock, so the number shown is
    // the number taken, starting at 1.
    return {{"seq", seq_ + 1}, {"method", r.method}, {"path", r.target}, {"headers", headers}, {"body", body}};
  }

  void append(json entry) {
    ++seq_;
    std::fputs((dump(entry) + "\n").c_str(), journal_file_);
    // Flushed line by line, so that someone reading the file sees the entry without waiting for a
    // full buffer.
    std::fflush(journal_file_);
    journal_.push_back(std::move(entry));
  }

  // Guards the journal, the rules, the signatures and the store. handle() and exit_now() take it;
  // the private methods rely on it being held and must not lock it again.
  std::mutex mu_;
  const Options opt_;
  const fs::path journal_path_;
  std::FILE* journal_file_ = nullptr;
  std::vector<json> journal_;
  long long seq_ = 0;
  std::vector<Fault> faults_;
  std::set<std::string> signatures_;
  Store store_;
};

// Body of one connection's thread, which owns the descriptor. It serves requests in turn until the
// client leaves, a reply cannot be sent, or keep-alive ends.
void serve_connection(Simulator& sim, SSL_CTX* ctx, util::Fd fd) {
  const timeval idle{kIdleTimeoutSeconds, 0};
  // Set before the handshake, so that a client which connects and says nothing cannot hold the
  // thread for good.
  setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &idle, sizeof idle);
  const int one = 1;
  // Without this, the kernel could gather trickled single bytes into larger packets.
  setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

  TlsConnection conn(ctx, std::move(fd));
  if (!conn.handshake()) return;
  for (;;) {
    Request req;
    const auto result = conn.read_request(req);
    if (result == TlsConnection::ReadResult::closed) return;
    if (result == TlsConnection::ReadResult::malformed) {
      // After a malformed request the start of the next one is unknown, so the connection ends
      // with this reply.
      conn.send(reply(400, fail_doc(400, "Malformed request")), false);
      conn.close_notify();
      return;
    }
    const auto out = sim.handle(req);
    // Sleeps after handle() has released the lock, so a delayed reply does not hold up other
    // connections. The delay also precedes a drop.
    if (out.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(out.delay_ms));
    if (out.drop) return;  // the socket closes with no reply and no TLS close_notify
    const bool keep = req.keep_alive();
    if (!conn.send(out.response, keep)) return;
    if (!keep) {
      conn.close_notify();
      return;
    }
  }
}

// Readers poll for these files, so they must never see a partial one.
void write_atomically(const fs::path& path, const std::string& content) {
  // Sits beside its target, so the rename stays within one file system and replaces the file in
  // one step.
  const fs::path tmp = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

util::Fd listen_loopback() {
  util::Fd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // the kernel picks a free port
  if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd.get(), 128) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  return fd;
}

int bound_port(int fd) {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) throw std::runtime_error("getsockname failed");
  return ntohs(addr.sin_port);
}

int usage() {
  std::fputs("usage: qbrevand-sim --dir DIR [--user U] [--password P]\n", stderr);
  return 2;
}

int run(int argc, char** argv) {
  Options opt;
  const char* env_password = std::getenv("QBREVAND_SIM_PASSWORD");
  // A password on the command line wins over the environment, which wins over the built-in one.
  opt.password = env_password ? env_password : "sim-secret";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Each option takes a value, so an argument in last place is an error whatever it is.
    if (i + 1 >= argc) return usage();
    if (arg == "--dir") {
      opt.dir = argv[++i];
    } else if (arg == "--user") {
      opt.user = argv[++i];
    } else if (arg == "--password") {
      opt.password = argv[++i];
    } else {
      return usage();
    }
  }
  if (opt.dir.empty()) return usage();

  // Only the signal thread may see these; every other thread inherits the mask.
  // A shell starts background jobs with SIGINT ignored, and an ignored signal
  // never reaches sigwait, so restore the default first.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // Writing to a connection the client has closed would otherwise kill the process; now the write
  // fails and send() returns false.
  std::signal(SIGPIPE, SIG_IGN);

  const fs::path dir = opt.dir;
  fs::create_directories(dir);
  const fs::path port_file = dir / "port";
  // Removes the file of an earlier run, so that a waiting reader does not pick up an old port.
  fs::remove(port_file);

  const ServerTls tls = make_server_tls();
  write_atomically(dir / "ca.pem", tls.ca_pem);
  Simulator sim(opt, dir / "journal.jsonl");
  const util::Fd listener = listen_loopback();
  const int port = bound_port(listener.get());
  // Written last on purpose: once the port file appears, the certificate and journal exist and the
  // socket is listening.
  write_atomically(port_file, std::to_string(port) + "\n");

  // Borrows locals of run(), which stay alive because the accept loop below does not end.
  std::thread([&] {
    int sig = 0;
    sigwait(&stop_signals, &sig);
    sim.exit_now(port_file);
  }).detach();

  std::fprintf(stderr, "qbrevand-sim: listening on https://127.0.0.1:%d\n", port);
  for (;;) {
    util::Fd fd(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!fd) {
      // When descriptors run out, accept fails at once while the connection stays queued. The
      // pause keeps the loop from spinning until some are closed.
      if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    try {
      // std::thread copies its arguments, so the simulator has to be passed by std::ref.
      std::thread(serve_connection, std::ref(sim), tls.ctx.get(), std::move(fd)).detach();
    } catch (const std::system_error&) {
      // no thread: its copy of the descriptor, dropped, closes the connection
    }
  }
}

}  // namespace
}  // namespace qbrevand_sim

// Failures during startup arrive here as exceptions and give exit code 1; wrong usage gives 2.
int main(int argc, char** argv) {
  try {
    return qbrevand_sim::run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qbrevand-sim: %s\n", e.what());
    return 1;
  }
}
