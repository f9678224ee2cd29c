// The one stand-in for the appliance that unit tests share: it takes the
// transport's place while it lives and puts back whatever was there before,
// so a failed assertion never leaves a capture behind for later tests.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qbrevand_client/do_http.h"

namespace unit {

class FakeAppliance {
 public:
  struct Sent {
    std::string method, url;
    std::optional<std::string> body;
    qbrevand_client::Headers headers;
  };

  // A reply with the given status and body; the status text is the number
  // alone unless given.
  static qbrevand_client::HttpResult reply(int status, std::string body, std::string statusText = {}) {
    if (statusText.empty()) statusText = std::to_string(status);
    return qbrevand_client::HttpResult::replied({status, std::move(statusText), std::move(body)});
  }
  // No reply at all, the transport's error instead.
  static qbrevand_client::HttpResult noReply(std::string error = "connection refused") {
    return qbrevand_client::HttpResult::noReply(std::move(error));
  }

  FakeAppliance() : FakeAppliance(reply(200, "{}")) {}
  explicit FakeAppliance(qbrevand_client::HttpResult always) : answer(std::move(always)) {
    previous_ = qbrevand_client::setTransportForTesting([this](const std::string& method, const std::string& url,
                                                               const std::optional<std::string>& body,
                                                               const qbrevand_client::Headers& headers) {
      return take({method, url, body, headers});
    });
  }
  ~FakeAppliance() { qbrevand_client::setTransportForTesting(std::move(previous_)); }
  FakeAppliance(const FakeAppliance&) = delete;
  FakeAppliance& operator=(const FakeAppliance&) = delete;

  // The next requests get these statuses in order (0: no reply), each with
  // the body of `answer`; later ones get `answer` itself.
  void statuses(const std::vector<int>& codes) {
    script.clear();
    next_ = 0;
    for (int code : codes)
      script.push_back(code == 0 ? noReply() : reply(code, answer.reply() ? answer.reply()->body : "{}"));
  }

  // Each request as "METHOD URL"; with `after`, the URL only from past the
  // first `after` in it.
  std::vector<std::string> calls(std::string_view after = {}) const {
    std::vector<std::string> out;
    for (const Sent& s : sent) {
      size_t at = after.empty() ? std::string::npos : s.url.find(after);
      out.push_back(s.method + " " + (at == std::string::npos ? s.url : s.url.substr(at + after.size())));
    }
    return out;
  }

  std::vector<qbrevand_client::HttpResult> script;  // the answers to the next requests, in order
  qbrevand_client::HttpResult answer;               // then this one to every request
  // When set, answers every request in place of the script (it may be
  // called from several threads at once).
  std::function<qbrevand_client::HttpResult(const Sent&)> respond;
  std::vector<Sent> sent;  // every request, in order

 private:
  qbrevand_client::HttpResult take(Sent s) {
    std::function<qbrevand_client::HttpResult(const Sent&)> by;
    std::optional<qbrevand_client::HttpResult> r;
    {
      std::lock_guard<std::mutex> lock(mu_);
      sent.push_back(s);
      by = respond;
      if (!by) r = next_ < script.size() ? script[next_++] : answer;
    }
    return by ? by(s) : *r;
  }

  std::mutex mu_;
  size_t next_ = 0;
  qbrevand_client::Transport previous_;
};

// The real transport in place while it lives, whatever was installed
// before, which it puts back (as FakeAppliance does).
class RealTransport {
 public:
  RealTransport() : previous_(qbrevand_client::setTransportForTesting(nullptr)) {}
  ~RealTransport() { qbrevand_client::setTransportForTesting(std::move(previous_)); }
  RealTransport(const RealTransport&) = delete;
  RealTransport& operator=(const RealTransport&) = delete;

 private:
  qbrevand_client::Transport previous_;
};

}  // namespace unit
