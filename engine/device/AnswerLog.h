#pragma once
// Logs a service's answer to a property read when it is first asked or when the answer changed,
// so that values polled every frame show in the log once per change, not once per frame.
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace engine {

class AnswerLog {
 public:
  explicit AnswerLog(std::string prefix) : prefix_(std::move(prefix)) {}
  void Report(const std::string& question, const std::string& answer) {
    auto it = last_.find(question);
    if (it != last_.end() && it->second == answer) return;
    last_[question] = answer;
    Log::Info("{} {}: {}", prefix_, question, answer);
  }

 private:
  std::string prefix_;
  std::map<std::string, std::string> last_;
};

}  // namespace engine
