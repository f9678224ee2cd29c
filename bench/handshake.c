/*
 * Exec-to-handshake timer for provider plug-ins.
 *
 *   handshake BINARY COUNT [WARMUP]   time COUNT starts, print one summary line
 *   handshake --idle BINARY           start once, print the memory one second
 *                                     after the handshake
 *   handshake --even FILE...          drop each file from the page cache and
 *                                     read it once
 *
 * --idle prints RssAnon (the memory the process made: heap, stacks, written
 * data), Pss (its share of everything resident, the binary's mapped pages
 * included) and VmRSS beside them. Which of a binary's pages a launch maps
 * depends on which the page cache holds and in what shape (a file just
 * written by the linker is cached otherwise than one read from disk), so the
 * file-backed part of a launch swings with the file's history; --even gives
 * every binary the same history before its memory is read.
 *
 * The plug-in gets this program's own environment, so the caller sets what a
 * Terraform host would (cookie, protocol versions, port range, client cert).
 * stdin and stderr are /dev/null; stdout is a pipe, and the clock stops when
 * the first complete line has arrived on it. The process is then SIGKILLed,
 * which leaves its unix socket behind, so the socket named in the line is
 * removed afterwards.
 *
 * posix_spawn goes through clone(CLONE_VFORK) like the Go host's exec, so the
 * spawn cost is what a real host pays, not a fork of this process's memory.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

struct start {
  pid_t pid;
  long long ns;     /* exec to end of the first line */
  char line[16384]; /* the handshake line, without the newline */
};

static long long now_ns(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

/* Starts BINARY and waits for its first stdout line; the process is left
 * running. Returns 0, or -1 after printing why. */
static int start_plugin(const char *binary, struct start *s) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    perror("pipe2");
    return -1;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  char *argv[] = {(char *)binary, NULL};

  long long t0 = now_ns();
  int rc = posix_spawn(&s->pid, binary, &fa, NULL, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (rc != 0) {
    fprintf(stderr, "handshake: cannot start %s: %s\n", binary, strerror(rc));
    close(fds[0]);
    return -1;
  }

  size_t len = 0;
  for (;;) {
    struct pollfd p = {.fd = fds[0], .events = POLLIN};
    int pr = poll(&p, 1, 10000);
    if (pr == 0) {
      fprintf(stderr, "handshake: no handshake line within 10 s\n");
      goto fail;
    }
    if (pr < 0) {
      if (errno == EINTR) continue;
      perror("poll");
      goto fail;
    }
    ssize_t n = read(fds[0], s->line + len, sizeof s->line - 1 - len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      s->line[len] = 0;
      fprintf(stderr, "handshake: plug-in closed stdout before a full line (got \"%s\")\n", s->line);
      goto fail;
    }
    char *nl = memchr(s->line + len, '\n', (size_t)n);
    len += (size_t)n;
    if (nl) {
      s->ns = now_ns() - t0;
      *nl = 0;
      break;
    }
    if (len == sizeof s->line - 1) {
      fprintf(stderr, "handshake: first line longer than %zu bytes\n", len);
      goto fail;
    }
  }
  close(fds[0]);
  if (strncmp(s->line, "1|5|", 4) != 0) {
    fprintf(stderr, "handshake: unexpected first line \"%.200s\"\n", s->line);
    kill(s->pid, SIGKILL);
    waitpid(s->pid, NULL, 0);
    return -1;
  }
  return 0;
fail:
  close(fds[0]);
  kill(s->pid, SIGKILL);
  waitpid(s->pid, NULL, 0);
  return -1;
}

static void stop_plugin(struct start *s) {
  kill(s->pid, SIGKILL);
  waitpid(s->pid, NULL, 0);
  /* 1|5|unix|PATH|grpc|CERT */
  char *f[6] = {0};
  int n = 0;
  for (char *p = s->line; n < 6 && p; n++) {
    f[n] = p;
    p = strchr(p, '|');
    if (p) *p++ = 0;
  }
  struct stat st;
  if (n >= 4 && strcmp(f[2], "unix") == 0 && lstat(f[3], &st) == 0 && S_ISSOCK(st.st_mode)) unlink(f[3]);
}

static int cmp_ll(const void *a, const void *b) {
  long long x = *(const long long *)a, y = *(const long long *)b;
  return (x > y) - (x < y);
}

/* The FIELD line of /proc/PID/FILE, in KiB. */
static long proc_kb(pid_t pid, const char *file, const char *field) {
  char path[64], buf[256];
  snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, file);
  FILE *f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  size_t n = strlen(field);
  while (fgets(buf, sizeof buf, f))
    if (strncmp(buf, field, n) == 0 && buf[n] == ':' && sscanf(buf + n + 1, "%ld", &kb) == 1) break;
  fclose(f);
  return kb;
}

/* Written pages go to disk first, or the page cache could not let them go. */
static int even(const char *file) {
  static char buf[1 << 16];
  int fd = open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fdatasync(fd) != 0 || posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
    fprintf(stderr, "handshake: cannot drop %s from the page cache: %s\n", file, strerror(errno));
    if (fd >= 0) close(fd);
    return -1;
  }
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
  }
  close(fd);
  return n == 0 ? 0 : -1;
}

int main(int argc, char **argv) {
  static struct start s;
  if (argc >= 2 && strcmp(argv[1], "--even") == 0) {
    int rc = 0;
    for (int i = 2; i < argc; i++) rc |= even(argv[i]);
    return rc ? 1 : 0;
  }
  if (argc == 3 && strcmp(argv[1], "--idle") == 0) {
    if (start_plugin(argv[2], &s) != 0) return 1;
    struct timespec one = {1, 0};
    nanosleep(&one, NULL);
    long anon = proc_kb(s.pid, "status", "RssAnon"), rss = proc_kb(s.pid, "status", "VmRSS");
    long pss = proc_kb(s.pid, "smaps_rollup", "Pss");
    stop_plugin(&s);
    if (anon < 0 || rss < 0 || pss < 0) {
      fprintf(stderr, "handshake: no memory figures for the plug-in\n");
      return 1;
    }
    printf("rss_anon_kb=%ld pss_kb=%ld vmrss_kb=%ld\n", anon, pss, rss);
    return 0;
  }
  if (argc < 3 || argc > 4) {
    fprintf(stderr, "usage: handshake BINARY COUNT [WARMUP] | handshake --idle BINARY | handshake --even FILE...\n");
    return 2;
  }
  int count = atoi(argv[2]);
  int warmup = argc == 4 ? atoi(argv[3]) : 3;
  if (count <= 0 || warmup < 0) {
    fprintf(stderr, "handshake: bad count\n");
    return 2;
  }
  long long *ns = calloc((size_t)count, sizeof *ns);
  for (int i = -warmup; i < count; i++) {
    if (start_plugin(argv[1], &s) != 0) return 1;
    stop_plugin(&s);
    if (i >= 0) ns[i] = s.ns;
  }
  qsort(ns, (size_t)count, sizeof *ns, cmp_ll);
  long long median = count % 2 ? ns[count / 2] : (ns[count / 2 - 1] + ns[count / 2]) / 2;
  printf("starts=%d median_us=%lld min_us=%lld p90_us=%lld max_us=%lld\n", count, median / 1000, ns[0] / 1000,
         ns[count * 9 / 10] / 1000, ns[count - 1] / 1000);
  free(ns);
  return 0;
}
