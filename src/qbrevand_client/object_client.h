// The client of an appliance object: its URLs, envelope and style are data,
// and the operations (Get, Post, Put and Delete followed by the object's
// name) are the same for every object.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qbrevand_client/client.h"
#include "qbrevand_client/target.h"

namespace qbrevand_client {

// The attributes that name an object, in the order its identifier holds
// them, and the literal text that stands between them there. Most objects
// have one part; a settings object may have none.
struct ObjectKey {
  static constexpr std::size_t kMaxParts = 2;
  std::string_view parts[kMaxParts];
  std::string_view separator;

  constexpr std::size_t size() const {
    std::size_t n = 0;
    while (n < kMaxParts && !parts[n].empty()) ++n;
    return n;
  }
  constexpr bool empty() const { return parts[0].empty(); }
  constexpr bool composite() const { return size() > 1; }
  constexpr std::span<const std::string_view> attributes() const { return {parts, size()}; }
  // Where `attr` stands among the parts; size() when it is none of them.
  constexpr std::size_t indexOf(std::string_view attr) const {
    std::size_t i = 0;
    while (i < size() && parts[i] != attr) ++i;
    return i;
  }
  // The parts of an identifier, as the URL templates take them. Parts joined
  // with nothing between cannot be told apart again: the templates name them
  // together, in order, and the identifier stands there whole.
  std::vector<std::string> split(const std::string& id) const;
};

// Where an object's operations go, below "https://<host>/zelto/v3/", as
// templates written out in the object's file: "{local_ip}" stands for the key
// part of that attribute, escaped as a path segment of its own; the rest of a
// template is kept as it is.
struct Urls {
  std::string_view post;  // POST: the collection, or the block below an item
  std::string_view item;  // PUT and DELETE, and GET unless `read` is set
  std::string_view read;  // GET where it differs from the item URL (every object without an item states it)
};

enum class Op { Post, Get, Put, Delete };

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
  // Replies decode as the object record itself rather than its envelope.
  bool bareReply = false;
  ClientLines lines;

  // The template of an operation's URL.
  std::string_view urlTemplate(Op op) const;
  // The path of an operation below "zelto/v3/", each key part standing as
  // given; the URLs of the operations are made by it alone.
  std::string path(Op op, const ObjectKey& key, const std::vector<std::string>& parts) const;
};

// The operations on one type of object: its client together with the key
// that its identifiers are made of, as the object's descriptor states them.
// It keeps the client's address: the clients are constant data.
class ObjectCalls {
 public:
  ObjectCalls(const ObjectClient& client, const ObjectKey& key) : client_(client), key_(key) {}
  ObjectCalls(const ObjectClient&&, const ObjectKey&) = delete;

  // The URL of an operation on the object of an identifier.
  std::string url(Op op, const Target& at, const std::string& id) const;

  // The identifier matters only where the operation's URL holds the key.
  Result get(const Target& at, const std::string& id) const;
  Result post(const Target& at, const std::string& id, const Rec& envelope) const;
  Result put(const Target& at, const std::string& id, const Rec& envelope) const;
  Result del(const Target& at, const std::string& id) const;

 private:
  const ObjectClient& client_;
  ObjectKey key_;
};

// A URL template filled in from the key's parts as they are to stand in it;
// a name in braces that is no part of the key stands for nothing.
std::string fillUrl(std::string_view pattern, const ObjectKey& key, const std::vector<std::string>& parts);

}  // namespace qbrevand_client
