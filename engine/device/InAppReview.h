#pragma once
// The store's in-app review flow: request a review info, then launch the flow with it. Each step
// ends after the profile's delay, with the profile's error name when one is set. A review info
// is good for one launch; launching with a used or unknown one fails with "InvalidRequest".
#include <memory>
#include <set>

#include "engine/core/EngineSystem.h"
#include "engine/device/ServiceResult.h"

namespace engine {

class InAppReview : public EngineSystem {
 public:
  struct Info {
    int id = 0;  // 0: none
  };

  int Order() const override;
  static std::shared_ptr<ServiceResult<Info>> RequestReviewFlow();
  static std::shared_ptr<ServiceOperation> LaunchReviewFlow(const Info& info);
  // Flows launched successfully so far.
  static int launches();

 private:
  static InAppReview& Instance();
  std::set<int> unused_;
  int nextId_ = 0;
  int launches_ = 0;
};

}  // namespace engine
