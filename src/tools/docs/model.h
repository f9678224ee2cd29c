// What the documentation pages say of a resource type, in terms of their
// own but for the object's role, which is the descriptor's: the tool's one
// adapter (tables.cpp) fills it from the record tables, the descriptors and
// the schema, and the pages are written from it alone. `qbrevand-docs model`
// prints it, for tests that hold its claims against what the appliance
// receives.
#pragma once

#include <string>
#include <vector>

#include "qbrevand/object.h"

namespace docs {

// An attribute and the JSON member that the converter and the encoder make of
// it. A member that no attribute sets but that is sent all the same (always 0
// or "") has an empty name.
struct Attr {
  std::string name;                                     // attribute name
  std::string json;                                     // JSON member it is sent as; empty: never sent
  enum Type { Text, Number, List, Block } type = Text;  // Block: a list of at most one
  bool required = false, computed = false, sensitive = false, replaces = false;
  // Sent even when empty: a number or text as 0 or "", a list as [], a block
  // left out of the configuration as an object of its members' empty values.
  bool sentWhenEmpty = false;
  bool alwaysEmpty = false;    // sent, but always as 0 or "": the configuration's value is never read
  bool urlUserinfo = false;    // a URL whose user and password are masked in logs and the identifier
  bool firstItemOnly = false;  // a list in the schema whose first item alone is sent, as one object
  int maxItems = 0;            // 0: no limit
  std::vector<Attr> nested;    // List and Block
};

// What the object is to the appliance, as its descriptor states it.
using Kind = qbrevand::Role;

// One request of a step, its path after the host with the key parts as <attribute>.
struct Request {
  std::string method, path;
  bool body = false;     // carries the record in its envelope
  bool perItem = false;  // one such request per item of the interface list, in ascending key order
};

// The requests that each step of a resource's life sends, in order.
struct Steps {
  std::vector<Request> create, change, destroy, refresh;
};

struct Type {
  std::string name;  // "qbrevand_server"
  Kind kind = Kind::Keyed;
  std::vector<std::string> keys;  // key attributes, in identifier order
  std::string keySeparator;       // between the key parts in the identifier and the item URL
  std::string constantId;         // the identifier of a settings object without a key attribute
  bool keepsMissing = false;      // a read that finds nothing keeps the resource in state
  std::string envelope;           // the member that holds the record in every body
  std::string itemsAttr;          // the interface list's list attribute
  // Paths after the host, with the key parts as <attribute>.
  std::string postPath, itemPath, readPath, deletePath;  // itemPath: PUT
  bool keyInUrl = false;                                 // a URL holds the key's parts
  Steps steps;
  std::vector<Attr> attrs;
};

// Every resource type the provider serves, in registry order.
std::vector<Type> describeTypes();

// What the engine's callbacks send for each step, by the object's kind.
Steps stepsOf(const Type& t);

// The provider's own settings, as the schema offered to the host has them.
struct Setting {
  std::string name, env;  // env: the variable that a setting left out of the configuration is taken from
  bool required = false, sensitive = false;
};
std::vector<Setting> providerSettings();

// The model as JSON, for tests.
std::string modelJson(const std::vector<Type>& types, const std::vector<Setting>& settings);

}  // namespace docs

namespace docs {

// The bounds of the provider that the index page names, from the code that sets them.
struct Limits {
  long long connectSeconds, idleSeconds, requestSeconds;
  unsigned long long replyBytes, valueBytes;
};
Limits providerLimits();

}  // namespace docs
