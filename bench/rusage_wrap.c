// Stands in for the provider binary so that the host starts it through us:
// runs the real provider (QBREVAND_BENCH_REAL) with the same descriptors and
// environment, waits for it, and appends its exact resource usage to
// QBREVAND_BENCH_OUT as one line:
//   pid=N user_us=N sys_us=N maxrss_kb=N wall_us=N
// The host sees the provider's own handshake line on the shared stdout.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static pid_t child;

static void forward(int sig) {
  if (child > 0) kill(child, sig);
}

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

int main(int argc, char** argv) {
  const char* real = getenv("QBREVAND_BENCH_REAL");
  const char* out = getenv("QBREVAND_BENCH_OUT");
  if (!real || !out) {
    fputs("rusage_wrap: QBREVAND_BENCH_REAL and QBREVAND_BENCH_OUT must be set\n", stderr);
    return 2;
  }
  long long start = now_us();
  child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    argv[0] = (char*)real;
    execv(real, argv);
    _exit(127);
  }
  (void)argc;
  signal(SIGTERM, forward);
  signal(SIGHUP, forward);
  signal(SIGINT, SIG_IGN);  // the provider ignores it too
  int status = 0;
  struct rusage ru;
  while (wait4(child, &status, 0, &ru) < 0) {
  }
  long long wall = now_us() - start;
  char line[256];
  int n = snprintf(line, sizeof line, "pid=%d user_us=%lld sys_us=%lld maxrss_kb=%ld wall_us=%lld\n", (int)child,
                   (long long)ru.ru_utime.tv_sec * 1000000 + ru.ru_utime.tv_usec,
                   (long long)ru.ru_stime.tv_sec * 1000000 + ru.ru_stime.tv_usec, ru.ru_maxrss, wall);
  int fd = open(out, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (write(fd, line, (size_t)n) < 0) {
    }
    close(fd);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
