// Processes that end with _exit skip the leak checker's own run at exit; in
// a sanitizer build they run it first (its report goes where the sanitizer
// writes, and the process still ends as it meant to).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace util {

inline void leakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_recoverable_leak_check();
#endif
}

}  // namespace util
