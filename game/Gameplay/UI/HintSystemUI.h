#pragma once
// The hint book: the level's riddle on the left page, the running task's hint on the right,
// locked behind the level's cover picture until a rewarded ad unlocks it (free during the
// first-level tutorial). Opening it pauses the game only when the task's hint exists and the
// book is not shown by the level's hint trigger (story mode, which also keeps the close button
// from returning to play). An unlock lights the hint's ghost marker and shows it through its
// camera for 3 s of scaled time, on the hub so that closing the book does not cut it short.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/LevelHandler/HintProperties.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class HintSystemUI : public UIBaseState {
 public:
  static constexpr float kGhostCameraSeconds = 3.f;

  engine::Ref<engine::Image> QuestionsMarkImage;
  engine::Ref<engine::GameObject> HinitData;
  engine::Ref<engine::GameObject> HinitDataFullScreen;
  engine::Ref<engine::Image> hintImage;
  engine::Ref<engine::Image> hintImageFullScreen;
  engine::Ref<engine::Text> hinitDescription;
  engine::Ref<engine::Text> hinitDescriptionFullScreen;
  engine::Ref<engine::Button> hinitLeftBtn;
  engine::Ref<engine::Button> hinitLeftBtnFullScreen;
  engine::Ref<engine::Button> hinitRightBtn;
  engine::Ref<engine::Button> hinitRightBtnFullScreen;
  int currenHinitIndex = 0;
  std::vector<HintProperties> hints;
  engine::Ref<engine::Text> RiddleText;
  engine::Ref<engine::Image> RiddleImage;
  engine::Ref<engine::UiAnimation> LeftPage;
  engine::Ref<engine::UiAnimation> RightPage;
  engine::Ref<engine::GameObject> WatchAdBtn;
  engine::Ref<engine::GameObject> BuyAdBtn;

  void OnEnable() override;
  void OnDisable() override;

  void SetHintUI();
  void OnSetHint(int currentHinitIndex, const std::vector<HintProperties>& hints);
  void ShowRewardedAd();
  void OnBuyReward();
  void OnClickFullScreeHintButton();
  void OnClickFullHintCloseButton();
  void OnCloseHintBook();
  engine::Routine DisableGhostCameraCoroutine(HintProperties hint);

  static void Bind(engine::ClassBinder<HintSystemUI>& b);
};

}  // namespace game
