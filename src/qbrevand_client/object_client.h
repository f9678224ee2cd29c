// The client of an appliance object: its path, envelope and style are data,
// and the operations (Get, Post, Put and Delete followed by the object's
// name) are the same for every object.
#pragma once

#include <functional>
#include <string>

#include "qbrevand_client/client.h"

namespace qbrevand_client {

struct ObjectClient {
  Style style = Style::LogOnly;
  std::string path;                     // after "/zelto/v3/"
  const RecordType* envelope = nullptr;  // one block field holding the object record
  std::string name;                     // "Server" names GetServer, PostServer ...
  // A line that a few objects write before the payload line, from the envelope sent.
  std::function<std::string(const Rec&)> beforePost, beforePut;
  // Objects without a key in their URL read here: by default the collection
  // URL followed by "/" in the log-only style and unchanged in the echoing one.
  enum class ReadAt { Default, Collection, CollectionSlash } readAt = ReadAt::Default;
  // The text before the body in the payload line of Post and Put; one object words it otherwise.
  std::string payloadLine = "[INFO] input payload bytes - ";

  // A settings object's Get, which takes no key.
  Result getKeyless(const std::string& token, const std::string& host) const;

  Result get(const std::string& token, const std::string& key, const std::string& host) const;
  Result post(const std::string& token, const Rec& envelope, const std::string& host) const;
  Result put(const std::string& token, const std::string& key, const Rec& envelope, const std::string& host) const;
  Result del(const std::string& token, const std::string& key, const std::string& host) const;
};

}  // namespace qbrevand_client
