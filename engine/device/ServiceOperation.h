#pragma once
// An asynchronous request to a device service (a fetch, a download, a state request...). Game
// routines wait on isDone(), or register a continuation with Then; either way the result is
// read on the main thread. A handle that must be given back is released once (Release on its
// service); releasing twice is reported by the service.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ServiceOperation {
 public:
  explicit ServiceOperation(std::string what) : what_(std::move(what)) {}
  virtual ~ServiceOperation() = default;
  ServiceOperation(const ServiceOperation&) = delete;
  ServiceOperation& operator=(const ServiceOperation&) = delete;

  bool isDone() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  const std::string& error() const { return error_; }  // empty on success
  float progress() const { return progress_; }
  bool IsValid() const { return !released_; }
  const std::string& what() const { return what_; }

  // Runs `fn` on the main thread when the operation is done (in the next frame when it already is).
  void Then(std::function<void()> fn);

  // For the services.
  void SetProgress(float p) { progress_ = p; }
  void Finish(std::string error = {});
  // False when it was already released.
  bool MarkReleased();

 private:
  std::string what_;
  bool done_ = false;
  bool released_ = false;
  float progress_ = 0;
  std::string error_;
  std::vector<std::function<void()>> then_;
};

}  // namespace engine
