// The simulator's object store. It knows URL shapes only: a body is kept
// under the path it was sent to, and POSTed bodies are also filed in that
// path's collection so that "collection/key" finds them by any scalar member
// of their envelope record.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbrevand_sim {

using json = nlohmann::ordered_json;

struct ObjectPath {
  std::string path;        // decoded, one trailing "/" removed
  std::string collection;  // decoded text before the last "/"
  std::string key;         // decoded last segment; empty if there is none
};

// Splits before decoding so that an escaped "/" inside a key stays in the key.
ObjectPath parse_object_path(std::string_view raw_path);
std::string percent_decode(std::string_view s);

class Store {
 public:
  void post(const ObjectPath& p, const json& body);
  const json* get(const ObjectPath& p) const;
  void put(const ObjectPath& p, const json& body);
  bool remove(const ObjectPath& p);
  void clear();
  json dump() const;

 private:
  using Collection = std::vector<json>;
  // Index in collections_[p.collection] of the newest item holding p.key.
  std::optional<size_t> find_item(const ObjectPath& p) const;
  // The item that p names: by its key, or else by a name made of two of its
  // scalars with punctuation (or nothing) between them, which may itself
  // hold "/" ("10.1.0.0+/255.255.0.0" under ".../rib").
  std::optional<std::pair<std::string, size_t>> locate(const ObjectPath& p) const;

  std::map<std::string, json> bodies_;
  std::map<std::string, Collection> collections_;
};

}  // namespace qbrevand_sim
