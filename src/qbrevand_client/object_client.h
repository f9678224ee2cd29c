// The client of an appliance object: its URLs, envelope and style are data,
// and the operations (Get, Post, Put and Delete followed by the object's
// name) are the same for every object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qbrevand_client/client.h"

namespace qbrevand_client {

// Where an object's operations go, below "https://<host>/zelto/v3/", as
// templates written out in the object's file: "{key}" stands for the key,
// "{1}", "{2}" ... for the parts of a composite key; each part is escaped as
// a path segment of its own, the separators between them are kept.
struct Urls {
  std::string_view post;  // POST: the collection, or the block below an item
  std::string_view item;  // PUT and DELETE, and GET unless `read` is set; by default post + "/{key}"
  // GET where it differs from the item URL; for an object read without a
  // key, by default the POST URL followed by "/" in the log-only style and
  // unchanged in the echoing one.
  std::string_view read;
};

// The lines that a few objects' operations write beyond their style's own.
struct ClientLines {
  // Post and Put: the text before the body in the payload line.
  std::string_view payload = "[INFO] input payload bytes - ";
  // Post: a line before the payload line, from the envelope sent, and one
  // after it, from the URL.
  std::string (*beforePost)(const Rec&) = nullptr;
  std::string (*afterPostPayload)(const std::string& url) = nullptr;
  // Put: likewise; lines before the payload line from the key; and a reply
  // logged raw after putRawReply instead of decoded, masked by the secrets
  // of putRawMask (the envelope's by default).
  std::string (*beforePut)(const Rec&) = nullptr;
  std::vector<std::string> (*beforePutKey)(const std::string& key) = nullptr;
  std::string (*afterPutPayload)(const std::string& url) = nullptr;
  std::string_view putRawReply;
  const RecordType* putRawMask = nullptr;
  // Get: a decoded reply also logs readRawTitle and the raw body before the
  // record; one that does not decode also logs readUndecoded and the error.
  std::string_view readRawTitle;
  std::string_view readUndecoded;
};

struct ObjectClient {
  Style style = Style::LogOnly;
  Urls urls;
  const RecordType* envelope = nullptr;  // one block field holding the object record
  std::string_view name;                 // "Server" names GetServer, PostServer ...
  // A key of several parts: the identifier holds them between this literal
  // separator, and each part goes into the URL escaped as a segment of its own.
  std::string_view keySeparator;
  // Replies decode as the object record itself rather than its envelope.
  bool bareReply = false;
  ClientLines lines;

  // A settings object's Get, which takes no key.
  Result getKeyless(const std::string& token, const std::string& host) const;

  Result get(const std::string& token, const std::string& key, const std::string& host) const;
  // The key matters only where the POST URL holds it (an object below an item).
  Result post(const std::string& token, const Rec& envelope, const std::string& host,
              const std::string& key = {}) const;
  Result put(const std::string& token, const std::string& key, const Rec& envelope, const std::string& host) const;
  Result del(const std::string& token, const std::string& key, const std::string& host) const;
};

// A URL template filled in from a key's parts as they are to stand in the
// URL: "{key}" by all of them with the separator between, "{1}", "{2}" ... by
// one (empty where the key has no such part).
std::string fillUrl(std::string_view pattern, const std::vector<std::string>& parts, std::string_view separator);

}  // namespace qbrevand_client
