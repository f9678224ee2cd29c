// Starts a provider plug-in the way a Terraform host does, then measures over
// one gRPC connection: idle memory a second after the handshake, the connect
// (TLS) time, the first call of a unary method, and the median of the calls
// after it. The calls carry raw bytes, so the figures are the server's reply
// time plus transport, without the client's decoding. With --descriptors
// (protoc --descriptor_set_out of the repository's protocol file), the
// GetSchema reply is decoded once afterwards for a summary; loading the
// messages at run time spares us generated code.
//
//   schema_probe [--calls N] [--method /pkg.Svc/Method] [--request-hex HEX]
//                [--cert CLIENT_CERT_PEM --key CLIENT_KEY_PEM]
//                [--descriptors tfplugin5.desc] [--stderr FILE] BINARY
//
// Cold launches, compared with other servers, go through bench/hostclient,
// which is built as the host's own client is, or bench/c_client.c where Go
// is not installed.
//
// The plug-in's standard error goes to FILE (default /dev/null).
//
// The plug-in inherits this program's environment; whether it serves TLS is
// its answer to PLUGIN_CLIENT_CERT, read off field 6 of the handshake line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <grpcpp/grpcpp.h>
#include <grpcpp/impl/client_unary_call.h>
#include <grpcpp/impl/rpc_method.h>
#include <grpcpp/support/byte_buffer.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long micros(Clock::duration d) { return std::chrono::duration_cast<std::chrono::microseconds>(d).count(); }

[[noreturn]] void die(const std::string& why) {
  std::cerr << "schema_probe: " << why << "\n";
  std::exit(1);
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) die("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Field 6 is the DER leaf in unpadded standard base64; PEM wants it padded
// and wrapped.
std::string der_b64_to_pem(std::string b64) {
  while (b64.size() % 4) b64 += '=';
  std::string pem = "-----BEGIN CERTIFICATE-----\n";
  for (size_t i = 0; i < b64.size(); i += 64) pem += b64.substr(i, 64) + "\n";
  return pem + "-----END CERTIFICATE-----\n";
}

std::string unhex(const std::string& h) {
  if (h.size() % 2) die("odd-length hex request");
  std::string out;
  for (size_t i = 0; i < h.size(); i += 2) out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
  return out;
}

// A line of /proc/PID/status in KiB: VmRSS now, VmHWM the peak of the
// program running there (unlike the rusage of a child started through
// vfork, which carries its parent's high-water mark).
long status_kb(pid_t pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}
long vmrss_kb(pid_t pid) { return status_kb(pid, "VmRSS:"); }

struct Plugin {
  std::string stderr_file = "/dev/null";
  pid_t pid = -1;
  int out_fd = -1;
  std::string line;

  void start(const std::string& binary) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) die("pipe2 failed");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
    int rc = posix_spawn(&pid, binary.c_str(), &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) die("cannot start " + binary + ": " + std::strerror(rc));
    char buf[4096];
    for (;;) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 10000) <= 0) {
        stop();
        die("no handshake line within 10 s");
      }
      ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) {
        stop();
        die("plug-in closed stdout before the handshake line: \"" + line + "\"");
      }
      line.append(buf, static_cast<size_t>(n));
      size_t nl = line.find('\n');
      if (nl != std::string::npos) {
        line.resize(nl);
        break;
      }
    }
    // Kept open, as the host keeps its end: a later write by the plug-in
    // must not meet a closed pipe.
    out_fd = fds[0];
  }

  void stop() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    if (out_fd >= 0) close(out_fd);
    out_fd = -1;
    auto f = split(line, '|');
    struct stat st;
    if (f.size() >= 4 && f[2] == "unix" && lstat(f[3].c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) unlink(f[3].c_str());
  }
};

void summarize(grpc::ByteBuffer& reply, const std::string& desc_file) {
  namespace pb = google::protobuf;
  std::vector<grpc::Slice> slices;
  if (!reply.Dump(&slices).ok()) die("cannot read the reply");
  std::string bytes;
  for (auto& s : slices) bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());

  pb::FileDescriptorSet set;
  if (!set.ParseFromString(slurp(desc_file))) die(desc_file + " is no descriptor set");
  pb::DescriptorPool pool;
  for (const auto& file : set.file())
    if (!pool.BuildFile(file)) die("cannot load " + file.name() + " from " + desc_file);
  const pb::Descriptor* d = pool.FindMessageTypeByName("tfplugin5.GetProviderSchema.Response");
  if (!d) die(desc_file + " has no tfplugin5.GetProviderSchema.Response");
  pb::DynamicMessageFactory factory(&pool);
  std::unique_ptr<pb::Message> m(factory.GetPrototype(d)->New());
  if (!m->ParseFromString(bytes)) die("the GetSchema reply does not decode as GetProviderSchema.Response");
  const pb::Reflection* r = m->GetReflection();
  auto count = [&](const char* field) {
    const pb::FieldDescriptor* fd = d->FindFieldByName(field);
    return fd && fd->is_repeated() ? r->FieldSize(*m, fd) : -1;
  };
  std::cout << "resource_schemas=" << count("resource_schemas")
            << " data_source_schemas=" << count("data_source_schemas") << " diagnostics=" << count("diagnostics")
            << "\n";
  if (const pb::FieldDescriptor* diags = d->FindFieldByName("diagnostics")) {
    for (int i = 0; i < r->FieldSize(*m, diags); i++) {
      const pb::Message& diag = r->GetRepeatedMessage(*m, diags, i);
      if (const pb::FieldDescriptor* sum = diag.GetDescriptor()->FindFieldByName("summary"))
        std::cout << "diagnostic: " << diag.GetReflection()->GetString(diag, sum) << "\n";
    }
  }
}

// The launch's CPU, from its exit status, and its peak memory read before
// it was told to stop; waits up to 3 s.
void report_launch(Plugin& plugin, long peak_kb) {
  struct rusage ru {};
  int status = 0;
  for (int i = 0; i < 300; i++) {
    if (wait4(plugin.pid, &status, WNOHANG, &ru) == plugin.pid) {
      std::cout << "launch_cpu_us="
                << (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000000LL + ru.ru_utime.tv_usec + ru.ru_stime.tv_usec
                << " launch_user_us=" << ru.ru_utime.tv_sec * 1000000LL + ru.ru_utime.tv_usec
                << " launch_peak_kb=" << peak_kb << " launch_minflt=" << ru.ru_minflt << "\n";
      plugin.pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

int main(int argc, char** argv) {
  int calls = 20;
  std::string method = "/tfplugin5.Provider/GetSchema";
  std::string request;
  std::string cert_file, key_file, desc_file, binary, stderr_file = "/dev/null";
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) die("missing value for " + a);
      return argv[++i];
    };
    if (a == "--calls")
      calls = std::stoi(next());
    else if (a == "--method")
      method = next();
    else if (a == "--request-hex")
      request = unhex(next());
    else if (a == "--cert")
      cert_file = next();
    else if (a == "--key")
      key_file = next();
    else if (a == "--descriptors")
      desc_file = next();
    else if (a == "--stderr")
      stderr_file = next();
    else if (binary.empty())
      binary = a;
    else
      die("unexpected argument " + a);
  }
  if (binary.empty() || calls < 1) die("usage: schema_probe [options] BINARY");

  // A host has its gRPC and TLS libraries running and its identity at hand
  // long before it starts a plug-in; so has the probe, so that the times
  // below are the plug-in's and not the probe's own start.
  grpc_init();
  SSL_CTX_free(SSL_CTX_new(TLS_client_method()));
  const std::string client_cert = cert_file.empty() ? "" : slurp(cert_file);
  const std::string client_key = key_file.empty() ? "" : slurp(key_file);

  Plugin plugin;
  plugin.stderr_file = stderr_file;
  plugin.start(binary);
  auto f = split(plugin.line, '|');
  if (f.size() < 5 || f[0] != "1" || f[1] != "5" || f[4] != "grpc") {
    plugin.stop();
    die("unexpected handshake line: " + plugin.line.substr(0, 200));
  }
  std::string target;
  if (f[2] == "unix")
    target = "unix:" + f[3];
  else if (f[2] == "tcp")
    target = f[3];
  else {
    plugin.stop();
    die("unknown network " + f[2]);
  }
  bool tls = f.size() >= 6 && f[5].size() > 50;
  std::cout << "network=" << f[2] << " tls=" << (tls ? "on" : "off") << "\n";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::cout << "rss_idle_kb=" << vmrss_kb(plugin.pid) << "\n";

  std::shared_ptr<grpc::ChannelCredentials> creds;
  grpc::ChannelArguments args;
  if (tls) {
    if (cert_file.empty() || key_file.empty()) {
      plugin.stop();
      die("the plug-in serves TLS: pass --cert and --key");
    }
    grpc::SslCredentialsOptions o;
    o.pem_root_certs = der_b64_to_pem(f[5]);
    o.pem_cert_chain = client_cert;
    o.pem_private_key = client_key;
    creds = grpc::SslCredentials(o);
    args.SetSslTargetNameOverride("localhost");
  } else {
    creds = grpc::InsecureChannelCredentials();
  }
  args.SetMaxReceiveMessageSize(-1);
  auto channel = grpc::CreateCustomChannel(target, creds, args);

  auto t0 = Clock::now();
  if (!channel->WaitForConnected(std::chrono::system_clock::now() + std::chrono::seconds(10))) {
    plugin.stop();
    die("could not connect to " + target + (tls ? " over TLS" : ""));
  }
  std::cout << "connect_us=" << micros(Clock::now() - t0) << "\n";

  grpc::internal::RpcMethod rpc(method.c_str(), grpc::internal::RpcMethod::NORMAL_RPC);
  grpc::Slice req_slice(request);
  grpc::ByteBuffer req(&req_slice, 1);
  grpc::ByteBuffer reply;
  auto call = [&]() -> long long {
    grpc::ClientContext ctx;
    reply.Clear();
    auto s = Clock::now();
    grpc::Status st =
        grpc::internal::BlockingUnaryCall<grpc::ByteBuffer, grpc::ByteBuffer>(channel.get(), rpc, &ctx, req, &reply);
    auto us = micros(Clock::now() - s);
    if (!st.ok()) {
      plugin.stop();
      die(method + " failed: code " + std::to_string(st.error_code()) + ": " + st.error_message());
    }
    return us;
  };

  std::cout << "first_call_us=" << call() << "\n";
  std::vector<long long> t;
  for (int i = 0; i < calls; i++) t.push_back(call());
  std::sort(t.begin(), t.end());
  long long median = t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
  std::cout << "calls=" << calls << " median_us=" << median << " min_us=" << t.front() << " max_us=" << t.back()
            << "\n";
  std::cout << "reply_bytes=" << reply.Length() << "\n";
  std::cout << "rss_after_kb=" << vmrss_kb(plugin.pid) << "\n";

  // The host ends a plug-in with the controller's Shutdown; the process's
  // CPU over its whole life comes with its exit status.
  {
    const long peak_kb = status_kb(plugin.pid, "VmHWM:");
    grpc::internal::RpcMethod shutdown("/plugin.GRPCController/Shutdown", grpc::internal::RpcMethod::NORMAL_RPC);
    grpc::ClientContext ctx;
    grpc::Slice none(std::string{});
    grpc::ByteBuffer empty(&none, 1), ignored;
    grpc::internal::BlockingUnaryCall<grpc::ByteBuffer, grpc::ByteBuffer>(channel.get(), shutdown, &ctx, empty,
                                                                          &ignored);
    report_launch(plugin, peak_kb);
  }
  plugin.stop();
  if (method == "/tfplugin5.Provider/GetSchema" && !desc_file.empty()) summarize(reply, desc_file);
  grpc_shutdown();
  return 0;
}
