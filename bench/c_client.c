/*
 * The host's client where Go is not installed: it launches a plug-in and has
 * its first call answered, as bench/hostclient does, in C with OpenSSL.
 *
 *   c_client --cert CLIENT_CERT_PEM --key CLIENT_KEY_PEM
 *            [--method /pkg.Svc/Method] [--request-hex HEX] [--floor] BINARY
 *
 * Every plug-in is met alike: the same spawn (posix_spawn, which goes through
 * clone(CLONE_VFORK) as the host's exec does), the same TLS context made
 * before the launch (the client identity, TLS 1.2 and up, ALPN h2, the
 * certificate of the handshake line as the only root, the name localhost),
 * the same clock and the same reading of the process. Only the first request
 * differs: a gRPC call over HTTP/2 (one write carrying the preface, the
 * settings, the headers and the message) for a provider, one message and its
 * echo for the floor (--floor, bench/floor.c), which speaks no HTTP/2.
 *
 * It prints, as bench/hostclient does: exec_to_handshake_us,
 * exec_to_first_reply_us, first_call_us (connect, TLS and the call),
 * launch_cpu_us (the process's whole life, from wait4 after it was told to
 * stop: the controller's Shutdown for a provider, the closed connection for
 * the floor) and launch_peak_kb (its VmHWM just before; the rusage of a child
 * started through vfork carries its parent's high-water mark).
 *
 * A call counts as answered when one whole reply message and the end of its
 * stream have arrived; the trailers are not decoded, and a failed call comes
 * without a message.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static pid_t child = -1;
static char socket_path[sizeof((struct sockaddr_un *)0)->sun_path];

static long long now_us(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

/* Leaves nothing behind: a killed plug-in keeps its socket file. */
static void die(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  fputs("c_client: ", stderr);
  vfprintf(stderr, format, ap);
  fputc('\n', stderr);
  va_end(ap);
  ERR_print_errors_fp(stderr);
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    struct stat st;
    if (socket_path[0] && lstat(socket_path, &st) == 0 && S_ISSOCK(st.st_mode)) unlink(socket_path);
  }
  exit(1);
}

/* The launched program's own peak resident memory, in KiB. */
static long peak_kb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE *f = fopen(path, "r");
  long kb = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  fclose(f);
  return kb;
}

static size_t unhex(const char *hex, unsigned char *out, size_t room) {
  size_t n = strlen(hex);
  if (n % 2 || n / 2 > room) die("bad --request-hex");
  for (size_t i = 0; i < n / 2; i++) {
    unsigned v;
    if (sscanf(hex + 2 * i, "%2x", &v) != 1) die("bad --request-hex");
    out[i] = (unsigned char)v;
  }
  return n / 2;
}

/* ------------------------------------------------------------ HTTP/2 */

struct buf {
  unsigned char *p;
  size_t len, cap;
};

static void put(struct buf *b, const void *data, size_t n) {
  if (b->len + n > b->cap) {
    b->cap = (b->len + n) * 2;
    b->p = realloc(b->p, b->cap);
    if (!b->p) die("out of memory");
  }
  memcpy(b->p + b->len, data, n);
  b->len += n;
}

static void put_byte(struct buf *b, unsigned v) {
  unsigned char c = (unsigned char)v;
  put(b, &c, 1);
}

static void frame(struct buf *b, unsigned type, unsigned flags, unsigned stream, const void *payload, size_t n) {
  unsigned char h[9] = {(unsigned char)(n >> 16),      (unsigned char)(n >> 8),      (unsigned char)n,
                        (unsigned char)type,           (unsigned char)flags,         (unsigned char)(stream >> 24),
                        (unsigned char)(stream >> 16), (unsigned char)(stream >> 8), (unsigned char)stream};
  put(b, h, sizeof h);
  put(b, payload, n);
}

/* An HPACK integer: PATTERN in the bits above a PREFIX-bit prefix. */
static void hpack_int(struct buf *b, unsigned pattern, int prefix, size_t v) {
  size_t max = (1u << prefix) - 1;
  if (v < max) {
    put_byte(b, pattern | (unsigned)v);
    return;
  }
  put_byte(b, pattern | (unsigned)max);
  for (v -= max; v >= 128; v >>= 7) put_byte(b, 0x80 | (v & 0x7f));
  put_byte(b, (unsigned)v);
}

static void hpack_string(struct buf *b, const char *s) {
  hpack_int(b, 0, 7, strlen(s)); /* no Huffman code */
  put(b, s, strlen(s));
}

/* A literal field not indexed, its name from the static table (or new when NAME_INDEX is 0). */
static void hpack_field(struct buf *b, unsigned name_index, const char *name, const char *value) {
  hpack_int(b, 0, 4, name_index);
  if (!name_index) hpack_string(b, name);
  hpack_string(b, value);
}

/* A unary call on STREAM: its headers, then the message, which ends the stream. */
static void call(struct buf *b, unsigned stream, const char *method, const unsigned char *msg, size_t n) {
  struct buf h = {0};
  put_byte(&h, 0x83); /* :method POST */
  put_byte(&h, 0x87); /* :scheme https */
  hpack_field(&h, 4, NULL, method);
  hpack_field(&h, 1, NULL, "localhost");
  hpack_field(&h, 31, NULL, "application/grpc");
  hpack_field(&h, 0, "te", "trailers");
  frame(b, 1, 0x4 /* END_HEADERS */, stream, h.p, h.len);
  free(h.p);
  struct buf d = {0};
  unsigned char prefix[5] = {0, (unsigned char)(n >> 24), (unsigned char)(n >> 16), (unsigned char)(n >> 8),
                             (unsigned char)n};
  put(&d, prefix, sizeof prefix);
  put(&d, msg, n);
  frame(b, 0, 0x1 /* END_STREAM */, stream, d.p, d.len);
  free(d.p);
}

static void write_all(SSL *ssl, const void *p, size_t n) {
  if (n && SSL_write(ssl, p, (int)n) != (int)n) die("write failed");
}

static int read_full(SSL *ssl, unsigned char *p, size_t n) {
  for (size_t got = 0; got < n;) {
    int r = SSL_read(ssl, p + got, (int)(n - got));
    if (r <= 0) return -1;
    got += (size_t)r;
  }
  return 0;
}

/* Reads frames until STREAM ends, answering the peer's settings and pings.
 * Returns 1 when the stream carried one whole message, 0 when it did not, -1
 * when the connection ended first. */
static int await_stream(SSL *ssl, unsigned stream) {
  static unsigned char *payload;
  static size_t room;
  unsigned char head[5]; /* the first message's prefix: a flag and its length */
  size_t got = 0;
  unsigned long long data = 0;
  for (;;) {
    unsigned char h[9];
    if (read_full(ssl, h, sizeof h) != 0) return -1;
    size_t n = (size_t)h[0] << 16 | (size_t)h[1] << 8 | h[2];
    unsigned type = h[3], flags = h[4];
    unsigned id = ((unsigned)h[5] << 24 | (unsigned)h[6] << 16 | (unsigned)h[7] << 8 | h[8]) & 0x7fffffffu;
    if (n > room) {
      room = n;
      payload = realloc(payload, room);
      if (!payload) die("out of memory");
    }
    if (read_full(ssl, payload, n) != 0) return -1;
    struct buf reply = {0};
    switch (type) {
      case 0: /* DATA */
        if (id == stream && (!(flags & 0x8) || (n && payload[0] < n))) {
          size_t from = flags & 0x8 ? 1 : 0, to = n - (flags & 0x8 ? payload[0] : 0);
          for (size_t i = from; i < to && got < sizeof head; i++) head[got++] = payload[i];
          data += to - from;
        }
        break;
      case 3: /* RST_STREAM */
        if (id == stream) die("the plug-in reset the call");
        break;
      case 4: /* SETTINGS */
        if (!(flags & 0x1)) frame(&reply, 4, 0x1, 0, NULL, 0);
        break;
      case 6: /* PING */
        if (!(flags & 0x1)) frame(&reply, 6, 0x1, 0, payload, n);
        break;
      case 7: /* GOAWAY */ return -1;
    }
    if (reply.len) write_all(ssl, reply.p, reply.len);
    free(reply.p);
    if (id == stream && (type == 0 || type == 1) && (flags & 0x1)) {
      if (got < sizeof head) return 0;
      unsigned long long whole = 5 + ((unsigned long long)head[1] << 24 | (unsigned long long)head[2] << 16 |
                                      (unsigned long long)head[3] << 8 | head[4]);
      return data >= whole;
    }
  }
}

/* ------------------------------------------------------------ main */

int main(int argc, char **argv) {
  const char *cert = NULL, *key = NULL, *method = "/grpc.health.v1.Health/Check", *binary = NULL;
  const char *request_hex = "0a06706c7567696e";
  const char *usage = "usage: c_client --cert PEM --key PEM [--method M] [--request-hex HEX] [--floor] BINARY";
  int to_floor = 0;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    int more = i + 1 < argc;
    if (!strcmp(a, "--cert") && more)
      cert = argv[++i];
    else if (!strcmp(a, "--key") && more)
      key = argv[++i];
    else if (!strcmp(a, "--method") && more)
      method = argv[++i];
    else if (!strcmp(a, "--request-hex") && more)
      request_hex = argv[++i];
    else if (!strcmp(a, "--floor"))
      to_floor = 1;
    else if (a[0] != '-' && !binary)
      binary = a;
    else
      die("%s", usage);
  }
  if (!cert || !key || !binary) die("%s", usage);
  static unsigned char request[65536];
  size_t request_len = unhex(request_hex, request, sizeof request);

  /* Ready before the launch, as the host's identity is. */
  static const unsigned char alpn[] = "\x02h2";
  SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
  if (!ctx || !SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) ||
      SSL_CTX_use_certificate_chain_file(ctx, cert) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, key, SSL_FILETYPE_PEM) != 1 || SSL_CTX_check_private_key(ctx) != 1 ||
      SSL_CTX_set_alpn_protos(ctx, alpn, sizeof alpn - 1) != 0)
    die("cannot build the client's TLS context");
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, NULL);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) die("pipe2: %s", strerror(errno));
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  char *args[] = {(char *)binary, NULL};
  const long long spawned = now_us();
  int rc = posix_spawn(&child, binary, &fa, NULL, args, environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (rc != 0) {
    child = -1;
    die("cannot start %s: %s", binary, strerror(rc));
  }

  static char line[16384];
  size_t len = 0;
  char *nl = NULL;
  while (!nl) {
    struct pollfd p = {.fd = fds[0], .events = POLLIN};
    int pr = poll(&p, 1, 10000);
    if (pr < 0 && errno == EINTR) continue;
    if (pr <= 0) die("no handshake line within 10 s");
    ssize_t n = read(fds[0], line + len, sizeof line - 1 - len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || len + (size_t)n == sizeof line - 1) die("no whole handshake line");
    nl = memchr(line + len, '\n', (size_t)n);
    len += (size_t)n;
  }
  const long long handshake = now_us();
  /* Kept open, as the host keeps its end: a later write must not meet a closed pipe. */
  *nl = 0;
  char *f[6] = {0};
  int nf = 0;
  for (char *p = line; p && nf < 6; nf++) {
    f[nf] = p;
    p = strchr(p, '|');
    if (p) *p++ = 0;
  }
  if (nf < 6 || strcmp(f[0], "1") || strcmp(f[1], "5") || strcmp(f[2], "unix") || strcmp(f[4], "grpc") ||
      strlen(f[5]) < 50 || strlen(f[3]) >= sizeof socket_path)
    die("unexpected handshake line (AutoMTLS over a unix socket expected)");
  strcpy(socket_path, f[3]);

  /* Field 6: the server's DER certificate in unpadded standard base64. */
  size_t b64_len = strlen(f[5]), pad = (4 - b64_len % 4) % 4;
  char *b64 = malloc(b64_len + pad + 1);
  unsigned char *der = malloc(b64_len);
  memcpy(b64, f[5], b64_len);
  memset(b64 + b64_len, '=', pad);
  b64[b64_len + pad] = 0;
  int der_len = EVP_DecodeBlock(der, (unsigned char *)b64, (int)(b64_len + pad));
  const unsigned char *d = der;
  X509 *server = der_len > 0 ? d2i_X509(NULL, &d, der_len - (int)pad) : NULL;
  if (!server || !X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), server))
    die("the handshake line's certificate does not parse");

  const long long t0 = now_us();
  struct sockaddr_un addr = {.sun_family = AF_UNIX};
  strcpy(addr.sun_path, socket_path);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || connect(fd, (struct sockaddr *)&addr, sizeof addr) != 0) die("cannot connect: %s", strerror(errno));
  SSL *ssl = SSL_new(ctx);
  if (!ssl || !SSL_set_fd(ssl, fd) || !SSL_set_tlsext_host_name(ssl, "localhost") || !SSL_set1_host(ssl, "localhost"))
    die("cannot set up the connection");
  if (SSL_connect(ssl) != 1) die("TLS handshake failed");

  if (to_floor) {
    unsigned char echo[4];
    write_all(ssl, "ping", 4);
    if (read_full(ssl, echo, sizeof echo) != 0 || memcmp(echo, "ping", 4)) die("no answer from the floor");
  } else {
    /* The largest windows there are, so that a long reply never waits for the client. */
    static const unsigned char settings[] = {0, 2, 0, 0, 0, 0, 0, 4, 0x7f, 0xff, 0xff, 0xff};
    static const unsigned char window[] = {0x7f, 0xff, 0x00, 0x00}; /* 2^31 - 1 - 65535 */
    struct buf out = {0};
    put(&out, "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", 24);
    frame(&out, 4, 0, 0, settings, sizeof settings);
    frame(&out, 8, 0, 0, window, sizeof window);
    call(&out, 1, method, request, request_len);
    write_all(ssl, out.p, out.len);
    free(out.p);
    if (await_stream(ssl, 1) != 1) die("%s: no reply message", method);
  }
  const long long answered = now_us();
  const long peak = peak_kb(child);

  if (!to_floor) {
    struct buf out = {0};
    call(&out, 3, "/plugin.GRPCController/Shutdown", NULL, 0);
    write_all(ssl, out.p, out.len);
    free(out.p);
    await_stream(ssl, 3); /* the plug-in may close the connection before it answers */
  }
  SSL_shutdown(ssl);
  close(fd);

  struct rusage ru;
  int status;
  pid_t done = 0;
  for (int i = 0; i < 3000 && done == 0; i++) {
    done = wait4(child, &status, WNOHANG, &ru);
    if (done == 0) usleep(1000);
  }
  if (done != child) die("the plug-in did not stop within 3 s of being told to");
  child = -1;
  printf(
      "exec_to_handshake_us=%lld exec_to_first_reply_us=%lld first_call_us=%lld launch_cpu_us=%lld "
      "launch_peak_kb=%ld\n",
      handshake - spawned, answered - spawned, answered - t0,
      (long long)(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000000LL + ru.ru_utime.tv_usec + ru.ru_stime.tv_usec,
      peak);
  return 0;
}
