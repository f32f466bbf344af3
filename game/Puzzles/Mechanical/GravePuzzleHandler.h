#pragma once
// GravePuzzleHandler: the grave's rollers. Player 1's selector chooses the active roller, player
// 2's pulley turns it, and every number marker passing the reading point decides afresh whether
// that roller shows its number. While all of them do, every reading raises `OnCompletion`.
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/tween/TweenClip.h"
#include "game/Gameplay/Utilities/GameplayEnums.h"
#include "game/Puzzles/Mechanical/RollerProperties.h"

namespace game {

class PullyRotatorController;
class PushingObject;

class GravePuzzleHandler : public engine::Script {
 public:
  engine::Ref<PullyRotatorController> pullyRotatorController;
  engine::Ref<PushingObject> pushingObject;
  std::vector<RollerProperties> rollerProperties;
  float numberMatchSpeed = 10.f;
  RotationDirection objectDirection = RotationDirection::Left;
  std::optional<int> currentRoller;  // index into `rollerProperties`; none until the selector first picks one
  int _currentRollerIndex = 0;
  engine::Ref<engine::AudioSource> gravePuzzleAudioSource;
  engine::Ref<engine::AudioClip> CounterAudioClip;
  engine::Ref<engine::TweenClip> graveDoor;
  engine::Ref<engine::GameObject> gem;
  engine::Ref<engine::GameObject> gemHolder;
  engine::Ref<engine::GameObject> GemPartical;
  bool IsPuzzleCompletion = false;
  engine::SceneEvent<> OnCompletion;

  RollerProperties* currentRollerProperties();
  void ActiveRoller(int index);
  void ActiveRollerCountDeduction(int number);
  void CheckPuzzleCompletion();
  void HandleAudio();
  void PuzzleCompletionMethod();
  engine::Routine PuzzleCompletion();
  void OnValueMatch(int valueOfMatch);
  void valueNotMatch();
  void PuzzleCompleteHandleAudio();
  void PlaySound(engine::AudioClip* clip);

  static void Bind(engine::ClassBinder<GravePuzzleHandler>& b);
};

}  // namespace game
