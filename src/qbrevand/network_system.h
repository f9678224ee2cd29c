// What several objects of this family have in common: the log-only trace
// lines of the IP stack's settings, the descriptor of a settings object that
// clears its identifier without a word when the appliance has nothing for it,
// of an echoing one that keeps it, and of a system action.
#pragma once

#include "qbrevand/engine.h"
#include "qbrevand/slb_global.h"

namespace qbrevand {

// "[INFO] Creating W (Inside <callbacks>Create) ",
// "[INFO] received V from method data to W --" and
// "[INFO] Reading W (Inside <callbacks>Read)".
inline Trace ipSettingsTrace(const std::string& word, const std::string& callbacks) {
  return Trace{
      .create = {"[INFO] Creating " + word + " (Inside " + callbacks + "Create) "},
      .createConverted = {"[INFO] received V from method data to " + word + " --"},
      .read = {"[INFO] Reading " + word + " (Inside " + callbacks + "Read)"},
  };
}

inline Object ipSettings(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                         const std::string& callbacks) {
  return Object{
      .type = std::move(type),
      .kind = Kind::Settings,
      .client = &client,
      .trace = ipSettingsTrace(word, callbacks),
      .missing = Missing::ClearSilently,
  };
}

// An echoing settings object that stays in state when a read gets nothing
// back, saying only "[INFO] No <word> found".
inline Object keptSettings(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                           const std::string& callbacks) {
  Object o = echoingSettings(std::move(type), client, word, callbacks);
  o.trace.notFound = {"[INFO] No " + word + " found"};
  o.missing = Missing::Keep;
  return o;
}

// An object whose one POST makes the appliance act (a sync, a reboot): it is
// sent once, on create, and becomes a resource only once the appliance took it.
inline Object systemAction(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                           const std::string& callbacks) {
  Object o = keptSettings(std::move(type), client, word, callbacks);
  o.sendOnce = true;
  o.failedCreateLeavesNothing = true;
  o.idAfterPost = true;
  return o;
}

}  // namespace qbrevand
