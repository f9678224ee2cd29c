#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

template <class Arg>
std::vector<std::string> lineOf(std::string (*hook)(const Arg&), const Arg& arg) {
  if (!hook) return {};
  return {hook(arg)};
}

// The item URL of a key: each part of a composite escaped on its own, the
// separators between them left as they are.
std::string itemUrl(const ObjectClient& c, const std::string& host, const std::string& key) {
  std::string tail;
  std::vector<std::string> parts = splitKey(key, c.keySeparator);
  if (!c.collectionBelow.empty()) {
    // The last part names the parent item; the others the object below it.
    std::string url = collectionUrl(host, c.path) + "/" + escapeSegment(parts.back()) + "/" + std::string(c.collectionBelow);
    for (size_t i = 0; i + 1 < parts.size(); ++i) url += "/" + escapeSegment(parts[i]);
    return url;
  }
  for (size_t i = 0; i < parts.size(); ++i) tail += std::string(i ? c.keySeparator : "") + escapeSegment(parts[i]);
  return collectionUrl(host, c.path) + "/" + tail;
}

std::string readUrl(const ObjectClient& c, const std::string& host, const std::string& key) {
  if (c.block.empty()) return itemUrl(c, host, key);
  return itemUrl(c, host, key) + "/" + std::string(c.block) + (c.readSlash ? "/" : "");
}

std::string postUrl(const ObjectClient& c, const std::string& host, const std::string& key) {
  if (!c.block.empty()) return itemUrl(c, host, key) + "/" + std::string(c.block);
  if (!c.collectionBelow.empty())
    return collectionUrl(host, c.path) + "/" + escapeSegment(splitKey(key, c.keySeparator).back()) + "/" +
           std::string(c.collectionBelow);
  return collectionUrl(host, c.path) + (c.postToCollectionSlash ? "/" : "");
}

const RecordType* replyType(const ObjectClient& c) { return c.bareReply ? c.envelope->fields[0].nested : c.envelope; }

}  // namespace

Result ObjectClient::get(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Get" + std::string(name), .method = "GET", .url = readUrl(*this, host, key), .token = token,
               .envelope = replyType(*this), .rawTitle = std::string(readRawTitle), .undecodedLine = std::string(readUndecodedLine)});
}

Result ObjectClient::getKeyless(const std::string& token, const std::string& host) const {
  bool slash = readAt == ReadAt::CollectionSlash || (readAt == ReadAt::Default && style == Style::LogOnly);
  return call({.style = style, .op = "Get" + std::string(name), .method = "GET",
               .url = collectionUrl(host, path) + (slash ? "/" : ""), .token = token, .envelope = replyType(*this),
               .rawTitle = std::string(readRawTitle), .undecodedLine = std::string(readUndecodedLine)});
}

Result ObjectClient::post(const std::string& token, const Rec& env, const std::string& host,
                          const std::string& key) const {
  std::string url = postUrl(*this, host, key);
  return call({.style = style, .op = "Post" + std::string(name), .method = "POST", .url = url, .token = token,
               .envelope = replyType(*this), .body = &env, .before = lineOf(beforePost, env),
               .after = lineOf(afterPostPayload, url), .payload = std::string(payloadLine)});
}

Result ObjectClient::put(const std::string& token, const std::string& key, const Rec& env,
                        const std::string& host) const {
  std::string url = itemUrl(*this, host, key);
  std::vector<std::string> before = lineOf(beforePut, env);
  if (beforePutKey)
    for (std::string& line : beforePutKey(key)) before.push_back(std::move(line));
  return call({.style = style, .op = "Put" + std::string(name), .method = "PUT", .url = url, .token = token,
               .envelope = rawPutMask ? rawPutMask : replyType(*this), .body = &env, .before = std::move(before),
               .after = lineOf(afterPutPayload, url), .payload = std::string(payloadLine), .rawReply = std::string(rawPutReply)});
}

Result ObjectClient::del(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Delete" + std::string(name), .method = "DELETE", .url = itemUrl(*this, host, key),
               .token = token, .envelope = replyType(*this)});
}

}  // namespace qbrevand_client
