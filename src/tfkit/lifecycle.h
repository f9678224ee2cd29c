// The rules of a resource's life that the host's calls carry out, over the
// kit's values and diagnostics: what a validation refuses, what a plan
// promises, and what a read or an apply leaves in state. The service
// (provider_service.cpp) decodes the host's messages, asks these and encodes
// what they answer; nothing here knows the wire.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tfkit/schema.h"
#include "tfkit/value.h"

namespace tfkit {

// One resource type as the rules see it: its definition, and its block with
// the implicit `id` attribute.
struct ResourceType {
  const Resource& resource;
  std::shared_ptr<const Block> block;
  std::string name;  // the type's name, as the host calls it
};

// Checks every integer attribute of a configuration against 64 bits.
Diagnostics checkIntegers(const Block& block, const Value& v, std::vector<std::string>& path);

// A configuration's refusals: integers beyond 64 bits, else the resource's own.
Diagnostics validate(const ResourceType& t, const Value& config);

// What the host hears when a callback, or the kit on its behalf, fails with
// an exception: `during` names what was stopped. It never quotes the
// exception, whose message may hold bytes of an appliance reply.
Diagnostics internalError(const std::string& during);

// A plan of a change to one resource.
struct Plan {
  enum Outcome {
    Refused,    // the configuration is refused (diagnostics): no planned state
    Unchanged,  // the prior state stands, as the host sent it
    Planned,    // `state` is the planned new state (null: the resource goes)
  };
  Outcome outcome = Planned;
  Value state;
  // The attributes whose change replaces the object, in the block's order,
  // with "id" last; empty when it is updated in place.
  std::vector<std::string> requiresReplace;
  Diagnostics diagnostics;  // what validation found, warnings included
};
Plan planChange(const ResourceType& t, const Value& prior, const Value& proposed, const Value& config);

// What a read, create, update or delete leaves of a resource.
struct Outcome {
  // The new state; on a read, none means that the current state stands as
  // the host sent it.
  std::optional<Value> state;
  Diagnostics diagnostics;
};
Outcome readResource(const ResourceType& t, const Value& current, const Meta& m);
// Applies a planned state: a null one deletes, a null prior creates, any
// other updates.
Outcome applyChange(const ResourceType& t, const Value& prior, const Value& planned, const Meta& m);

}  // namespace tfkit
