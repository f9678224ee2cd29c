// What the documentation pages say of a resource type, in terms of their
// own: the tool's one adapter (tables.cpp) fills it from the record tables,
// the descriptors and the schema, and the pages are written from it alone.
#pragma once

#include <string>
#include <vector>

namespace docs {

struct Attr {
  std::string name;                                     // attribute name
  std::string json;                                     // JSON member it is sent as; empty: never sent
  enum Type { Text, Number, List, Block } type = Text;  // Block: a list of at most one
  bool required = false, computed = false, sensitive = false, replaces = false;
  bool sentWhenSet = false;    // left out unless the configuration sets it
  bool sentWhenEmpty = false;  // sent even when 0 or ""
  bool urlUserinfo = false;    // a URL whose user and password are masked in logs and the identifier
  bool firstItemOnly = false;  // a list in the schema whose first item alone is sent, as one object
  int maxItems = 0;            // 0: no limit
  std::vector<Attr> nested;    // List and Block
};

enum class Kind {
  Keyed,          // POST to the collection, PUT and DELETE on the item
  CreateOnly,     // POST on create and on every change, never deleted
  SubObject,      // a block below an interface, POSTed on create and on every change
  Settings,       // once per appliance, POSTed on create and on every change
  Status,         // once per appliance, POSTed once when created
  Action,         // once per appliance, POSTed once when created; a refusal leaves no resource
  InterfaceList,  // one PUT per item of its list, on create and on every change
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
  std::string postPath, itemPath, readPath;
  bool keyInUrl = false;  // a URL holds the key's parts
  std::vector<Attr> attrs;
};

// Every resource type the provider serves, in registry order.
std::vector<Type> describeTypes();

// The provider's own settings.
struct Setting {
  std::string name, env;
  bool sensitive = false;
};
std::vector<Setting> providerSettings();

}  // namespace docs

namespace docs {

// The bounds of the provider that the index page names, from the code that sets them.
struct Limits {
  long long connectSeconds, idleSeconds, requestSeconds;
  unsigned long long replyBytes, valueBytes;
};
Limits providerLimits();

}  // namespace docs
