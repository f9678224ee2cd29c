/*
 * Logs in to an appliance over HTTPS and hands back the Authorization value that later requests
 * carry. NewTokenSession asks getAuthHeader, which first looks in a process-wide token cache and
 * otherwise posts the credentials, reads the signature out of the reply and stores it for next
 * time. The cache is shared by all callers and is touched only under its mutex. The mutex is not
 * held during the HTTP exchange.
 */
#include <map>
#include <mutex>
#include <optional>

#include "qbrevand/qbrevand.h"
#include "qbrevand_client/do_http.h"
#include "qbrevand_client/raw_reply.h"
#include "qbrevand_client/record.h"
#include "qbrevand_client/secrets.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The session-token cache: one entry per appliance address.
std::mutex& cacheMu() {
  static std::mutex mu;
  return mu;
}
// Hold cacheMu() for as long as the returned reference or an iterator into it is in use.
std::map<std::string, Token>& cache() {
  static std::map<std::string, Token> entries;
  return entries;
}

// The trailing true is sendAll: an empty user name or password still goes into the request instead
// of being dropped.
constexpr Record kCredentials({{"username", Text}, {"password", Text, Sensitive}}, true);
constexpr Record kPayload({BlockOf("credentials", kCredentials)}, true);
constexpr Record kAuth({{"signature", Text, Sensitive}, {"description", Text}});
constexpr Record kRes({BlockOf("authresponse", kAuth)});

constexpr const char* kWhereCredentials =
    "the user name and password come from the provider block (username, password) or, where it leaves them "
    "out, from QBREVAND_USER and QBREVAND_PASSWORD";

constexpr const char* kCheckAddress =
    "check the address and port of the appliance (the setting address or QBREVAND_HOST)";

// The bytes are read as unsigned so that those from 0x80 up pass; as signed values they would be
// negative and fall below 0x20. CR and LF are refused because they would end the header line
// early. An empty string passes, so the caller tests for that separately.
bool headerSafe(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

void clearTokenCache() {
  std::lock_guard<std::mutex> lock(cacheMu());
  cache().clear();
}

size_t tokenCacheSize() {
  std::lock_guard<std::mutex> lock(cacheMu());
  return cache().size();
}

// Returns "QZ7 " plus the token. A cached token counts only if user and password both match, so
// changed credentials log in afresh and overwrite the address's entry. Two callers that miss at
// once each log in, and the later store stays.
util::Result<std::string> getAuthHeader(const std::string& address, const std::string& user,
                                        const std::string& password, const std::string& uri) {
  using util::Status;
  util::logger& log = util::GetLoggerInstance();
  {
    std::lock_guard<std::mutex> lock(cacheMu());
    auto it = cache().find(address);
    if (it != cache().end() && !it->second.token.empty() && it->second.credentials.Username == user &&
        it->second.credentials.Password == password) {
      log.Print("Using existing token.");
      return "QZ7 " + it->second.token;
    }
  }
  // The appliance may quote the password back, in this reply or a later
  // one: every text taken from a reply masks it.
  RequestSecrets secrets({password});
  Rec creds(kCredentials);
  creds.slot("username")->s = user;
  creds.slot("password")->s = password;
  Rec payload(kPayload);
  payload.slot("credentials")->items.push_back(std::move(creds));
  util::Result<std::string> body = encode(payload);
  if (!body) return body.status().context("the login request could not be encoded");

  log.Print("[INFO] host+uri - " + address + uri);
  HttpResult r = DoHttp("POST", "https://" + address + uri, *body,
                        {{"Accept", "application/json"}, {"Content-Type", "application/json"}});
  if (!r.reply()) {
    const std::string error = shownText(r.error().message());  // it may quote a Location the appliance sent
    util::StdOut("The HTTP request failed with error " + error + "\n");
    log.Print("[INFO] IThe HTTP request failed with error ");
    // The transport's error says how far the request got: never left
    // ("nothing was sent"), no complete reply, or a reply that was refused.
    return Status::Error(error);
  }
  const Reply& reply = *r.reply();
  if (!r.redirectRefused().ok())  // a redirect that was not followed
    return Status::Error("the login got status " + reply.statusText + ": " + shownText(r.redirectRefused().message()));
  util::Result<Rec> d = decode(reply.body, kRes);
  if (!d) {
    util::StdOut("Unmarshal error " + d.status().message() + "\n");
    log.Print("[INFO] Unmarshal error ");
  }
  // The signature is taken out before the status is judged, because a refusal may carry one too
  // and its text must then be masked. An undecoded reply or an empty block gives an empty
  // signature.
  const Rec::Slot* auth = d ? d->slot("authresponse") : nullptr;
  std::string signature = auth && !auth->items.empty() ? auth->items[0].text("signature") : std::string();
  // The status is judged before the decoding error: a 404 with an HTML body fails to decode, yet
  // is reported as a wrong address and not as an unreadable reply.
  if (const int status = reply.status; status < 200 || status > 299) {
    RequestSecrets alsoSignature({signature});  // a refusal that hands one out anyway
    std::string said = replyMessage(reply.body, kRes);
    said = said.empty() ? "" : ": " + said;
    // Only a refusal of the credentials points at them; anything else
    // would send the user to a password that may be right.
    if (status == 401 || status == 403)
      return Status::Error("the appliance refused the login of the user \"" + shownText(user) + "\" with status " +
                           reply.statusText + said + "; " + kWhereCredentials);
    if (status == 404)
      return Status::Error("the address answers HTTPS but offers no login at " + uri + " (status " + reply.statusText +
                           "), so it may be another service; " + kCheckAddress);
    return Status::Error("the appliance answered the login with status " + reply.statusText + said);
  }
  if (!d) return d.status().context("the login reply could not be read (status " + reply.statusText + ")");
  rememberLogin(signature, password);
  if (signature.empty()) return Status::Error("the login reply holds no signature");
  if (!headerSafe(signature)) return Status::Error("the login reply holds a signature that cannot stand in a header");
  {
    std::lock_guard<std::mutex> lock(cacheMu());
    // Reached only with a usable signature, so a failed login leaves the cache as it was.
    cache()[address] = Token{signature, Credentials{user, password}};
  }
  return "QZ7 " + signature;
}

// The session's Token holds the whole header value, "QZ7 " prefix included, so it must not be
// prefixed again.
util::Result<qBrevand> NewTokenSession(const std::string& address, const std::string& user,
                                       const std::string& password) {
  util::StdLog("[INFO] TOKEN");
  util::Result<std::string> authorization = getAuthHeader(address, user, password, "/zelto/v3/auth");
  if (!authorization) return authorization.status().context("login to the appliance at " + address + " failed");
  return qBrevand{.Host = address, .Token = std::move(authorization).value()};
}

}  // namespace qbrevand
