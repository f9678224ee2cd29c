#include "tfkit/serve.h"

#include <absl/synchronization/mutex.h>
#include <fcntl.h>
#include <grpcpp/grpcpp.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "plugin.grpc.pb.h"
#include "tfkit/host_tls.h"
#include "tfkit/provider_service.h"
#include "tfkit/tls.h"
#include "util/customlogger.h"
#include "util/leak_check.h"
#include "util/owned.h"
#include "util/status.h"

// gRPC sizes its event-engine pool, executors and timer shards by the
// machine's cores: on a 16-core machine a launch starts some 20 threads before
// the first call. The provider's calls run on the synchronous server's own
// threads and spend their time waiting on the appliance, so the library sees
// two cores. These replace its own definitions at link time.
extern "C" unsigned gpr_cpu_num_cores(void) { return 2; }
extern "C" unsigned gpr_cpu_current_cpu(void) {
  int cpu = sched_getcpu();
  return cpu < 0 ? 0 : static_cast<unsigned>(cpu) % 2;
}

namespace tfkit {

const char* const kMagicCookieKey = "TF_PLUGIN_MAGIC_COOKIE";
const char* const kMagicCookieValue = "d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2";

bool offersProtocol5(const char* offered) {
  if (!offered || !*offered) return true;
  std::string list(offered);
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    item.erase(0, item.find_first_not_of(" \t"));
    item.erase(item.find_last_not_of(" \t") + 1);
    if (item == "5") return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}

std::string handshakeLine(const std::string& network, const std::string& address, const std::string& cert) {
  return "1|5|" + network + "|" + address + "|grpc|" + cert + "\n";
}

namespace {

// How the host's TLS objects were set up is a detail for the benchmarks, not
// for every launch's log.
bool logHostTls() {
  const char* v = std::getenv("QBREVAND_LOG_HOST_TLS");
  return v && *v && std::strcmp(v, "0") != 0;
}

// Whatever the process writes to standard output after the handshake travels
// to the host through the stdio stream, which the host logs; it can never
// fill a pipe and block us. The reader thread ends with the object: stop()
// points standard output at a pipe whose reading end is already closed, which
// closes the relay pipe's last writer. It opens no file, as a root without
// /dev/null must still let the launch end; a later write to standard output
// fails with EPIPE, which is ignored.
// What was written before the end still reaches the host: stop() lets an open
// stream send the rest (for a second at most) before it ends the stream.
class StdioRelay final : public plugin::GRPCStdio::Service {
 public:
  ~StdioRelay() override { stop(); }
  void start() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    util::Fd readEnd(fds[0]), writeEnd(fds[1]);
    fflush(stdout);
    dup2(writeEnd.get(), STDOUT_FILENO);
    writeEnd.reset();
    reader_ = std::thread([this, fd = std::move(readEnd)] {
      char buf[16384];
      std::string line;  // the host logs each message as one entry: one line per message
      while (true) {
        ssize_t n = read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (char c : std::string_view(buf, static_cast<size_t>(n))) {
          line += c;
          if (c == '\n' || line.size() >= sizeof buf) push(std::exchange(line, {}));
        }
      }
      if (!line.empty()) push(std::move(line));
    });
  }
  void stop() {
    if (reader_.joinable()) {
      std::fflush(stdout);
      int fds[2];
      if (pipe2(fds, O_CLOEXEC) == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
      } else {
        close(STDOUT_FILENO);  // no descriptor left for a pipe: the stream still ends
      }
      reader_.join();  // everything written is in chunks_ now
    }
    std::unique_lock<std::mutex> lock(mu_);
    stopped_ = true;
    cv_.notify_all();
    cv_.wait_for(lock, std::chrono::seconds(1), [&] { return streams_ == 0; });
  }
  void push(std::string chunk) {
    std::lock_guard<std::mutex> lock(mu_);
    size_ += chunk.size();
    chunks_.push_back(std::move(chunk));
    while (size_ > kMaxBuffered && !chunks_.empty()) {  // nobody listening: drop the oldest
      size_ -= chunks_.front().size();
      chunks_.pop_front();
    }
    cv_.notify_all();
  }
  grpc::Status StreamStdio(grpc::ServerContext* ctx, const plugin::Empty*,
                           grpc::ServerWriter<plugin::StdioData>* writer) override {
    std::unique_lock<std::mutex> lock(mu_);
    ++streams_;
    while (!ctx->IsCancelled()) {
      cv_.wait_for(lock, std::chrono::milliseconds(200), [&] { return stopped_ || !chunks_.empty(); });
      if (chunks_.empty()) {
        if (stopped_) break;
        continue;
      }
      std::string chunk = std::move(chunks_.front());
      chunks_.pop_front();
      size_ -= chunk.size();
      lock.unlock();
      plugin::StdioData data;
      data.set_channel(plugin::StdioData::STDOUT);
      data.set_data(chunk);
      bool written = writer->Write(data);
      lock.lock();
      if (!written) break;
    }
    --streams_;
    cv_.notify_all();
    return grpc::Status::OK;
  }

 private:
  static constexpr size_t kMaxBuffered = 1 << 20;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::string> chunks_;
  size_t size_ = 0;
  bool stopped_ = false;
  int streams_ = 0;  // open streams, which stop() lets finish
  std::thread reader_;
};

class Controller final : public plugin::GRPCController::Service {
 public:
  grpc::Status Shutdown(grpc::ServerContext*, const plugin::Empty*, plugin::Empty*) override {
    std::function<void()> then;
    {
      std::lock_guard<std::mutex> lock(mu_);
      down_ = true;
      cv_.notify_all();
      then = std::exchange(then_, nullptr);
    }
    if (then) then();
    return grpc::Status::OK;
  }
  // What the host's request to stop runs first, on the thread of its call.
  void onShutdown(std::function<void()> then) {
    std::lock_guard<std::mutex> lock(mu_);
    then_ = std::move(then);
  }
  void wait() {
    std::unique_lock<std::mutex> lock(mu_);
    cv_.wait(lock, [&] { return down_; });
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool down_ = false;
  std::function<void()> then_;
};

// grpc.health.v1.Health, answered synchronously for the service "plugin"
// and the server as a whole (""). gRPC's own health service runs on its
// callback pollers, which cost a thread per two cores in every launch.
class Health final : public grpc::Service {
 public:
  Health() {
    using Handler = grpc::internal::RpcMethodHandler<Health, grpc::ByteBuffer, grpc::ByteBuffer>;
    AddMethod(
        new grpc::internal::RpcServiceMethod("/grpc.health.v1.Health/Check", grpc::internal::RpcMethod::NORMAL_RPC,
                                             new Handler([](Health*, grpc::ServerContext*, const grpc::ByteBuffer* req,
                                                            grpc::ByteBuffer* resp) { return status(req, resp); },
                                                         this)));
    AddMethod(new grpc::internal::RpcServiceMethod(
        "/grpc.health.v1.Health/Watch", grpc::internal::RpcMethod::SERVER_STREAMING,
        new grpc::internal::ServerStreamingHandler<Health, grpc::ByteBuffer, grpc::ByteBuffer>(
            [](Health* h, grpc::ServerContext* ctx, const grpc::ByteBuffer* req,
               grpc::ServerWriter<grpc::ByteBuffer>* w) { return h->watch(ctx, req, w); },
            this)));
  }
  void stop() {
    std::lock_guard<std::mutex> lock(mu_);
    stopped_ = true;
    cv_.notify_all();
  }

 private:
  // HealthCheckRequest{service = 1} in, HealthCheckResponse{status = 1} out:
  // SERVING (1) for ours, SERVICE_UNKNOWN (3) for any other name.
  static grpc::Status status(const grpc::ByteBuffer* req, grpc::ByteBuffer* resp) {
    std::vector<grpc::Slice> slices;
    if (!req->Dump(&slices).ok()) return {grpc::StatusCode::INVALID_ARGUMENT, "unreadable request"};
    std::string in;
    for (const auto& s : slices) in.append(reinterpret_cast<const char*>(s.begin()), s.size());
    std::string service;
    size_t i = 0;
    while (i < in.size()) {  // field 1 (length-delimited), the only field; lengths below 128
      unsigned char tag = static_cast<unsigned char>(in[i]);
      if (tag != 0x0a || i + 1 >= in.size() || (in[i + 1] & 0x80) || i + 2 + in[i + 1] > in.size())
        return {grpc::StatusCode::INVALID_ARGUMENT, "unexpected health request"};
      service.assign(in, i + 2, static_cast<size_t>(in[i + 1]));
      i += 2 + static_cast<size_t>(in[i + 1]);
    }
    const char reply[2] = {0x08, service.empty() || service == "plugin" ? char{1} : char{3}};
    grpc::Slice out(reply, sizeof reply);
    *resp = grpc::ByteBuffer(&out, 1);
    return grpc::Status::OK;
  }
  // The status never changes while we serve: it is sent once, and the
  // stream stays open until the client leaves or the server stops.
  grpc::Status watch(grpc::ServerContext* ctx, const grpc::ByteBuffer* req, grpc::ServerWriter<grpc::ByteBuffer>* w) {
    grpc::ByteBuffer resp;
    grpc::Status st = status(req, &resp);
    if (!st.ok() || !w->Write(resp)) return st;
    std::unique_lock<std::mutex> lock(mu_);
    while (!stopped_ && !ctx->IsCancelled()) cv_.wait_for(lock, std::chrono::milliseconds(200));
    return grpc::Status::OK;
  }

  std::mutex mu_;
  std::condition_variable cv_;
  bool stopped_ = false;
};

// The folder of the socket: TMPDIR, else /tmp.
std::string socketFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

std::string socketPath(const std::string& folder) {
  std::random_device rd;
  return folder + "/plugin" + std::to_string(rd() % 1000000000u);
}

// The longest folder whose socket names always fit: "/plugin" and up to
// nine digits follow it, and the path ends with a NUL.
constexpr size_t kMaxSocketFolder = sizeof(sockaddr_un::sun_path) - 1 - std::char_traits<char>::length("/plugin") - 9;

// The socket is ours, not gRPC's: it is listening before the handshake line
// goes out, while the gRPC server is still being built, and the host's first
// connection simply waits in the backlog until the server takes it.
struct Listener {
  util::Fd fd;
  std::string path;
};

util::Result<Listener> listenUnix(const std::string& folder) {
  using util::Status;
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string path = socketPath(folder);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return Status::Error("socket path too long: " + path);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    util::Fd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return Status::Error(std::string("cannot create a socket: ") + std::strerror(errno));
    if (bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
      if (listen(fd.get(), SOMAXCONN) == 0) return Listener{std::move(fd), path};
      Status failed = Status::Error("cannot listen on " + path + ": " + std::strerror(errno));
      unlink(path.c_str());
      return failed;
    }
    int err = errno;
    // another name is tried only when this one is taken
    if (err != EADDRINUSE) return Status::Error("cannot listen on " + path + ": " + std::strerror(err));
  }
  return Status::Error("cannot find a free socket name");
}

// Hands every connection on the listener to the gRPC server, which must be
// started by then, on the calling thread until stop(). A thread of its own
// would cost every launch its start, while the one that started the server
// has nothing else to do than wait.
class Acceptor {
 public:
  Acceptor(int listenFd, std::unique_ptr<grpc::experimental::ExternalConnectionAcceptor> target)
      : fd_(listenFd), target_(std::move(target)) {}
  // `afterFirst` runs here once the first connection is handed over, while
  // the server serves it.
  void run(std::function<void()> afterFirst) {
    while (!stopping_) {
      // gRPC's pollers expect a non-blocking descriptor.
      int conn = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (conn < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (stopping_) return;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
          continue;
        }
        util::StdLog(std::string("[ERROR] accepting a connection: ") + std::strerror(errno));
        return;
      }
      grpc::experimental::ExternalConnectionAcceptor::NewConnectionParameters p;
      p.listener_fd = fd_;
      p.fd = conn;  // the server owns it from here
      target_->HandleNewConnection(&p);
      if (afterFirst) std::exchange(afterFirst, nullptr)();
    }
  }
  // From any thread: wakes the blocked accept, and run() returns; connections
  // that arrive afterwards are refused by the closed socket.
  void stop() {
    stopping_ = true;
    shutdown(fd_, SHUT_RDWR);
  }

 private:
  int fd_;
  std::unique_ptr<grpc::experimental::ExternalConnectionAcceptor> target_;
  std::atomic<bool> stopping_{false};
};

// Terraform runs up to ten operations at once by default and 50 or so when
// asked; idle serving threads beyond this end.
constexpr int kMaxIdleThreads = 64;

// A termination signal (the host gone, or a kill) still removes our socket.
char gSocketPath[sizeof(sockaddr_un::sun_path)];

void removeSocketAndExit(int) {
  if (gSocketPath[0]) unlink(gSocketPath);
  _exit(0);
}

// The host is our parent process. The kernel's parent-death signal fires
// when the thread that started us ends, which in a Go host need not be the
// host's end; only a change of parent (we are handed to init or a
// subreaper) is. The signal is kept for this check alone, so that a host
// thread's end never stops us in the middle of an apply.
//
// Standard input is no sign of the host's life: the host passes on its own
// (a terminal, /dev/null, or a pipe such as `echo yes | terraform apply`,
// whose end comes while the host works on), so it is neither read nor
// watched.
constexpr int kParentGoneSignal = SIGUSR2;
pid_t gHostPid;

void endIfParentChanged(int) {
  if (getppid() != gHostPid) removeSocketAndExit(0);
}

void watchParent() {
  struct sigaction sa {};
  sa.sa_handler = endIfParentChanged;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(kParentGoneSignal, &sa, nullptr);
  prctl(PR_SET_PDEATHSIG, kParentGoneSignal);
  endIfParentChanged(0);  // the host may have gone before the signal was set
}

void writeAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    ssize_t n = write(fd, s.data() + off, s.size() - off);
    if (n <= 0) return;
    off += static_cast<size_t>(n);
  }
}

// A launch that cannot serve ends before its handshake. The host shows the
// first line of our standard output when it is no handshake, and nothing of
// the standard log unless its own log is on: the cause and the remedy go
// there as one line. The host must read it before it notices our end, or it
// reports only that the plug-in exited, so the end waits (a moment at most)
// for the pipe to be read.
int cannotServe(const util::Status& failure, const std::string& what, const std::string& remedy) {
  util::StdLog("[ERROR] " + failure.message());
  std::string line = "The provider cannot start: " + what + failure.message() + "; " + remedy + ".";
  for (char& c : line)
    if (c == '\n' || c == '|') c = ' ';  // one line, which the host cannot take for a handshake
  writeAll(STDOUT_FILENO, line + "\n");
  for (int waited = 0; waited < 200; ++waited) {
    int unread = 0;
    if (ioctl(STDOUT_FILENO, FIONREAD, &unread) != 0 || unread == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 1;
}

}  // namespace

int Serve(std::function<Provider()> providerFunc) {
  gHostPid = getppid();      // first, before the host could be gone
  signal(SIGPIPE, SIG_IGN);  // a closed stream must never end the process
  // abseil as packaged keeps its debug-build default: every lock taken
  // records an edge in a global deadlock-detection graph, on every call.
  absl::SetMutexDeadlockDetectionMode(absl::OnDeadlockCycle::kIgnore);
  // glibc gives each thread that allocates under contention an arena of its
  // own, up to eight per core, and each keeps what it freed: under the host's
  // parallel calls that is most of the peak memory. Two arenas suffice for
  // calls that spend their time waiting on the appliance.
  mallopt(M_ARENA_MAX, 2);
  const char* cookie = std::getenv(kMagicCookieKey);
  if (!cookie || std::strcmp(cookie, kMagicCookieValue) != 0) {
    std::fputs(
        "This binary is a plugin. These are not meant to be executed directly.\n"
        "Please execute the program that consumes these plugins, which will\n"
        "load any plugins automatically\n",
        stderr);
    return 1;
  }
  const char* offered = std::getenv("PLUGIN_PROTOCOL_VERSIONS");
  if (!offersProtocol5(offered)) {
    std::fprintf(stderr,
                 "This plugin speaks protocol version 5 only, and the host offered none it supports "
                 "(offered: %s). Use a host that supports protocol version 5.\n",
                 offered);
    return 1;
  }
  // The host asks us to stop with Shutdown or the protocol's Stop; an
  // interrupt from the terminal reaches the whole process group and must not
  // end us in the middle of an apply.
  signal(SIGINT, SIG_IGN);

  ServerCert cert;
  const char* clientCert = std::getenv("PLUGIN_CLIENT_CERT");
  const bool tls = clientCert && *clientCert;
  if (tls) {
    util::Result<ServerCert> made = makeServerCert();
    if (!made)
      return cannotServe(made.status(), "cannot make its certificate for the host's TLS: ",
                         "the system's random source or memory failed it; run it again");
    cert = std::move(made).value();
  }
  const std::string folder = socketFolder();
  util::Result<Listener> listening = listenUnix(folder);
  if (!listening)
    return cannotServe(listening.status(), "",
                       "it makes its socket in the folder " + folder +
                           " (TMPDIR, else /tmp): set TMPDIR to a folder that it may create files in and whose "
                           "path is at most " +
                           std::to_string(kMaxSocketFolder) + " bytes long");
  Listener listener = std::move(listening).value();
  std::memcpy(gSocketPath, listener.path.c_str(), listener.path.size() + 1);
  signal(SIGTERM, removeSocketAndExit);
  signal(SIGHUP, removeSocketAndExit);
  watchParent();
  // The host starts us for nearly every command and waits for this line, so
  // it goes out as soon as the socket listens; everything below runs while
  // the host is already dialling.
  writeAll(STDOUT_FILENO, handshakeLine("unix", listener.path, tls ? cert.derBase64 : ""));
  StdioRelay stdio;
  stdio.start();

  std::shared_ptr<grpc::ServerCredentials> creds;
  if (tls) {
    // Parsed here rather than before the handshake line: the first use of
    // OpenSSL's providers loads its configuration, which the host need not
    // wait for.
    util::Status offered = offerHostTlsObjects(cert, clientCert);
    if (!offered.ok() && logHostTls())
      util::StdLog("[DEBUG] " + offered.message() + "; gRPC reads the PEM text instead");
    grpc::SslServerCredentialsOptions opts(GRPC_SSL_REQUEST_AND_REQUIRE_CLIENT_CERTIFICATE_AND_VERIFY);
    opts.pem_root_certs = clientCert;
    opts.pem_key_cert_pairs.push_back({cert.keyPem, cert.certPem});
    creds = grpc::SslServerCredentials(opts);
  } else {
    creds = grpc::InsecureServerCredentials();
  }

  ProviderService service(std::move(providerFunc));
  Controller controller;
  Health health;
  grpc::ServerBuilder builder;
  auto external = builder.experimental().AddExternalConnectionAcceptor(
      grpc::ServerBuilder::experimental_type::ExternalConnectionType::FROM_FD, creds);
  // The synchronous server starts a thread whenever its last idle poller
  // takes a call and ends one whenever more than MAX_POLLERS are idle; with
  // the defaults (one and two) that is a thread per call under the host's
  // parallel calls. Threads that stay up to the host's parallelism are
  // reused instead.
  builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::NUM_CQS, 1);
  builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MIN_POLLERS, 1);
  builder.SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MAX_POLLERS, kMaxIdleThreads);
  builder.SetMaxReceiveMessageSize(256 << 20);
  builder.SetMaxSendMessageSize(256 << 20);
  builder.RegisterService(&service);
  builder.RegisterService(&controller);
  builder.RegisterService(&stdio);
  builder.RegisterService(&health);
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server) {
    util::StdLog("[ERROR] cannot start the gRPC server on " + listener.path);
    unlink(listener.path.c_str());
    return 1;
  }
  if (tls && logHostTls()) util::StdLog("[DEBUG] " + describeHostTlsUse(hostTlsUse()));
  Acceptor acceptor(listener.fd.get(), std::move(external));
  controller.onShutdown([&acceptor] { acceptor.stop(); });
  // The provider is built while the host's first call is under way, on this
  // thread: one of its own would cost the launch its start and its end.
  acceptor.run([&service] { service.warmUp(); });

  controller.wait();
  stdio.stop();
  health.stop();
  server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(500));
  listener.fd.reset();
  unlink(listener.path.c_str());
  // Nothing is left to save (the log writes straight to its file): the
  // process ends without taking its tables and gRPC's threads apart.
  std::fflush(nullptr);
  util::leakCheck();
  _exit(0);
}

}  // namespace tfkit
