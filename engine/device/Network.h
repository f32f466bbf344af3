#pragma once
// The network as the game sees it: reachability, HTTP GET with a time-out (answered per address
// from the device profile), URL escaping, and opening a URL or a mail link, which is recorded and
// logged, never handed to the system.
//
// A request is answered after the profile's delay for its address: a status below 400 succeeds,
// others are protocol errors. No network at the moment of asking or of answering, or a server
// that does not answer, gives a connection error (a time-out after timeoutSeconds; with no
// time-out such a request never ends).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/AnswerLog.h"
#include "engine/device/HttpRequest.h"
#include "engine/device/NetworkReachability.h"

namespace engine {

class Network : public EngineSystem {
 public:
  struct OpenedUrl {
    std::string url;
    bool mail;
    double time;
  };

  int Order() const override;

  static NetworkReachability reachability();
  // timeoutSeconds <= 0: no time-out.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutSeconds = 0);
  // Escapes a text for a URL query value: letters, digits and "-_.*" stay, a space becomes "+",
  // every other byte becomes %XX.
  static std::string EscapeURL(std::string_view text);
  static void OpenURL(const std::string& url);
  static const std::vector<OpenedUrl>& openedUrls();

 private:
  static Network& Instance();
  std::vector<OpenedUrl> opened_;
  AnswerLog answers_{"[Network]"};
};

}  // namespace engine
