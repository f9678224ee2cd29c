/*
 * Stores JSON bodies in two views: the last body sent to each exact path, and the items gathered
 * under each collection path. Reads try the exact path first and then search the collections for
 * an item whose record holds the key from the URL, either as one scalar or as two joined. Writes
 * and removals update both views, so that they agree on an object. There is no locking here:
 * callers must serialize access and must not keep a pointer from get() across a change.
 */
#include "store.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace qbrevand_sim {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Gives a scalar the form it would have in a URL, so strings come without quotes. Unsigned numbers
// have their own branch because those above the signed range would turn negative.
std::string scalar_text(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number_float() || v.is_boolean()) return v.dump();
  return {};
}

// The envelope is {"<object-type>": {record}}; the key may be any scalar of the record.
bool has_key(const json& body, const std::string& key) {
  if (!body.is_object() || body.size() != 1 || !body.begin()->is_object()) return false;
  // For {"vlan": {"id": 12, "name": "lan"}}, both "12" and "lan" match.
  for (const auto& [name, v] : body.begin()->items()) {
    if (v.is_primitive() && !v.is_null() && scalar_text(v) == key) return true;
  }
  return false;
}

// Two of the record's scalars, joined by punctuation or by nothing. Short
// scalars take no part, so that a plain key gone from a collection is not
// found again as two small values run together.
bool has_composite_key(const json& body, const std::string& name) {
  if (!body.is_object() || body.size() != 1 || !body.begin()->is_object()) return false;
  std::vector<std::string> scalars;
  for (const auto& [k, v] : body.begin()->items())
    if (v.is_primitive() && !v.is_null() && scalar_text(v).size() >= 3) scalars.push_back(scalar_text(v));
  // Tries each pair in both orders. With scalars "eth0" and "web1", the name "eth0-web1" matches,
  // while "eth0xweb1" does not, as a letter stands between.
  for (size_t a = 0; a < scalars.size(); ++a) {
    for (size_t b = 0; b < scalars.size(); ++b) {
      const std::string& x = scalars[a];
      const std::string& y = scalars[b];
      // The length test keeps the two from overlapping: "abc" and "bcd" must not match "abcd".
      if (a == b || name.size() < x.size() + y.size() || !name.starts_with(x) || !name.ends_with(y)) continue;
      const std::string between = name.substr(x.size(), name.size() - x.size() - y.size());
      if (std::none_of(between.begin(), between.end(), [](unsigned char c) { return std::isalnum(c); })) return true;
    }
  }
  return false;
}

}  // namespace

// Malformed or cut-off escapes such as "%zz" or a final "%2" are copied unchanged, and "+" stays a
// plus.
std::string percent_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    int hi, lo;
    if (s[i] == '%' && i + 2 < s.size() && (hi = hex_value(s[i + 1])) >= 0 && (lo = hex_value(s[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits at the last slash before decoding, so an encoded slash stays in the key: "/a/b%2Fc?x=1"
// gives path "/a/b/c", collection "/a" and key "b/c". A path with just its leading slash has no
// collection or key.
ObjectPath parse_object_path(std::string_view raw) {
  raw = raw.substr(0, raw.find('?'));
  if (raw.size() > 1 && raw.back() == '/') raw.remove_suffix(1);
  ObjectPath p{percent_decode(raw), {}, {}};
  const auto slash = raw.rfind('/');
  if (slash != std::string_view::npos && slash > 0) {
    p.collection = percent_decode(raw.substr(0, slash));
    p.key = percent_decode(raw.substr(slash + 1));
  }
  return p;
}

// Posting again to a path replaces its body but adds another item to its collection.
void Store::post(const ObjectPath& p, const json& body) {
  bodies_[p.path] = body;
  collections_[p.path].push_back(body);
}

std::optional<size_t> Store::find_item(const ObjectPath& p) const {
  const auto c = collections_.find(p.collection);
  // An empty key would otherwise match a record that holds an empty string.
  if (p.key.empty() || c == collections_.end()) return std::nullopt;
  // Newest first, so a re-posted object shadows its older copy.
  for (size_t i = c->second.size(); i-- > 0;) {
    if (has_key(c->second[i], p.key)) return i;
  }
  return std::nullopt;
}

// Tries the plain key first. The second pass takes everything after a collection's path as the
// name, so "/c/eth0/web1" can find an item of "/c" holding both scalars, joined by the slash.
std::optional<std::pair<std::string, size_t>> Store::locate(const ObjectPath& p) const {
  if (const auto i = find_item(p)) return std::make_pair(p.collection, *i);
  for (const auto& [path, items] : collections_) {
    if (p.path.size() <= path.size() + 1 || !p.path.starts_with(path + "/")) continue;
    const std::string name = p.path.substr(path.size() + 1);
    for (size_t i = items.size(); i-- > 0;)
      if (has_composite_key(items[i], name)) return std::make_pair(path, i);
  }
  return std::nullopt;
}

const json* Store::get(const ObjectPath& p) const {
  if (const auto b = bodies_.find(p.path); b != bodies_.end()) return &b->second;
  const auto i = locate(p);
  return i ? &collections_.at(i->first)[i->second] : nullptr;
}

void Store::put(const ObjectPath& p, const json& body) {
  bodies_[p.path] = body;
  if (p.key.empty()) return;
  // An item that is found is replaced where it stands and keeps its position; otherwise the body
  // joins the collection as its newest item.
  if (const auto i = locate(p)) {
    collections_[i->first][i->second] = body;
  } else {
    collections_[p.collection].push_back(body);
  }
}

// The exact body and the matching item both have to go, or get() would still find the object
// through the other.
bool Store::remove(const ObjectPath& p) {
  bool removed = bodies_.erase(p.path) > 0;
  if (const auto i = locate(p)) {
    auto& items = collections_.at(i->first);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i->second));
    removed = true;
  }
  return removed;
}

void Store::clear() {
  bodies_.clear();
  collections_.clear();
}

json Store::dump() const {
  json objects = json::object();
  for (const auto& [path, body] : bodies_) objects[path] = body;
  json collections = json::object();
  for (const auto& [path, items] : collections_) collections[path] = items;
  return json{{"objects", objects}, {"collections", collections}};
}

}  // namespace qbrevand_sim
