// The one way a failure travels below the plug-in kit: a Status (ok, or a
// kind and a message), or a Result that holds a value or a failed Status.
// The kit turns what reaches it into diagnostics.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace util {

// The kinds that callers branch on; anything else is Failed.
enum class Kind {
  Ok,
  Failed,    // it did not work; the message says why
  Invalid,   // the input is refused before anything is done with it
  NotFound,  // what was asked for is not there
  TimedOut,  // it did not finish within the time it was given
};

class [[nodiscard]] Status {
 public:
  Status() = default;  // ok
  static Status Error(std::string message, Kind kind = Kind::Failed) {
    assert(kind != Kind::Ok);
    return Status(kind, std::move(message));
  }
  static Status Invalid(std::string message) { return Error(std::move(message), Kind::Invalid); }
  static Status NotFound(std::string message) { return Error(std::move(message), Kind::NotFound); }

  bool ok() const { return kind_ == Kind::Ok; }
  explicit operator bool() const { return ok(); }
  Kind kind() const { return kind_; }
  const std::string& message() const { return message_; }

  // The same failure with what was being done in front of its message.
  Status context(std::string_view prefix) const {
    return ok() ? *this : Status(kind_, std::string(prefix) + ": " + message_);
  }

 private:
  Status(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
  Kind kind_ = Kind::Ok;
  std::string message_;
};

// A value, or the failed Status that stands instead of it.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}           // NOLINT: a value converts to its result
  Result(Status failure) : status_(std::move(failure)) {  // NOLINT: so does a failure
    assert(!status_.ok());
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok());
    return *value_;
  }
  T& value() & {
    assert(ok());
    return *value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Ok when it holds a value. A copy out of a temporary result, so that
  // nothing refers into it once it is gone.
  const Status& status() const& { return status_; }
  Status status() && { return std::move(status_); }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace util
