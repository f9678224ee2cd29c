/*
 * Logs in to an appliance and turns the signature in its reply into the authorization text that a
 * handle carries. NewTokenSession calls getAuthHeader, which first looks in a process-wide token
 * map guarded by a mutex and otherwise posts the credentials, checks the reply and stores the new
 * token. Failures come back as text beside the result, so callers must test that text before using
 * the handle.
 */
#include <optional>

#include "qbrevand/qbrevand.h"
#include "qbrevand_client/Http.h"
#include "qbrevand_client/record.h"
#include "qbrevand_client/secrets.h"
#include "util/customlogger.h"

namespace qbrevand {

// Keyed by address alone: a login there with other credentials replaces the entry.
std::map<std::string, Token> global_token;
std::mutex global_token_mu;

namespace {

using namespace qbrevand_client;

constexpr Record kCredentials({{"username", Text}, {"password", Text, nullptr, Sensitive}}, true);
constexpr Record kPayload({BlockOf("credentials", kCredentials)}, true);
constexpr Record kAuth({{"signature", Text, nullptr, Sensitive}, {"description", Text}});
constexpr Record kRes({BlockOf("authresponse", kAuth)});

// A carriage return or line feed would end the header early, so control bytes are refused. The
// unsigned loop variable lets bytes from 0x80 up pass; as signed chars they would be negative and
// fail the first test.
bool headerSafe(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

LoginResult getAuthHeader(const std::string& address, const std::string& user, const std::string& password,
                          const std::string& uri) {
  util::logger& log = util::GetLoggerInstance();
  {
    std::lock_guard<std::mutex> lock(global_token_mu);
    auto it = global_token.find(address);
    // A changed user or password misses the cache, so new credentials are put to the appliance and
    // not answered with the old token.
    if (it != global_token.end() && !it->second.token.empty() && it->second.credentials.Username == user &&
        it->second.credentials.Password == password) {
      log.Print("Using existing token.");
      return {"QZ7 " + it->second.token, {}};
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
  Encoded body = encode(payload);
  if (!body.error.empty()) return {"QZ7 ", "the login request could not be encoded: " + body.error};

  log.Print("[INFO] host+uri - " + address + uri);
  HttpResult r = DoHttp("POST", "https://" + address + uri, body.json,
                        {{"Accept", "application/json"}, {"Content-Type", "application/json"}});
  r.error = shownText(r.error);  // it may quote a Location the appliance sent
  if (!r.reply) {
    util::StdOut("The HTTP request failed with error " + r.error + "\n");
    log.Print("[INFO] IThe HTTP request failed with error ");
    // An answer that was refused (its certificate, a reply beyond the
    // bounds) says so itself.
    return {"QZ7 ", r.answered ? r.error : "no reply from the appliance: " + r.error};
  }
  if (!r.error.empty())  // a redirect that was not followed
    return {"QZ7 ", "the login got status " + r.reply->statusText + ": " + r.error};
  // Decoding precedes the status check: a 502 whose body does not decode is reported as
  // unreadable, with the 502 in the text.
  Decoded d = decode(r.reply->body, kRes);
  if (!d.ok) {
    util::StdOut("Unmarshal error " + d.error + "\n");
    log.Print("[INFO] Unmarshal error ");
    return {"QZ7 ", "the login reply could not be read (status " + r.reply->statusText + "): " + d.error};
  }
  const Rec::Slot* auth = d.rec.slot("authresponse");
  // A missing or empty block gives an empty signature, which is reported only after the status so
  // that a refusal keeps its own message.
  std::string signature = auth && !auth->items.empty() ? auth->items[0].text("signature") : std::string();
  rememberLogin(signature, password);
  if (r.reply->status < 200 || r.reply->status > 299)
    return {"QZ7 ", "the appliance refused the login with status " + r.reply->statusText};
  if (signature.empty()) return {"QZ7 ", "the login reply holds no signature"};
  if (!headerSafe(signature)) return {"QZ7 ", "the login reply holds a signature that cannot stand in a header"};
  {
    // The lock was free during the request, so two callers may both log in; the later one to
    // finish sets the entry.
    std::lock_guard<std::mutex> lock(global_token_mu);
    global_token[address] = Token{signature, Credentials{user, password}};
  }
  return {"QZ7 " + signature, {}};
}

std::pair<qBrevand, std::string> NewTokenSession(const std::string& address, const std::string& user,
                                                 const std::string& password) {
  util::StdLog("[INFO] TOKEN");
  LoginResult login = getAuthHeader(address, user, password, "/zelto/v3/auth");
  qBrevand h;
  h.Host = address;
  h.Token = login.authorization;
  if (!login.failure.empty()) return {h, "login to the appliance at " + address + " failed: " + login.failure};
  return {h, {}};
}

}  // namespace qbrevand
