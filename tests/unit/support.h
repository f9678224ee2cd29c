// Helpers that several unit tests share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qbrevand/engine.h"
#include "qbrevand/registry.h"
#include "tfkit/schema.h"

namespace unit {

// What body writes to a file descriptor, and the lines it logs (raw keeps
// each line's prefix); both in client_test.cpp.
std::string captureFd(int fd, const std::function<void()>& body);
std::vector<std::string> logDuring(const std::function<void()>& body, bool raw);

// The resource definition registered under a type name.
inline tfkit::Resource registered(const std::string& type) {
  for (const qbrevand::RegistryEntry& e : qbrevand::registry())
    if (type == e.name) return qbrevand::resource(e.descriptor());
  ADD_FAILURE() << type << " is not registered";
  return {};
}

}  // namespace unit
