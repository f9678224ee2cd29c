// The schemas, resources and provider definition that the kit serves.
// Nothing here knows the wire: wire.cpp converts them to the protocol's
// messages, and the lifecycle rules (lifecycle.h) work on them as they are.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tfkit/value.h"

namespace tfkit {

class ResourceData;

struct Diagnostic {
  enum Severity { Error, Warning };
  Severity severity = Error;
  std::string summary;
  std::string detail;
  std::vector<std::string> path;  // attribute path steps, names and list indices as text
};
using Diagnostics = std::vector<Diagnostic>;

inline Diagnostics errorDiag(std::string summary, std::string detail = {}) {
  return {Diagnostic{Diagnostic::Error, std::move(summary), std::move(detail), {}}};
}
bool hasError(const Diagnostics& d);

struct Block;

struct Attribute {
  enum Kind { String, Int, List };
  Kind kind = String;
  bool optional = false;
  bool required = false;
  bool computed = false;
  bool sensitive = false;
  // A change of this attribute replaces the object instead of updating it.
  bool forceNew = false;
  int maxItems = 0;  // List only; 0 = no limit
  std::string description;
  std::string envDefault;             // environment variable consulted when unset
  std::shared_ptr<const Block> elem;  // List only: the block of each item
};

// Attributes by name; the order of a std::map is the order the host expects.
struct Block {
  std::map<std::string, Attribute> attrs;
};

// What the configure step hands to every callback.
using Meta = std::any;
using CrudFunc = std::function<Diagnostics(ResourceData&, const Meta&)>;

struct Resource {
  std::shared_ptr<const Block> schema;
  CrudFunc create, read, update, del;
  // An update that may give the object another identifier: when it says so
  // from the prior and the planned state, the plan marks `id` unknown.
  std::function<bool(const ResourceData& prior, const ResourceData& planned)> idChanges;
  // Refuses what a configuration may not say, as errors on their attribute
  // paths. Asked when the host validates the configuration and again when it
  // plans, as values become known; a value still unknown reads as unknown
  // (ResourceData::isKnown) and is left for the apply.
  std::function<Diagnostics(const ResourceData& config)> validate;
  int schemaVersion = 0;
};

struct Provider {
  std::shared_ptr<const Block> schema;
  // Each type's resource, made when the type is first used: a launch uses a
  // few of the many types, and most launches none.
  std::map<std::string, std::function<Resource()>> resources;
  // The encoded GetProviderSchema reply when it was made with the binary
  // (encodeSchemaReply at build time); empty: encoded on the first call.
  std::string_view encodedSchema;
  std::function<std::pair<Meta, Diagnostics>(ResourceData&)> configure;
};

// The value type that a block implies, with the implicit computed `id` of
// resources when withId is set.
TypePtr impliedType(const Block& block, bool withId);

// The block of a resource with its implicit `id` attribute added.
std::shared_ptr<const Block> withIdAttribute(const Block& block);

}  // namespace tfkit
