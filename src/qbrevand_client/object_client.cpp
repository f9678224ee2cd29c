/*
 * Turns the constant data of an ObjectClient and an object's identifier into a request for call().
 * The identifier is split into key parts, each part is escaped, and the parts fill the template
 * chosen for the operation, which is then joined to the host's collection URL. Escaping has to
 * come before filling, because fillUrl copies the parts exactly as it gets them.
 */
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

std::vector<std::string> ObjectKey::split(const std::string& id) const {
  if (!composite()) return {id};
  if (!separator.empty()) return splitKey(id, separator);
  // With no separator the parts cannot be told apart, so the first takes the whole identifier and
  // the others stay empty. "{local_ip}{nexthop_ip}" then yields the identifier once, followed by
  // nothing.
  std::vector<std::string> parts(size());
  parts[0] = id;
  return parts;
}

std::string fillUrl(std::string_view pattern, const ObjectKey& key, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    // When no "{" is left, close takes npos from open, so the test below covers both a plain tail
    // and a brace that is never closed; either way the rest is copied unchanged.
    size_t open = pattern.find('{', at), close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      out += pattern.substr(at);
      break;
    }
    out += pattern.substr(at, open - at);
    // indexOf returns the key's size for an unknown name. For a one-part key that is 1, past the
    // end of the single part, so nothing is added.
    size_t part = key.indexOf(pattern.substr(open + 1, close - open - 1));
    if (part < parts.size()) out += parts[part];
    at = close + 1;
  }
  return out;
}

std::string_view ObjectClient::urlTemplate(Op op) const {
  switch (op) {
    case Op::Post: return urls.post;
    // An object without an item URL must state read, or Get would be left with an empty template.
    case Op::Get: return urls.read.empty() ? urls.item : urls.read;
    case Op::Put:
    case Op::Delete: break;
  }
  return urls.item;
}

std::string ObjectClient::path(Op op, const ObjectKey& key, const std::vector<std::string>& parts) const {
  return fillUrl(urlTemplate(op), key, parts);
}

namespace {

// An unset hook gives no lines and a set one gives exactly one, so callers need no null check.
template <class Arg>
std::vector<std::string> lineOf(std::string (*hook)(const Arg&), const Arg& arg) {
  if (!hook) return {};
  return {hook(arg)};
}

// Relies on the object record being the first field of the envelope: with bareReply, the reply
// type is the record inside that block.
const RecordType* replyType(const ObjectClient& c) { return c.bareReply ? c.envelope->fields[0].nested : c.envelope; }

}  // namespace

// Only the key parts are escaped, so literal template text such as the "+/" between a route's
// address and mask stays as written.
std::string ObjectCalls::url(Op op, const Target& at, const std::string& id) const {
  std::vector<std::string> parts = key_.split(id);
  for (std::string& part : parts) part = escapeSegment(part);  // each part a path segment of its own
  return collectionUrl(at.host, client_.path(op, key_, parts));
}

Result ObjectCalls::get(const Target& at, const std::string& id) const {
  return call({.style = client_.style,
               .op = "Get" + std::string(client_.name),
               .method = "GET",
               .url = url(Op::Get, at, id),
               .token = at.token,
               .envelope = replyType(client_),
               .rawTitle = std::string(client_.lines.readRawTitle),
               .undecodedLine = std::string(client_.lines.readUndecoded)});
}

Result ObjectCalls::post(const Target& at, const std::string& id, const Rec& env) const {
  const ClientLines& lines = client_.lines;
  // Built once, so that the URL given to the afterPostPayload hook is the very one the request
  // uses.
  std::string where = url(Op::Post, at, id);
  return call({.style = client_.style,
               .op = "Post" + std::string(client_.name),
               .method = "POST",
               .url = where,
               .token = at.token,
               .envelope = replyType(client_),
               .body = &env,
               .before = lineOf(lines.beforePost, env),
               .after = lineOf(lines.afterPostPayload, where),
               .payload = std::string(lines.payload)});
}

Result ObjectCalls::put(const Target& at, const std::string& id, const Rec& env) const {
  const ClientLines& lines = client_.lines;
  std::string where = url(Op::Put, at, id);
  std::vector<std::string> before = lineOf(lines.beforePut, env);
  // These lines follow the one from beforePut, and the hook gets the identifier as given, neither
  // split nor escaped.
  if (lines.beforePutKey)
    for (std::string& line : lines.beforePutKey(id)) before.push_back(std::move(line));
  // putRawMask, when set, takes the place of the usual reply type; otherwise Put uses the same
  // type as the other operations.
  return call({.style = client_.style,
               .op = "Put" + std::string(client_.name),
               .method = "PUT",
               .url = where,
               .token = at.token,
               .envelope = lines.putRawMask ? lines.putRawMask : replyType(client_),
               .body = &env,
               .before = std::move(before),
               .after = lineOf(lines.afterPutPayload, where),
               .payload = std::string(lines.payload),
               .rawReply = std::string(lines.putRawReply)});
}

// Takes no text from client_.lines, so the extra lines of an object do not apply to its deletes.
Result ObjectCalls::del(const Target& at, const std::string& id) const {
  return call({.style = client_.style,
               .op = "Delete" + std::string(client_.name),
               .method = "DELETE",
               .url = url(Op::Delete, at, id),
               .token = at.token,
               .envelope = replyType(client_)});
}

}  // namespace qbrevand_client
