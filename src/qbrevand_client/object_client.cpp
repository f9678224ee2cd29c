#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

std::string fillUrl(std::string_view pattern, const std::vector<std::string>& parts, std::string_view separator) {
  auto value = [&](std::string_view name) {
    if (name == "key") {
      std::string whole;
      for (size_t i = 0; i < parts.size(); ++i) whole += std::string(i ? separator : "") + parts[i];
      return whole;
    }
    size_t n = 0;
    for (char c : name) n = c >= '0' && c <= '9' ? n * 10 + static_cast<size_t>(c - '0') : 0;
    return n >= 1 && n <= parts.size() ? parts[n - 1] : std::string();
  };
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    size_t open = pattern.find('{', at), close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      out += pattern.substr(at);
      break;
    }
    out += pattern.substr(at, open - at);
    out += value(pattern.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return out;
}

namespace {

template <class Arg>
std::vector<std::string> lineOf(std::string (*hook)(const Arg&), const Arg& arg) {
  if (!hook) return {};
  return {hook(arg)};
}

std::string urlOf(const ObjectClient& c, const std::string& host, std::string_view pattern, const std::string& key) {
  std::vector<std::string> parts = splitKey(key, c.keySeparator);
  for (std::string& part : parts) part = escapeSegment(part);  // each part a path segment of its own
  return collectionUrl(host, fillUrl(pattern, parts, c.keySeparator));
}

std::string itemUrl(const ObjectClient& c, const std::string& host, const std::string& key) {
  if (!c.urls.item.empty()) return urlOf(c, host, c.urls.item, key);
  return urlOf(c, host, std::string(c.urls.post) + "/{key}", key);
}

std::string readUrl(const ObjectClient& c, const std::string& host, const std::string& key) {
  return c.urls.read.empty() ? itemUrl(c, host, key) : urlOf(c, host, c.urls.read, key);
}

const RecordType* replyType(const ObjectClient& c) { return c.bareReply ? c.envelope->fields[0].nested : c.envelope; }

}  // namespace

Result ObjectClient::get(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style,
               .op = "Get" + std::string(name),
               .method = "GET",
               .url = readUrl(*this, host, key),
               .token = token,
               .envelope = replyType(*this),
               .rawTitle = std::string(lines.readRawTitle),
               .undecodedLine = std::string(lines.readUndecoded)});
}

Result ObjectClient::getKeyless(const std::string& token, const std::string& host) const {
  std::string url = !urls.read.empty() ? urlOf(*this, host, urls.read, {})
                                       : urlOf(*this, host, urls.post, {}) + (style == Style::LogOnly ? "/" : "");
  return call({.style = style,
               .op = "Get" + std::string(name),
               .method = "GET",
               .url = url,
               .token = token,
               .envelope = replyType(*this),
               .rawTitle = std::string(lines.readRawTitle),
               .undecodedLine = std::string(lines.readUndecoded)});
}

Result ObjectClient::post(const std::string& token, const Rec& env, const std::string& host,
                          const std::string& key) const {
  std::string url = urlOf(*this, host, urls.post, key);
  return call({.style = style,
               .op = "Post" + std::string(name),
               .method = "POST",
               .url = url,
               .token = token,
               .envelope = replyType(*this),
               .body = &env,
               .before = lineOf(lines.beforePost, env),
               .after = lineOf(lines.afterPostPayload, url),
               .payload = std::string(lines.payload)});
}

Result ObjectClient::put(const std::string& token, const std::string& key, const Rec& env,
                         const std::string& host) const {
  std::string url = itemUrl(*this, host, key);
  std::vector<std::string> before = lineOf(lines.beforePut, env);
  if (lines.beforePutKey)
    for (std::string& line : lines.beforePutKey(key)) before.push_back(std::move(line));
  return call({.style = style,
               .op = "Put" + std::string(name),
               .method = "PUT",
               .url = url,
               .token = token,
               .envelope = lines.putRawMask ? lines.putRawMask : replyType(*this),
               .body = &env,
               .before = std::move(before),
               .after = lineOf(lines.afterPutPayload, url),
               .payload = std::string(lines.payload),
               .rawReply = std::string(lines.putRawReply)});
}

Result ObjectClient::del(const std::string& token, const std::string& key, const std::string& host) const {
  return call({.style = style,
               .op = "Delete" + std::string(name),
               .method = "DELETE",
               .url = itemUrl(*this, host, key),
               .token = token,
               .envelope = replyType(*this)});
}

}  // namespace qbrevand_client
