// What several objects of this family have in common: the log-only trace
// lines of the IP stack's settings, the descriptor of a settings object that
// clears its identifier without a word when the appliance has nothing for it,
// of an echoing one that keeps it, and of a system action.
#pragma once

#include <string_view>

#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {

// "[INFO] Creating W (Inside <callbacks>Create) ",
// "[INFO] received V from method data to W --" and
// "[INFO] Reading W (Inside <callbacks>Read)".
constexpr Trace ipSettingsTrace(std::string_view word, std::string_view callbacks) {
  return Trace{
      .word = word,
      .callbacks = callbacks,
      .create = {"[INFO] Creating {word} (Inside {callbacks}Create) "},
      .createConverted = {"[INFO] received V from method data to {word} --"},
      .read = {"[INFO] Reading {word} (Inside {callbacks}Read)"},
  };
}

constexpr Object ipSettings(std::string_view type, const qbrevand_client::ObjectClient& client, std::string_view word,
                            std::string_view callbacks) {
  return Object{
      .type = type,
      .role = Role::Settings,
      .client = &client,
      .trace = ipSettingsTrace(word, callbacks),
      .missing = Missing::ClearSilently,
  };
}

// An echoing settings object that stays in state when a read gets nothing
// back, saying only "[INFO] No <word> found".
constexpr Object keptSettings(std::string_view type, const qbrevand_client::ObjectClient& client, std::string_view word,
                              std::string_view callbacks) {
  Object o = echoingSettings(type, client, word, callbacks);
  o.trace.notFound = {"[INFO] No {word} found"};
  o.missing = Missing::Keep;
  return o;
}

// An object whose one POST makes the appliance act (a sync, a reboot): it is
// sent once, on create, and becomes a resource only once the appliance took it.
constexpr Object systemAction(std::string_view type, const qbrevand_client::ObjectClient& client, std::string_view word,
                              std::string_view callbacks) {
  Object o = keptSettings(type, client, word, callbacks);
  o.role = Role::Action;
  o.idAfterPost = true;
  return o;
}

}  // namespace qbrevand
