// What several objects of this family have in common: the log-only trace
// lines of the IP stack's settings, the descriptor of a settings object that
// clears its identifier without a word when the appliance has nothing for it,
// and that of a system action.
#pragma once

#include "qbrevand/engine.h"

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

// An object whose one POST makes the appliance act (a sync, a reboot): it
// is sent once, on create, and a resource only once the appliance took it;
// a read that finds nothing says so and leaves the resource in state.
inline Object systemAction(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                           const std::string& callbacks) {
  return Object{
      .type = std::move(type),
      .kind = Kind::Settings,
      .client = &client,
      .trace =
          {
              .create = {"[INFO] Creating " + word + " (Inside " + callbacks + "Create)"},
              .read = {"[INFO] Reading " + word + " (Inside " + callbacks + "Read)"},
              .notFound = {"[INFO] No " + word + " found"},
          },
      .createBeforeHostCheck = true,
      .missing = Missing::Keep,
      .sendOnce = true,
      .failedCreateLeavesNothing = true,
      .idAfterPost = true,
  };
}

}  // namespace qbrevand
