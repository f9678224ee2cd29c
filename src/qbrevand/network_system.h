// What the settings objects of the IP stack have in common: their log-only
// trace lines, and the descriptor of an object that clears its identifier
// without a word when the appliance has nothing for it.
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

}  // namespace qbrevand
