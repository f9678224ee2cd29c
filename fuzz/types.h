// The types that the value codecs are fuzzed against, chosen by the input's
// first byte: the shapes our schemas produce, and the dynamic pseudo-type.
#pragma once

#include <cstdint>
#include <vector>

#include "tfkit/value.h"

namespace fuzz {

inline const tfkit::TypePtr& typeFor(uint8_t selector) {
  using tfkit::Type;
  static const std::vector<tfkit::TypePtr> types = [] {
    auto item = Type::object({{"counters1", Type::string()}, {"uuid", Type::string()}});
    auto port = Type::object(
        {{"port_number", Type::number()}, {"protocol", Type::string()}, {"sampling_enable", Type::list(item)}});
    auto resource = Type::object({{"id", Type::string()},
                                  {"name", Type::string()},
                                  {"weight", Type::number()},
                                  {"port_list", Type::list(port)},
                                  {"block", Type::list(item)}});
    return std::vector<tfkit::TypePtr>{
        resource,
        Type::dynamic(),
        Type::list(Type::dynamic()),
        Type::map(Type::number()),
        Type::set(Type::string()),
        Type::tuple({Type::boolean(), Type::number(), Type::string()}),
        Type::object({{"d", Type::dynamic()}, {"m", Type::map(Type::list(Type::string()))}}),
    };
  }();
  return types[selector % types.size()];
}

}  // namespace fuzz
