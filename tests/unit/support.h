// Helpers that several unit tests share.
#pragma once

#include <functional>
#include <stdexcept>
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
  if (const qbrevand::Object* o = qbrevand::findObject(type)) return qbrevand::resource(*o);
  ADD_FAILURE() << type << " is not registered";
  return {};
}

// The client of a registered type.
inline const qbrevand_client::ObjectClient& clientOf(const std::string& type) {
  const qbrevand::Object* o = qbrevand::findObject(type);
  if (!o) throw std::logic_error(type + " is not registered");
  return *o->client;
}

// The operations of a registered type, with the key its descriptor states.
inline qbrevand_client::ObjectCalls callsOf(const std::string& type) {
  const qbrevand::Object* o = qbrevand::findObject(type);
  if (!o) throw std::logic_error(type + " is not registered");
  return {*o->client, o->key};
}

}  // namespace unit
