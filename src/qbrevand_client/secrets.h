// Texts that come from the appliance, made fit to show: a reply may quote
// back a secret it was sent (the login password, the session signature, a
// sensitive value of the request), and may hold control characters that
// would rewrite a terminal or a log line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qbrevand_client {

// The password that a session signature was obtained with, so that the
// calls made with the signature mask it too.
void rememberLogin(std::string_view signature, std::string_view password);
// The password of a signature, or "" when none is known.
std::string loginPassword(std::string_view signature);

// What the search needs of one secret value, made once per value for the
// life of the process.
struct SecretPattern;

// The secret values of the request being sent (its sensitive members, the
// user information of its URLs, its signature and login password), in force
// on this thread while the scope lives.
class RequestSecrets {
 public:
  explicit RequestSecrets(const std::vector<std::string>& values);
  ~RequestSecrets();
  RequestSecrets(const RequestSecrets&) = delete;
  RequestSecrets& operator=(const RequestSecrets&) = delete;

 private:
  std::vector<const SecretPattern*> patterns_;
  const RequestSecrets* outer_;
  friend class SecretsInForce;
};

// The secrets in force when it is made, taken once for a pass over many
// texts. A text is searched through views of it with JSON's escapes undone
// (the text, and up to three decodings of it, for a document quoted inside
// a string inside a string), each byte of a view mapped back to the span of
// the text it came from: a secret found in any view masks that whole span.
class SecretsInForce {
 public:
  SecretsInForce();
  // Appends the text to out with each span that holds a secret replaced by
  // the mask; true when one was.
  bool mask(std::string_view text, std::string& out) const;
  std::string masked(std::string_view text) const;
  // Whether the text is a secret in force whole (a number token, say).
  bool isOne(std::string_view text) const;

 private:
  std::vector<const SecretPattern*> all_;
  size_t shortest_ = 0;
  mutable std::vector<std::pair<size_t, size_t>> spans_;  // reused from text to text
};

// A text from the appliance as it may be shown: secrets masked, control
// characters (C0, DEL, C1) and bytes outside well-formed UTF-8 written as "\xNN".
std::string shownText(std::string_view text);

}  // namespace qbrevand_client
