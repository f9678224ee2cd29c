// What the JSON parser asks of a handler of its parse events, for the readers
// of reply bytes that build what they need as the events come.
#pragma once

#include <nlohmann/json.hpp>

namespace qbrevand_client {

struct JsonEvents {
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;
  using exception_t = nlohmann::detail::exception;

  bool binary(binary_t&) { return true; }  // JSON text holds none
};

}  // namespace qbrevand_client
