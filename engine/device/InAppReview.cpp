/*
 * Plays the two review steps as delayed operations: each call returns at once with an operation
 * that a scheduled callback finishes later. The steps are tied together by unused_, which holds
 * the ids handed out and not yet launched.
 */
#include "engine/device/InAppReview.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

int InAppReview::Order() const { return Device::kOrder; }

InAppReview& InAppReview::Instance() {
  // Device is fetched first, since both steps read its profile and schedule through it.
  Engine::Current().System<Device>();
  return Engine::Current().System<InAppReview>();
}

std::shared_ptr<ServiceResult<InAppReview::Info>> InAppReview::RequestReviewFlow() {
  Instance();
  auto op = std::make_shared<ServiceResult<Info>>("review flow request");
  const auto& r = Device::profile().review;
  Log::Info("[InAppReview] Request a review flow");
  // Copied now, so a profile change during the delay does not alter this request.
  std::string error = r.requestError;
  Device::Schedule(r.requestDelay, [op, error] {
    if (!error.empty()) {
      Log::Info("[InAppReview] Request -> error {}", error);
      op->Finish(error);
      return;
    }
    InAppReview& self = Instance();
    // Counting up before use makes the first id 1, which keeps 0 free for "none".
    Info info{++self.nextId_};
    self.unused_.insert(info.id);
    Log::Info("[InAppReview] Request -> review info #{}", info.id);
    op->SetResult(info);
    op->Finish();
  });
  return op;
}

std::shared_ptr<ServiceOperation> InAppReview::LaunchReviewFlow(const Info& info) {
  Instance();
  auto op = std::make_shared<ServiceOperation>("review flow launch");
  const auto& r = Device::profile().review;
  Log::Info("[InAppReview] Launch the review flow with info #{}", info.id);
  std::string error = r.launchError;
  int id = info.id;
  Device::Schedule(r.launchDelay, [op, error, id] {
    InAppReview& self = Instance();
    // The erase both checks and uses up the id, and does so when the delay ends. Launching info 1
    // twice gives the profile's outcome first and "InvalidRequest" second. A launch that fails
    // with the profile's error has used up its info as well.
    std::string why = self.unused_.erase(id) ? error : std::string("InvalidRequest");
    if (!why.empty()) {
      Log::Info("[InAppReview] Launch -> error {}", why);
      op->Finish(why);
      return;
    }
    ++self.launches_;
    Log::Info("[InAppReview] Launch -> done");
    op->Finish();
  });
  return op;
}

int InAppReview::launches() { return Instance().launches_; }

}  // namespace engine
