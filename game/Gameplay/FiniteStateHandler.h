#pragma once
// FiniteStateHandler: the gameplay hub, one per gameplay scene, reached through `instance` (the
// first hub that wakes; a later one leaves it alone). It holds what play needs (the two players,
// the gameplay screen, the level loader, the cameras, light, mixer, post-processing) and hands
// control around: cutscene and player control, the character switch, crouch, the camera states
// and the level-failure entry. It also runs the death checks and the saved interaction exits.
//
// The character switch is refused within 0.5 s of unscaled time of the last accepted switch or
// hint-book press, so the controlled character, its control panel and the camera offset always
// name the same character. A switch never ends a running interaction: coming back to a character
// still inside one shows the action button bound to its saved exit and turns its camera back on.
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffectProfile.h"
#include "engine/render/PostEffectVolume.h"
#include "game/Gameplay/LevelHandler/GameplayLevelsHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/QuestSystem/QuestManager.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Services/Review/GoogleInAppRatingManager.h"

namespace game {

class FiniteStateHandler : public engine::Script {
 public:
  static engine::Ref<FiniteStateHandler> instance;

  engine::Ref<PlayerStateManager> playerStateManager;
  engine::Ref<GameplayUIStateManager> gameplayUIStateManager;
  engine::Ref<GameplayLevelsHandler> gameplayLevelsHandler;
  engine::Ref<engine::FollowCamera> followCamera;
  engine::Ref<engine::CameraBrain> cameraBrain;
  engine::Ref<engine::GameObject> followCameraObject;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::VirtualCamera> ClimbingVirtualCamera;
  engine::Ref<engine::GameObject> midpoint;
  engine::Ref<engine::Light> directionLight;
  engine::Ref<engine::AudioMixer> audioMixer;
  std::vector<engine::Ref<engine::AudioSource>> soundSource;
  std::vector<engine::Ref<engine::AudioSource>> musicSource;
  engine::Ref<engine::PostEffectVolume> globalVolume;
  std::vector<engine::Ref<engine::PostEffectProfile>> postProcessingProfile;
  engine::Ref<GoogleInAppRatingManager> inAppRate;
  engine::Ref<QuestManager> questManager;
  engine::Ref<engine::GameObject> questManagerParent;
  int currentlevelVariantIndex = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnStart();
  void BGSound();

  void OnClickCutscenePanelEnable();
  void OnClickPlayerControlEnable();
  void OnStartControlEnable(PlayerControl playerControl);
  void OnClickControlChange();
  void CameraOffsetUpdate();
  void CameraUpdate();
  void OnCrouchButtonClick();
  void EnableTunnelUI();
  void OnClickCameraStateChange();
  void OnCameraStateChange(PlayerCameraEffect effect);
  void EnableClimbingState(bool isClimb);
  void FreezJumpWhilePush(bool canPlayerMove);
  game::TutorialManager* Tutorial() const;
  float CheckPlayerHelath(engine::GameObject* player) const;
  bool CheckBothPlayerDied() const;
  void UnparentIfNecessary(engine::GameObject* obj);
  void OnGameLevelFailed();
  void OpenDiscordLink();
  engine::Routine ControlEnable();

  static void Bind(engine::ClassBinder<FiniteStateHandler>& b);

 private:
  void ChangeBothCameraStates(const std::string& stateName);
  engine::Button* ActionButton() const;
  GamePlayPanel* Panel() const;
};

}  // namespace game
