// Trace lines of the few templates whose Update names the converted record
// "V" where their Create, like every other template, says "formatted data".
#pragma once

#include <string_view>

#include "qbrevand/object.h"

namespace qbrevand {

constexpr Trace stemTraceReceivedV(std::string_view word) {
  Trace t = stemTrace(word);
  t.updateConverted = {"[INFO] received V from method data to {word} "};
  return t;
}

}  // namespace qbrevand
