/*
 * Builds the four HTTP requests of a keyed object from the path, envelope and style held in
 * KeyedClient, and hands each to call(). Post goes to the collection URL itself, while get, put
 * and del append the key to it as one escaped path segment. The operation name is the verb
 * followed by the stem, so "Server" gives "DeleteServer" for a DELETE.
 */
#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

Result KeyedClient::get(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Get" + name, .method = "GET",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope});
}

// The parameter is called env here, not envelope as in the header, because envelope would hide the
// member that .envelope must take.
Result KeyedClient::post(const std::string& token, const Rec& env, const std::string& host,
                         std::vector<std::string> before, std::vector<std::string> after) const {
  return call({.style = style, .op = "Post" + name, .method = "POST", .url = collectionUrl(host, path),
               .token = token, .envelope = envelope, .body = &env, .before = std::move(before),
               .after = std::move(after)});
}

Result KeyedClient::put(const std::string& token, const std::string& key, const Rec& env, const std::string& host,
                        std::vector<std::string> before, std::vector<std::string> after) const {
  // The body is passed by address, so env has to stay alive until call() returns.
  return call({.style = style, .op = "Put" + name, .method = "PUT",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope,
               .body = &env, .before = std::move(before), .after = std::move(after)});
}

Result KeyedClient::del(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style, .op = "Delete" + name, .method = "DELETE",
               .url = collectionUrl(host, path) + "/" + escapeSegment(key), .token = token, .envelope = envelope});
}

}  // namespace qbrevand_client
