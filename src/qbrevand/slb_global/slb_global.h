// Descriptors shared by the global load-balancing settings and statistics
// objects, which come in a few families that differ only in names and in
// what Read does when the appliance has nothing.
#pragma once

#include <string_view>

#include "qbrevand/object.h"

namespace qbrevand {

// A settings object of the echoing style that names itself by a word:
// "[INFO] Creating dovex (Inside resourceSlbDovexCreate)" before the host
// check, a Reading line, and "[INFO] No dovex found" joined directly to the
// identifier before Read clears it.
constexpr Object echoingSettings(std::string_view type, const qbrevand_client::ObjectClient& client,
                                 std::string_view word, std::string_view callbacks) {
  return Object{
      .type = type,
      .role = Role::Settings,
      .client = &client,
      .trace =
          {
              .word = word,
              .callbacks = callbacks,
              .create = {"[INFO] Creating {word} (Inside {callbacks}Create)"},
              .read = {"[INFO] Reading {word} (Inside {callbacks}Read)"},
              .notFound = direct("[INFO] No {word} found", Arg::Id),
          },
      .createBeforeHostCheck = true,
  };
}

// The stem's Creating, converted-data and Reading lines of a settings object
// whose Read writes no Fetching line and no line of its own when nothing
// comes back.
constexpr Trace settingsStemTrace(std::string_view word, std::string_view callbacks = {}) {
  Trace t = stemTrace(word, callbacks);
  // Settings are re-sent on update without lines of their own and never deleted.
  t.fetching = t.notFound = t.update = t.updateConverted = t.del = {};
  return t;
}

// What a statistics object says it received after converting.
enum class Received { V, FormattedData };

// A log-only statistics object: the stem's Creating and Reading lines with its
// trace word in both places, Create's line after the conversion with its
// received word ("V" or "formatted data"), and Read's behaviour when nothing
// comes back.
constexpr Object logOnlyStatistics(std::string_view type, const qbrevand_client::ObjectClient& client,
                                   std::string_view word, Received received, Missing missing, Line notFound = {}) {
  Trace t = settingsStemTrace(word);
  t.createConverted = {received == Received::V ? "[INFO] received V from method data to {word} --"
                                               : "[INFO] received formatted data from method data to {word} --"};
  t.notFound = notFound;
  return Object{
      .type = type,
      .role = Role::Settings,
      .client = &client,
      .trace = t,
      .missing = missing,
  };
}

// A named transparent template: a create-only object keyed by its name,
// with the stem's lines but for Update and Delete, which write none.
constexpr Object transparentTemplate(std::string_view type, const qbrevand_client::ObjectClient& client,
                                     std::string_view word) {
  // this family joins the identifier to "No data found " with nothing between
  Trace t = stemTrace(word, {}, Join::Direct);
  t.update = t.updateConverted = t.del = {};  // re-sent on update without lines of its own, never deleted
  return Object{
      .type = type,
      .role = Role::CreateOnly,
      .key = {"name"},
      .client = &client,
      .trace = t,
  };
}

}  // namespace qbrevand
