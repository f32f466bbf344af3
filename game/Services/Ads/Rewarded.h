#pragma once
// The rewarded format: one object for every rewarded placement. A request with an ad ready shows
// it at once; otherwise the rewarded loading panel opens (time scale 0), a load starts, and the ad
// is shown if it arrives while the panel is still open. After 10 s of real time without an ad
// the retry panel is offered instead. The reward is the ad manager's stored callback, run once
// per reward the ad service reports.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Services/Ads/SdkSubscriptions.h"

namespace game {

class AdLoadingPanel;
class RewardedRetryPanel;

class Rewarded : public engine::Script {
 public:
  static constexpr float kTimeoutSeconds = 10;

  std::string adUnitId;
  engine::Ref<game::AdLoadingPanel> AdLoadingPanel;
  engine::Ref<RewardedRetryPanel> rewardedRetryPanel;
  engine::Coroutine delayRoutine;  // the running time-out

  // Registered when made rather than on the first frame: an answer can come in the very next
  // frame, before the first frame of an object made during a frame.
  void Awake() override { InitializeRewardedAds(); }
  void OnDestroy() override { events_.Clear(); }

  void InitializeRewardedAds();
  bool IsReady(const std::string& unit) const;
  void LoadAd();
  void LoadOrShowAd();
  void ShowAd();
  void CheckIfWeCanShow();

  static void Bind(engine::ClassBinder<Rewarded>& b);

 private:
  engine::Routine TimeOut();
  bool PanelOpen() const;
  SdkSubscriptions events_;
};

}  // namespace game
