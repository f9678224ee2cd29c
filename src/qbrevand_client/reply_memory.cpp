/*
 * Counts the bytes claimed by large replies under one mutex; each share is a shared_ptr whose
 * deleter subtracts its claim and wakes the waiters.
 */
#include "qbrevand_client/reply_memory.h"

#include <condition_variable>
#include <mutex>

namespace qbrevand_client {
namespace {

struct Budget {
  std::mutex mu;
  std::condition_variable freed;
  size_t used = 0;
};

Budget& budget() {
  static Budget b;
  return b;
}

}  // namespace

std::shared_ptr<const void> holdReplyMemory(size_t bytes, std::chrono::steady_clock::time_point until) {
  Budget& b = budget();
  std::unique_lock<std::mutex> lock(b.mu);
  // With 40 MiB in use, a claim of 30 MiB waits, since 70 exceeds 64.
  auto fits = [&] { return b.used == 0 || b.used + bytes <= kSharedReplyBytes; };
  if (until == std::chrono::steady_clock::time_point::max())
    b.freed.wait(lock, fits);
  else if (!b.freed.wait_until(lock, until, fits))
    return nullptr;
  b.used += bytes;
  Budget* owner = &b;
  return std::shared_ptr<const void>(owner, [owner, bytes](const void*) {
    {
      std::lock_guard<std::mutex> l(owner->mu);
      owner->used -= bytes;
    }
    // Waiters want different amounts, so waking just one could pick a claim that still does not
    // fit while a smaller one sleeps on.
    owner->freed.notify_all();
  });
}

}  // namespace qbrevand_client
