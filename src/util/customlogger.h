// The three output channels: the shared log file "qbrevand.log", the
// standard log (standard error, which the host keeps as the plug-in's log)
// and standard output.
#pragma once

#include <cstdint>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>

namespace util {

// One log message, remembering the statement that wrote it.
struct Msg {
  std::string text;
  std::source_location where;
  Msg(std::string t, std::source_location w = std::source_location::current()) : text(std::move(t)), where(w) {}
  Msg(const char* t, std::source_location w = std::source_location::current()) : text(t), where(w) {}
};

class logger {
 public:
  explicit logger(std::string filename);
  // One line: "My app Name file.cpp:42: " + message + a line break when missing.
  void Print(const Msg& m);
  const std::string& filename() const { return filename_; }

 private:
  std::string filename_;
  int fd_ = -1;
};

// The one shared logger; the first call opens (and empties) the file.
logger& GetLoggerInstance();
logger* createLogger(const std::string& filename);

// Items joined by one blank each, as a log line of several values is written.
std::string items(std::initializer_list<std::string_view> parts);

// The standard log: "2006/01/02 15:04:05 message", a line break added when
// missing. The kit writes its own lines there through it as well.
void StdLog(std::string_view message);
// Standard output, written as given.
void StdOut(std::string_view text);

}  // namespace util
