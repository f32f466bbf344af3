#pragma once
// BridgePlate: a floor plate that brings a bridge into place while a character stands on it, the
// part that the two plate classes of the levels share whole (their fields, defaults and behaviour
// are the same). Optionally the character is walked onto the plate and plays a short push (its
// inputs are away for 1.55 s), and a camera shows the bridge.
//
// The count on the bridge: a press raises it only from 0 or 1, and the plate remembers whether its
// press was counted; its release lowers the count only then, never below 0, so an ignored press
// (the 1.5 s lock after a release) cannot unbalance a two-plate bridge. The bridge goes away only
// when no plate holds it, also after a water-dependent plate has waited for the thaw.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/render/Renderer.h"
#include "game/Puzzles/Mechanical/PullyBridgeManager.h"
#include "game/Puzzles/PuzzleInteractive.h"

namespace game {

class BridgePlate : public PuzzleComponent {
 public:
  static constexpr float kPushSeconds = 0.75f;
  static constexpr float kRelockSeconds = 1.5f;

  engine::Ref<engine::GameObject> IndicatorObject;
  std::vector<engine::Ref<engine::Renderer>> rendererObject;
  engine::Color newEmissionColor{1, 0, 0, 1};
  engine::Color defaultEmissionColor{1, 0, 0, 1};
  float emissionIntensity = 1.f;
  int _bridgeButtonIndex = 0;
  bool _playPushAnimation = false;
  bool _usingTriggerExit = true;
  bool _isWaterDependent = false;
  bool _doActionOnly = false;
  bool _isPlayerSetChild = false;
  bool _isRotatingPuzzle = false;
  bool canInteractAgain = true;
  engine::Ref<engine::GameObject> virtualCamera;
  engine::Ref<engine::BoxCollider> triggerCollider;
  engine::Ref<engine::BoxCollider> pathBlockCollider;
  engine::Ref<PullyBridgeManager> bridgeManager;
  engine::Ref<engine::Transform> playerTargetPosition;
  std::string startPushAnimName = "StartPushAndPull";
  std::string stopPushAnimName = "StopPushAndPull";
  engine::Ref<engine::Animator> _animator;
  std::string _animatorPlay = "play";
  std::string _animatorStop = "stop";
  engine::SceneEvent<> onTriggerEnterAction;
  engine::SceneEvent<> onTriggerExitAction;
  float cameraOff_Delay = 2.f;
  float cameraOff_Invoke_Delay = 1.f;
  bool isActionCompleted = false;
  // Declared by the plates and never read.
  float _ontriggerEnterMoveValue = -3.f;
  float _ontriggerExitMoveValue = 0.f;
  bool canHandleAnimUsingParams = false;

  void PerformAction(engine::GameObject* player) override;
  void PerformActionOnExit(engine::GameObject* player) override;
  void SetCameraDisable();

  engine::Routine PressRoutine(engine::Ref<engine::GameObject> player);
  engine::Routine ReleaseRoutine(engine::Ref<engine::GameObject> player);

  template <class T>
  static void BindPlate(engine::ClassBinder<T>& b);

 private:
  bool counted_ = false;  // this plate's press raised the bridge's count
};

template <class T>
void BridgePlate::BindPlate(engine::ClassBinder<T>& b) {
  using engine::ContentName;
  b.Field("IndicatorObject", &T::IndicatorObject);
  BindInteractive(b);
  b.Field("rendererObject", &T::rendererObject)
      .Field("newEmissionColor", &T::newEmissionColor)
      .Field("defaultEmissionColor", &T::defaultEmissionColor)
      .Field("emissionIntensity", &T::emissionIntensity)
      .Field("_bridgeButtonIndex", &T::_bridgeButtonIndex)
      .Field("_playPushAnimation", &T::_playPushAnimation)
      .Field("_usingTriggerExit", &T::_usingTriggerExit)
      .Field("_isWaterDependent", &T::_isWaterDependent)
      .Field("_doActionOnly", &T::_doActionOnly)
      .Field("_isPlayerSetChild", &T::_isPlayerSetChild)
      .Field("_isRotatingPuzzle", &T::_isRotatingPuzzle)
      .Field("canInteractAgain", &T::canInteractAgain)
      .Field("virtualCamera", &T::virtualCamera)
      .Field("triggerCollider", &T::triggerCollider)
      .Field("pathBlockCollider", &T::pathBlockCollider)
      .Field("bridgeManager", &T::bridgeManager)
      .Field("playerTargetPosition", &T::playerTargetPosition)
      .Field("startPushAnimName", &T::startPushAnimName)
      .Field("stopPushAnimName", &T::stopPushAnimName)
      .Field("_animator", &T::_animator)
      .Field("_animatorPlay", &T::_animatorPlay, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("_animatorStop", &T::_animatorStop, {.names = ContentName::AnimatorParameter, .of = "_animator"})
      .Field("onTriggerEnterAction", &T::onTriggerEnterAction)
      .Field("onTriggerExitAction", &T::onTriggerExitAction)
      .Field("cameraOff_Delay", &T::cameraOff_Delay)
      .Field("cameraOff_Invoke_Delay", &T::cameraOff_Invoke_Delay)
      .Field("isActionCompleted", &T::isActionCompleted)
      .Field("_ontriggerEnterMoveValue", &T::_ontriggerEnterMoveValue)
      .Field("_ontriggerExitMoveValue", &T::_ontriggerExitMoveValue)
      .Field("canHandleAnimUsingParams", &T::canHandleAnimUsingParams)
      .Method("SetCameraDisable", &T::SetCameraDisable);
}

}  // namespace game
