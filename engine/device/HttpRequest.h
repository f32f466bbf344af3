#pragma once
// One HTTP GET to the simulated network, answered from the device profile. Made by Network::Get;
// the game waits on isDone() and then reads the result.
#include <string>

namespace engine {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class HttpRequest {
 public:
  HttpRequest(std::string url, int timeoutSeconds) : url_(std::move(url)), timeout_(timeoutSeconds) {}

  const std::string& url() const { return url_; }
  int timeoutSeconds() const { return timeout_; }
  bool isDone() const { return result_ != HttpResult::InProgress; }
  HttpResult result() const { return result_; }
  long responseCode() const { return code_; }
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }  // empty on success

  static std::string NameOf(HttpResult r);

  // For the network.
  void Complete(HttpResult result, long code, std::string text, std::string error);

 private:
  std::string url_;
  int timeout_;
  HttpResult result_ = HttpResult::InProgress;
  long code_ = 0;
  std::string text_;
  std::string error_;
};

}  // namespace engine
