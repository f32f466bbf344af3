/*
 * Tries a fixed list of sites one after another and stops at the first success, so later sites
 * cost time only when earlier ones fail. With a time-out of 5 seconds, three silent sites take
 * about 15.
 */
#include "game/Services/InternetCheck/InternetProbe.h"

#include "engine/core/Log.h"
#include "engine/device/Network.h"

namespace game::InternetProbe {

const std::vector<std::string>& Sites() {
  static const std::vector<std::string> sites = {"https://example.com", "https://example.org",
                                                 "https://example.net"};
  return sites;
}

engine::Routine PingSites(int timeoutSeconds, std::string& answered) {
  answered.clear();
  for (const std::string& site : Sites()) {
    auto request = engine::Network::Get(site, timeoutSeconds);
    // The raw pointer stays valid because request lives in the routine's frame during the wait.
    co_await engine::WaitUntil([r = request.get()] { return r->isDone(); });
    if (request->result() == engine::HttpResult::Success) {
      answered = site;
      co_return;
    }
    engine::Log::Warning("Ping failed to {0}: {1}", site, engine::HttpRequest::NameOf(request->result()));
  }
}

}  // namespace game::InternetProbe
