#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

std::vector<std::string> lineOf(const std::function<std::string(const Rec&)>& hook, const Rec& env) {
  if (!hook) return {};
  return {hook(env)};
}

}  // namespace

Result ObjectClient::get(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Get" + name, .method = "GET",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope});
}

Result ObjectClient::getKeyless(const std::string& token, const std::string& host) const {
  bool slash = readAt == ReadAt::CollectionSlash || (readAt == ReadAt::Default && style == Style::LogOnly);
  return call({.style = style, .op = "Get" + name, .method = "GET",
               .url = collectionUrl(host, path) + (slash ? "/" : ""), .token = token, .envelope = envelope});
}

Result ObjectClient::post(const std::string& token, const Rec& env, const std::string& host) const {
  return call({.style = style, .op = "Post" + name, .method = "POST", .url = collectionUrl(host, path),
               .token = token, .envelope = envelope, .body = &env, .before = lineOf(beforePost, env),
               .payload = payloadLine});
}

Result ObjectClient::put(const std::string& token, const std::string& key, const Rec& env,
                        const std::string& host) const {
  return call({.style = style, .op = "Put" + name, .method = "PUT",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope,
               .body = &env, .before = lineOf(beforePut, env), .payload = payloadLine});
}

Result ObjectClient::del(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Delete" + name, .method = "DELETE",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope});
}

}  // namespace qbrevand_client
