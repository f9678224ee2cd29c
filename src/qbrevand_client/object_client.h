// The client of an appliance object: its path, envelope and style are data,
// and the operations (Get, Post, Put and Delete followed by the object's
// name) are the same for every object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qbrevand_client/client.h"

namespace qbrevand_client {

struct ObjectClient {
  Style style = Style::LogOnly;
  std::string_view path;                // after "/zelto/v3/"
  const RecordType* envelope = nullptr;  // one block field holding the object record
  std::string_view name;                // "Server" names GetServer, PostServer ...
  // A line that a few objects write before the payload line, from the envelope sent.
  std::string (*beforePost)(const Rec&) = nullptr;
  std::string (*beforePut)(const Rec&) = nullptr;
  // A line that a few objects write after the payload line of their POST, from its URL.
  std::string (*afterPostPayload)(const std::string& url) = nullptr;
  // Likewise after the payload line of their PUT.
  std::string (*afterPutPayload)(const std::string& url) = nullptr;
  // A key of several parts: the identifier holds them between this literal
  // separator, and each part goes into the URL escaped as a segment of its own.
  std::string_view keySeparator;
  bool postToCollectionSlash = false;  // the POST goes to the collection URL followed by "/"
  // Replies decode as the object record itself rather than its envelope.
  bool bareReply = false;
  // A read whose reply decodes logs this line and the raw reply body before the record.
  std::string_view readRawTitle;
  // A read whose reply does not decode also logs this text followed by the error.
  std::string_view readUndecodedLine;
  // Objects without a key in their URL read here: by default the collection
  // URL followed by "/" in the log-only style and unchanged in the echoing one.
  enum class ReadAt { Default, Collection, CollectionSlash } readAt = ReadAt::Default;
  // The text before the body in the payload line of Post and Put; one object words it otherwise.
  std::string_view payloadLine = "[INFO] input payload bytes - ";
  // A block below an item of `path` (an interface's sub-object): its POST and
  // its reads go to the item URL of the key followed by "/" and this word,
  // the reads with one more "/" where readSlash says so.
  std::string_view block;
  bool readSlash = false;
  // A collection below an item of `path` (an interface's trunk groups): the
  // key's last part names that item, the collection is its item URL followed
  // by "/" and this word, and the other parts name the object in it.
  std::string_view collectionBelow;
  // PUTs that write lines of their own before the payload line, from the key,
  // and log the reply raw after rawPutReply instead of decoding it; the raw
  // reply is masked by the secrets of rawPutMask (the envelope's by default).
  std::vector<std::string> (*beforePutKey)(const std::string& key) = nullptr;
  std::string_view rawPutReply;
  const RecordType* rawPutMask = nullptr;

  // A settings object's Get, which takes no key.
  Result getKeyless(const std::string& token, const std::string& host) const;

  Result get(const std::string& token, const std::string& key, const std::string& host) const;
  // The key matters only to objects below an item (block, collectionBelow).
  Result post(const std::string& token, const Rec& envelope, const std::string& host,
              const std::string& key = {}) const;
  Result put(const std::string& token, const std::string& key, const Rec& envelope, const std::string& host) const;
  Result del(const std::string& token, const std::string& key, const std::string& host) const;
};

}  // namespace qbrevand_client
