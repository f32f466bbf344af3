/*
 * Settles an operation once and runs its continuations: those registered before run inside Finish
 * in the order they were added, later ones go through Device::Schedule.
 */
#include "engine/device/ServiceOperation.h"

#include "engine/core/Errors.h"
#include "engine/device/Device.h"

namespace engine {

void ServiceOperation::Then(std::function<void()> fn) {
  if (done_) {
    Device::Schedule(0, std::move(fn));
    return;
  }
  then_.push_back(std::move(fn));
}

void ServiceOperation::Finish(std::string error) {
  if (done_) return;
  // Set first, so a Then called from inside a continuation is scheduled instead of joining a list
  // already taken.
  done_ = true;
  error_ = std::move(error);
  if (error_.empty()) progress_ = 1;  // a failure keeps the progress it reached
  auto then = std::move(then_);
  then_.clear();
  for (auto& fn : then) Guarded("service continuation", fn);
}

bool ServiceOperation::MarkReleased() {
  if (released_) return false;
  released_ = true;
  return true;
}

}  // namespace engine
