#include "util/customlogger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "util/status.h"
#include "util/utf8.h"

namespace util {
namespace {

void writeAll(int fd, std::string_view s) {
  while (!s.empty()) {
    ssize_t n = write(fd, s.data(), s.size());
    if (n <= 0) return;  // a closed stream drops the line; it never ends the process
    s.remove_prefix(static_cast<size_t>(n));
  }
}

std::string shortName(const char* path) {
  std::string_view p(path);
  size_t slash = p.rfind('/');
  return std::string(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

// One line of a log or of standard output holds at most this much of its
// message: a reply of many megabytes must not become a line of as many.
constexpr size_t kMaxLine = 256 * 1024;

// The text cut to kMaxLine on a character boundary, with a note of its size;
// a final line break stays.
std::string bounded(std::string_view text) {
  if (text.size() <= kMaxLine) return std::string(text);
  bool newline = text.back() == '\n';
  std::string out(text.substr(0, utf8Prefix(text, kMaxLine)));
  out += " ... (cut: " + std::to_string(text.size()) + " bytes in all)";
  if (newline) out += '\n';
  return out;
}

// Ok when the file found at the log's name is one the log may empty and
// write: a regular file of this user's with no other name, or emptying it
// would empty someone else's file; else why not.
Status notOurs(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return Status::Error("it is a symbolic link");
  if (S_ISDIR(st.st_mode)) return Status::Error("it is a directory");
  if (!S_ISREG(st.st_mode)) return Status::Error("it is not a regular file");
  if (st.st_uid != geteuid()) return Status::Error("it belongs to another user");
  if (st.st_nlink != 1) return Status::Error("it is a hard link to a file of another name");
  return {};
}

// What stands at the log's name, judged from the open file, or from the
// name itself where it could not be opened (a directory, a link, a file
// that this user may not write). Ok also where nothing stands there.
Status notOurs(int fd, const std::string& path) {
  struct stat st {};
  if (fd >= 0) return fstat(fd, &st) == 0 ? notOurs(st) : Status::Error("it cannot be examined");
  return lstat(path.c_str(), &st) == 0 ? notOurs(st) : Status();
}

}  // namespace

logger::logger(std::string filename) : filename_(std::move(filename)) {
  // Private to the user, never through a symbolic link, emptied for this
  // run only once it is known to be ours, and appended to so that two
  // processes never overwrite each other. Opened without waiting, as a FIFO
  // or a device in its place may make an open wait.
  int fd = open(filename_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (Status ours = notOurs(fd, filename_); !ours) {
    if (fd >= 0) close(fd);
    StdLog("[WARN] " + filename_ + " is not written: " + ours.message() + "; remove it, or run in another directory");
    return;
  }
  if (fd < 0) return;  // a directory that cannot be written: the log is dropped
  if (ftruncate(fd, 0) != 0 || fchmod(fd, 0600) != 0 || fcntl(fd, F_SETFL, O_APPEND) != 0) {
    close(fd);
    return;
  }
  fd_ = fd;
}

void logger::Print(const Msg& m) {
  if (fd_ < 0) return;
  std::string line =
      "My app Name " + shortName(m.where.file_name()) + ":" + std::to_string(m.where.line()) + ": " + bounded(m.text);
  if (line.empty() || line.back() != '\n') line += '\n';
  writeAll(fd_, line);  // one write per line: lines of threads never mix
}

logger* createLogger(const std::string& filename) { return new logger(filename); }

logger& GetLoggerInstance() {
  static logger* instance = createLogger("qbrevand.log");
  return *instance;
}

std::string items(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (std::string_view p : parts) {
    if (!first) out += ' ';
    out += p;
    first = false;
  }
  return out;
}

void StdLog(std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &tm);
  std::string line = stamp + bounded(message);
  if (line.back() != '\n') line += '\n';
  writeAll(STDERR_FILENO, line);
}

void StdOut(std::string_view text) { writeAll(STDOUT_FILENO, bounded(text)); }

}  // namespace util
