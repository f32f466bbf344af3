#pragma once
// TutorialManager: the guided first level, a state machine over TutorialState. Steps are started
// by triggers in the level or by the component that saw the previous step done
// (OnTutorialStart, a routine run on the caller) and ended by the taught action
// (OnCompleteTutorial). A step's start shows its record (dialogue, hand, text), locks the
// player's movement while it is read and narrows the buttons; its end gives movement back, writes
// the step to the saved record and names the next step, whose ghost hint a 7 s wait may show.
//
// The whole tutorial runs only while the saved IsTutorialComplete is set (it reads "still to be
// played"): step ends and analytics do nothing otherwise, and the manager's start clears every
// step flag of a replay. A record name missing from Tutorials is a warning and does nothing.
#include <string>
#include <vector>

#include "engine/character/CharacterController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Tutorial/GhostLevelButtonProperties.h"
#include "game/Gameplay/Tutorial/Tutorial.h"
#include "game/Gameplay/Tutorial/TutorialEnums.h"

namespace game {

class vPushActionController;

class TutorialManager : public engine::Script {
 public:
  bool IsJoystick = true;
  bool IsCameraMovement = true;
  bool IsFemaleJump = true;
  bool IsBoySpecialJump = true;
  bool IsIntractionSign = true;
  bool IsActionEnter = true;
  bool IsActionExit = true;
  bool IsControlSwitch = true;
  bool IsTunnel = true;
  bool IsTunnelJump = true;
  bool IsMaleOnCage = true;
  bool IsMalePully = true;
  bool IsLevelCompletor = true;
  bool IsControlSwitchToFemale = true;
  bool IsCageMovement = false;
  TutorialState nextTutorial = TutorialState::none;
  std::vector<Tutorial> Tutorials;
  engine::Ref<engine::RectTransform> DescriptionDialogue;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::GameObject> Hand;
  engine::Ref<engine::GameObject> Joystick;
  engine::Ref<engine::GameObject> TextCompletionCheck;
  engine::Ref<engine::Button> PushObjectButton;
  engine::Ref<engine::GameObject> ClimbHereText;
  engine::Ref<engine::GameObject> BlackPanel;
  engine::Ref<engine::GameObject> SuperJumpPanel;
  engine::Ref<engine::GameObject> FreezAbilityPanal;
  engine::Ref<engine::GameObject> SmashAbilityPanal;
  engine::Ref<engine::GameObject> SpecialJumpCamera;
  engine::Ref<engine::Transform> AnimationPoint;
  engine::Ref<engine::GameObject> SpecialJumpPortal;
  engine::Ref<engine::GameObject> SpecialJumpButton;
  engine::Ref<engine::GameObject> FreezeEffectButton;
  engine::Ref<engine::GameObject> SmashEffectButton;
  engine::Ref<engine::GameObject> BirdFollowCamera;
  engine::Ref<engine::GameObject> HintSystemTrigger;
  GhostLevelButtonProperties GhostLevelButtonPropertiesGroup_1;
  GhostLevelButtonProperties GhostLevelButtonPropertiesGroup_2;
  float NextTutorialTime = 7.f;
  bool isNextTutorialStart = false;
  engine::Coroutine nextTutorialCoroutine;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<vPushActionController> cagePushcontroller;
  int tutorialCount = 0;

  // The saved record says the tutorial is still to be played.
  static bool IsPending();
  // The gameplay screen's tutorial, or none outside a gameplay scene.
  static TutorialManager* Current();

  void Start() override;
  void Update() override;

  engine::Routine OnTutorialStart(TutorialState state, bool isTutorialShow);
  void OnCompleteTutorial(TutorialState state);
  void CommonCodeOnTutorialComplete(engine::GameObject* player);
  void FirstLevelTutorialComplete();
  void CheckGroup(engine::GameObject* player, GhostLevelButtonsGroup group, bool isTriggerEnter);
  void GroupOff();
  void OnActionEnterTutorial();
  void OnActionExitTutorial();

  // Bound in the scene.
  void OnCloseSuperJumpPanel();
  void OnCloseFreezAbilityPanel();
  void OnCloseSmashAbilityPanel();
  void CompleteTextInstantly();
  void AddFunctionOnAction();
  void OnTunnelClimbingTutorialComplete();
  void OnTunnelJumpComplete();

  void SetValues(const std::string& name);
  void CheckButtonsIntractable(const std::string& name);
  int GetIndexByName(const std::string& name) const;
  Tutorial* GetTutorial(TutorialState state);
  void AdjustPosition(engine::RectTransform* target, engine::RectTransform* source);
  void MatchAnchorsAndPivots(engine::RectTransform* target, engine::RectTransform* source);
  void CommonCodeInStartTutorial(engine::GameObject* player);
  void SaveTutorialState(int value);
  int LoadTutorialState() const;
  void NextTutorialStart();
  engine::Routine CheckNextTutorialStart(float timeOut);
  void StopNextTutorialCoroutine();
  void ControlChangeButtonEnable();
  void ActiveControlSwitchTutorial();
  void OnCompleteIntactionTutorial();
  void OnCompleteTunnelClimbTutorial();
  engine::Routine OnShowsPlayerPowerUp(engine::GameObject* player, Ability ability);
  engine::Routine OnShowFemalePowerUp(engine::GameObject* player);
  engine::Routine OnSetSuperJumpValues();
  engine::Routine OnSetFreezValues();
  engine::Routine OnSetSmashValues();
  void SetGhostsActive(GhostLevelButtonProperties& group, bool female, bool male);
  GhostLevelButtonProperties& GetGroupProperties(GhostLevelButtonsGroup group);
  static void CheckTutorialsCollider(TutorialState state, engine::GameObject* trigger);

  static void Bind(engine::ClassBinder<TutorialManager>& b);

 private:
  engine::Routine Showcase(engine::Ref<engine::GameObject> player, Ability ability, bool turnToPoint);
  void OpenFor(engine::GameObject* player);
  void OnPushReleased();
  engine::Routine CloseAbilityPanel(engine::Ref<engine::GameObject> panel, Ability ability);
  int releaseListener_ = -1;
  engine::Ref<vPushActionController> releaseSource_;
};

}  // namespace game
