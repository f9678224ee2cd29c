// Texts that come from the appliance, made fit to show: a reply may quote
// back a secret it was sent (the login password, the session signature, a
// sensitive value of the request), and may hold control characters that
// would rewrite a terminal or a log line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qbrevand_client {

// The password that a session signature was obtained with, so that the
// calls made with the signature mask it too.
void rememberLogin(std::string_view signature, std::string_view password);
// The password of a signature, or "" when none is known.
std::string loginPassword(std::string_view signature);

// A value as it was sent and in each form a JSON writer may give it inside a
// string: a reply that quotes the request back re-serialised shows one of
// these, never necessarily the bytes that were sent.
std::vector<std::string> writtenForms(std::string_view value);

// The secret values of the request being sent (its sensitive members, the
// user information of its URLs, its signature and login password), in force
// on this thread while the scope lives.
class RequestSecrets {
 public:
  explicit RequestSecrets(std::vector<std::string> values);
  ~RequestSecrets();
  RequestSecrets(const RequestSecrets&) = delete;
  RequestSecrets& operator=(const RequestSecrets&) = delete;

 private:
  std::vector<std::string> values_;
  const RequestSecrets* outer_;
  friend class SecretsInForce;
};

// The secrets in force when it is made, longest first (a secret that holds
// another is masked whole); taken once for a pass over many texts.
class SecretsInForce {
 public:
  SecretsInForce();
  bool heldIn(std::string_view text) const;
  // The text with every occurrence of a secret replaced by the mask.
  std::string masked(std::string_view text) const;

 private:
  std::vector<std::string> all_;
};

// A text from the appliance as it may be shown: secrets masked, control
// characters (C0, DEL, C1) and bytes outside well-formed UTF-8 written as "\xNN".
std::string shownText(std::string_view text);

}  // namespace qbrevand_client
