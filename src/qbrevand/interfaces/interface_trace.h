// The trace lines that the interfaces, their sub-objects and the management
// interface write: the stem's, with "received V" after converting and the
// identifier joined directly where a line ends in it.
#pragma once

#include <string_view>

#include "qbrevand/object.h"

namespace qbrevand {

constexpr Trace interfaceTrace(std::string_view word, std::string_view callbacks) {
  Trace t = stemTrace(word, callbacks, Join::Direct, Join::Direct);
  t.createConverted = {"[INFO] received V from method data to {word} --"};
  t.updateConverted = {"[INFO] received V from method data to {word} "};
  return t;
}

// Objects whose Update only sends again and whose Delete only reads write no
// line of their own for either.
constexpr Trace sentOnCreateTrace(std::string_view word, std::string_view callbacks) {
  Trace t = interfaceTrace(word, callbacks);
  t.update = t.updateConverted = t.del = Line{};
  return t;
}

}  // namespace qbrevand
