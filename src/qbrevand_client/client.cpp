#include "qbrevand_client/client.h"

#include <cctype>

#include "qbrevand_client/do_http.h"
#include "qbrevand_client/json_bounds.h"
#include "qbrevand_client/raw_reply.h"
#include "qbrevand_client/secrets.h"
#include "util/customlogger.h"

namespace qbrevand_client {
std::string collectionUrl(std::string_view host, std::string_view path) {
  return "https://" + std::string(host) + "/zelto/v3/" + std::string(path);
}

std::string escapeSegment(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : key) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

util::Status checkKeyPart(const std::string& key) {
  if (key.empty()) return util::Status::Invalid("it is empty");
  if (key == "." || key == "..") return util::Status::Invalid("\"" + key + "\" cannot name an item");
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return util::Status::Invalid("it holds a control character");
  return {};
}

std::vector<std::string> splitKey(const std::string& id, std::string_view separator) {
  if (separator.empty()) return {id};
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = id.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(id.substr(from, at - from));
  parts.push_back(id.substr(from));
  return parts;
}

Result call(const Call& c) {
  util::logger& log = util::GetLoggerInstance();
  const bool echo = c.style == Style::Echoing;
  const bool hasBody = c.method == "POST" || c.method == "PUT";
  Headers headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}, {"Authorization", c.token}};
  Result res;
  res.url = c.url;
  // What the appliance says back may quote what it was sent: the session
  // signature, the password it was obtained with and the request's secrets
  // are masked in every text of the reply.
  std::vector<std::string> secrets = c.body ? secretValues(*c.body) : std::vector<std::string>{};
  std::string signature = c.token.substr(c.token.find(' ') + 1);  // after "QZ7 ", or the whole value
  if (!signature.empty()) {
    secrets.push_back(c.token);
    secrets.push_back(signature);
    secrets.push_back(loginPassword(signature));
  }
  RequestSecrets scope(std::move(secrets));

  if (!echo) log.Print("[INFO] Inside " + c.op);
  for (const std::string& line : c.before) log.Print(line);
  std::optional<std::string> body;
  if (hasBody) {
    util::Result<std::string> e = c.body ? encode(*c.body) : util::Result<std::string>(std::string());
    log.Print(c.payload + (c.body && e.ok() ? encode(*c.body, true).value() : ""));
    if (!e.ok()) {
      log.Print(util::items({echo ? "[INFO] Marshalling failed with error \n" : "[INFO] Marshalling failed with error ",
                             e.status().message()}));
      res.error = e.status();
      return res;  // nothing half-encoded ever leaves the process
    }
    body = std::move(e).value();
  }
  for (const std::string& line : c.after) log.Print(line);

  HttpResult h = DoHttp(c.method, c.url, body, headers);
  if (!h.reply()) {
    res.delivery = h.delivery();
    const std::string error = shownText(h.error().message());  // it may quote a Location the appliance sent
    res.error = util::Status::Error(error, h.error().kind());
    if (echo) {
      util::StdOut("The HTTP request failed with error " + error + "\n");
      log.Print(util::items({"The HTTP request failed with error \n", error}));
    } else {
      log.Print(util::items({"The HTTP request failed with error ", error}));
    }
    return res;
  }
  res.delivery = Delivery::Replied;
  res.status = h.reply()->status;
  res.statusText = h.reply()->statusText;  // shown as DoHttp made it fit to show
  // The body is read for what this call shows of it: its message only where
  // a refusal may show it, the body itself only where it is logged.
  const std::string& raw = h.reply()->body;
  const util::Status verdict = costlyToken(raw);
  const unsigned message = res.ok() ? 0 : ShowMessage;
  auto said = [&](std::string m) {
    if (!h.redirectRefused().ok()) {  // a redirect that was not followed, and why (it may quote the Location)
      std::string why = shownText(h.redirectRefused().message());
      m = m.empty() ? why : m + " (" + why + ")";
    }
    res.message = std::move(m);
  };
  if (!c.rawReply.empty()) {
    ShownReply shown = showReply(raw, *c.envelope, verdict, ShowBody | message);
    said(std::move(shown.message));
    log.Print(util::items({c.rawReply, shown.body}));
    return res;
  }
  util::Result<Rec> d = decode(raw, *c.envelope, verdict);
  const bool showsBody = d.ok() && ((echo && hasBody) || !c.rawTitle.empty());
  ShownReply shown =
      showsBody || message ? showReply(raw, *c.envelope, verdict, (showsBody ? ShowBody : 0) | message) : ShownReply{};
  said(std::move(shown.message));
  if (!d.ok()) {
    const std::string& why = d.status().message();
    if (echo)
      util::StdOut("Unmarshal error " + why + "\n");
    else
      log.Print(util::items({"Unmarshal error ", why}));
    if (!c.undecodedLine.empty()) log.Print(c.undecodedLine + why);
    return res;
  }
  std::string text = shownText(textForm(*d));
  if (echo && hasBody) {
    util::StdOut("response Body: " + shown.body + "\n");
    log.Print(util::items({"response Body:", shown.body}));
  } else {
    if (echo) util::StdOut(text);
    if (!c.rawTitle.empty()) {
      log.Print(c.rawTitle);
      log.Print(shown.body);
    }
    log.Print(util::items({"[INFO] GET REQ RES..........................", text}));
  }
  res.envelope = std::move(d).value();
  return res;
}

}  // namespace qbrevand_client
