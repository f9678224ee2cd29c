// The four operations of a keyed object in one place: every object's client
// file names its own and hands them the object's path, envelope and style.
#pragma once

#include <string>
#include <vector>

#include "qbrevand_client/client.h"

namespace qbrevand_client {

struct KeyedClient {
  Style style;
  std::string path;  // after "/zelto/v3/"
  const RecordType* envelope;
  std::string name;  // the operations' stem: "Server" gives GetServer, PostServer ...

  Result get(const std::string& token, const std::string& key, const std::string& host) const;
  Result post(const std::string& token, const Rec& envelope, const std::string& host,
              std::vector<std::string> before = {}, std::vector<std::string> after = {}) const;
  Result put(const std::string& token, const std::string& key, const Rec& envelope, const std::string& host,
             std::vector<std::string> before = {}, std::vector<std::string> after = {}) const;
  Result del(const std::string& token, const std::string& key, const std::string& host) const;
};

}  // namespace qbrevand_client
