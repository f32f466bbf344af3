/*
 * Answers the game's network questions from the device profile, without a real connection. Get
 * settles from the profile how a request will end and gives Device::Schedule a callback that holds
 * the request; when it runs, Finish completes the request and logs the result with the elapsed
 * time. OpenURL only appends to a list that openedUrls exposes.
 */
#include "engine/device/Network.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

namespace {
void Finish(const std::shared_ptr<HttpRequest>& r, double asked, HttpResult result, long code, std::string text,
            std::string error) {
  r->Complete(result, code, std::move(text), error);
  if (result == HttpResult::Success)
    Log::Info("[Http] GET {} -> {} {} after {:.2f} s", r->url(), HttpRequest::NameOf(result), code,
              Device::Now() - asked);
  else
    Log::Info("[Http] GET {} -> {} ({}) after {:.2f} s", r->url(), HttpRequest::NameOf(result), error,
              Device::Now() - asked);
}
}  // namespace

int Network::Order() const { return Device::kOrder; }

Network& Network::Instance() {
  Engine::Current().System<Device>();
  return Engine::Current().System<Network>();
}

NetworkReachability Network::reachability() {
  NetworkReachability r = Device::profile().network.reachability;
  Instance().answers_.Report("Reachability", NameOf(r));
  return r;
}

std::shared_ptr<HttpRequest> Network::Get(const std::string& url, int timeoutSeconds) {
  Instance();
  auto req = std::make_shared<HttpRequest>(url, timeoutSeconds);
  const double asked = Device::Now();
  const DeviceProfile& p = Device::profile();
  if (timeoutSeconds > 0) Log::Info("[Http] GET {} (time-out {} s)", url, timeoutSeconds);
  else Log::Info("[Http] GET {}", url);

  if (p.network.reachability == NetworkReachability::NotReachable) {
    Device::Schedule(0, [req, asked] {
      Finish(req, asked, HttpResult::ConnectionError, 0, "", "Cannot resolve destination host");
    });
    return req;
  }
  // Copied here and captured by value below, so a later profile change does not alter the status
  // or body of a request already made. Reachability alone is read again when the answer falls due.
  const DeviceProfile::HttpAnswer answer = p.AnswerFor(url);
  // A delay equal to the time-out counts as timed out: with a limit of 10 s, a delay of 10 fails
  // after 10 s and a delay of 9 is answered.
  const bool timesOut = timeoutSeconds > 0 && (answer.noAnswer || answer.delay >= timeoutSeconds);
  if (timesOut) {
    Device::Schedule(timeoutSeconds, [req, asked] {
      Finish(req, asked, HttpResult::ConnectionError, 0, "", "Request timeout");
    });
    return req;
  }
  if (answer.noAnswer) return req;  // no time-out: it never ends
  Device::Schedule(answer.delay, [req, asked, answer] {
    if (Device::profile().network.reachability == NetworkReachability::NotReachable) {
      Finish(req, asked, HttpResult::ConnectionError, 0, "", "Cannot connect to destination host");
      return;
    }
    if (answer.status < 400) Finish(req, asked, HttpResult::Success, answer.status, answer.body, "");
    else
      Finish(req, asked, HttpResult::ProtocolError, answer.status, answer.body,
             "HTTP/1.1 " + std::to_string(answer.status));
  });
  return req;
}

std::string Network::EscapeURL(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned so that the shift gives an index from 0 to 15 for values above 127
  // too. 0xE9 becomes %E9, and a two-byte UTF-8 character becomes two escapes.
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '*';
    if (plain) out += static_cast<char>(c);
    else if (c == ' ') out += '+';
    else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void Network::OpenURL(const std::string& url) {
  Network& n = Instance();
  // Searching backwards from position 0 can match only at the very start, and the comparison is
  // case-sensitive.
  bool mail = url.rfind("mailto:", 0) == 0;
  n.opened_.push_back({url, mail, Device::Now()});
  Log::Info("[Network] Open {} (recorded, not opened): {}", mail ? "mail link" : "URL", url);
}

const std::vector<Network::OpenedUrl>& Network::openedUrls() { return Instance().opened_; }

}  // namespace engine
