// Trace lines of the few templates whose Update names the converted record
// "V" where their Create, like every other template, says "formatted data".
#pragma once

#include <string>

#include "qbrevand/engine.h"

namespace qbrevand {

inline Trace stemTraceReceivedV(const std::string& word) {
  Trace t = stemTrace(word, "resource" + word);
  t.updateConverted = {"[INFO] received V from method data to " + word + " "};
  return t;
}

}  // namespace qbrevand
