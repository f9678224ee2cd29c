// Descriptors shared by the global load-balancing settings and statistics
// objects, which come in a few families that differ only in names and in
// what Read does when the appliance has nothing.
#pragma once

#include <string>

#include "qbrevand/engine.h"

namespace qbrevand {

// A settings object of the echoing style that names itself by a word:
// "[INFO] Creating dovex (Inside resourceSlbDovexCreate)" before the host
// check, a Reading line, and "[INFO] No dovex found" joined directly to the
// identifier before Read clears it.
Object echoingSettings(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                       const std::string& callbacks);

// A log-only statistics object: the stem's Creating and Reading lines with its
// trace word in both places, Create's line after the conversion with its
// received word ("V" or "formatted data"), and Read's behaviour when nothing
// comes back.
Object logOnlyStatistics(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                         const std::string& received, Missing missing, Line notFound = {});

// A named transparent template: a create-only object keyed by its name,
// with the stem's lines but for Update and Delete, which write none.
Object transparentTemplate(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word);

// The stem's Creating, converted-data and Reading lines of a settings object
// whose Read writes no Fetching line and no line of its own when nothing
// comes back.
Trace settingsStemTrace(const std::string& word, const std::string& callbacks);

}  // namespace qbrevand
