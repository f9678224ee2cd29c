#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

std::vector<std::string> ObjectKey::split(const std::string& id) const {
  if (!composite()) return {id};
  if (!separator.empty()) return splitKey(id, separator);
  std::vector<std::string> parts(size());
  parts[0] = id;
  return parts;
}

std::string fillUrl(std::string_view pattern, const ObjectKey& key, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    size_t open = pattern.find('{', at), close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      out += pattern.substr(at);
      break;
    }
    out += pattern.substr(at, open - at);
    size_t part = key.indexOf(pattern.substr(open + 1, close - open - 1));
    if (part < parts.size()) out += parts[part];
    at = close + 1;
  }
  return out;
}

std::string_view ObjectClient::urlTemplate(Op op) const {
  switch (op) {
    case Op::Post: return urls.post;
    case Op::Get: return urls.read.empty() ? urls.item : urls.read;
    case Op::Put:
    case Op::Delete: break;
  }
  return urls.item;
}

std::string ObjectClient::path(Op op, const ObjectKey& key, const std::vector<std::string>& parts) const {
  return fillUrl(urlTemplate(op), key, parts);
}

std::string ObjectClient::url(Op op, const ObjectKey& key, const std::string& host, const std::string& id) const {
  std::vector<std::string> parts = key.split(id);
  for (std::string& part : parts) part = escapeSegment(part);  // each part a path segment of its own
  return collectionUrl(host, path(op, key, parts));
}

namespace {

template <class Arg>
std::vector<std::string> lineOf(std::string (*hook)(const Arg&), const Arg& arg) {
  if (!hook) return {};
  return {hook(arg)};
}

const RecordType* replyType(const ObjectClient& c) { return c.bareReply ? c.envelope->fields[0].nested : c.envelope; }

}  // namespace

Result ObjectClient::get(const std::string& token, const ObjectKey& key, const std::string& id,
                         const std::string& host) const {
  return call({.style = style,
               .op = "Get" + std::string(name),
               .method = "GET",
               .url = url(Op::Get, key, host, id),
               .token = token,
               .envelope = replyType(*this),
               .rawTitle = std::string(lines.readRawTitle),
               .undecodedLine = std::string(lines.readUndecoded)});
}

Result ObjectClient::post(const std::string& token, const ObjectKey& key, const std::string& id, const Rec& env,
                          const std::string& host) const {
  std::string at = url(Op::Post, key, host, id);
  return call({.style = style,
               .op = "Post" + std::string(name),
               .method = "POST",
               .url = at,
               .token = token,
               .envelope = replyType(*this),
               .body = &env,
               .before = lineOf(lines.beforePost, env),
               .after = lineOf(lines.afterPostPayload, at),
               .payload = std::string(lines.payload)});
}

Result ObjectClient::put(const std::string& token, const ObjectKey& key, const std::string& id, const Rec& env,
                         const std::string& host) const {
  std::string at = url(Op::Put, key, host, id);
  std::vector<std::string> before = lineOf(lines.beforePut, env);
  if (lines.beforePutKey)
    for (std::string& line : lines.beforePutKey(id)) before.push_back(std::move(line));
  return call({.style = style,
               .op = "Put" + std::string(name),
               .method = "PUT",
               .url = at,
               .token = token,
               .envelope = lines.putRawMask ? lines.putRawMask : replyType(*this),
               .body = &env,
               .before = std::move(before),
               .after = lineOf(lines.afterPutPayload, at),
               .payload = std::string(lines.payload),
               .rawReply = std::string(lines.putRawReply)});
}

Result ObjectClient::del(const std::string& token, const ObjectKey& key, const std::string& id,
                         const std::string& host) const {
  return call({.style = style,
               .op = "Delete" + std::string(name),
               .method = "DELETE",
               .url = url(Op::Delete, key, host, id),
               .token = token,
               .envelope = replyType(*this)});
}

}  // namespace qbrevand_client
