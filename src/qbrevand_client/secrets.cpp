#include "qbrevand_client/secrets.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "qbrevand_client/record.h"
#include "util/utf8.h"

namespace qbrevand_client {

namespace {

std::mutex& processMu() {
  static std::mutex mu;
  return mu;
}
std::map<std::string, std::string, std::less<>>& passwords() {
  static std::map<std::string, std::string, std::less<>> m;
  return m;
}
thread_local const RequestSecrets* current = nullptr;

}  // namespace

void rememberLogin(std::string_view signature, std::string_view password) {
  if (signature.empty()) return;
  std::lock_guard<std::mutex> lock(processMu());
  passwords()[std::string(signature)] = std::string(password);
}

std::string loginPassword(std::string_view signature) {
  std::lock_guard<std::mutex> lock(processMu());
  auto it = passwords().find(signature);
  return it == passwords().end() ? std::string() : it->second;
}

RequestSecrets::RequestSecrets(std::vector<std::string> values) : values_(std::move(values)), outer_(current) {
  std::erase_if(values_, [](const std::string& v) { return v.empty(); });
  current = this;
}
RequestSecrets::~RequestSecrets() { current = outer_; }

SecretsInForce::SecretsInForce() {
  for (const RequestSecrets* s = current; s; s = s->outer_)
    for (const std::string& v : s->values_) all_.push_back(v);
  std::sort(all_.begin(), all_.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

bool SecretsInForce::heldIn(std::string_view text) const {
  for (const std::string& secret : all_)
    if (text.find(secret) != std::string_view::npos) return true;
  return false;
}

std::string SecretsInForce::masked(std::string_view text) const {
  std::string out(text);
  for (const std::string& secret : all_) {
    if (out.find(secret) == std::string::npos) continue;
    std::string next;
    size_t from = 0;
    for (size_t at; (at = out.find(secret, from)) != std::string::npos; from = at + secret.size()) {
      next.append(out, from, at - from);
      next += kMask;
    }
    next.append(out, from);
    out = std::move(next);
  }
  return out;
}

std::string shownText(std::string_view text) { return util::printable(SecretsInForce().masked(text)); }

}  // namespace qbrevand_client
