#pragma once
// StatuePuzzleTriggerHandler: a statue ring's alignment sensor. It reacts only once the sensor of
// the ring below (when there is one) has, and its entry moves the ring's statue pieces into place:
// off the ring onto the carrier, the carrier's "Action" clip, then onto the statue's main model.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/reflect/SceneEvent.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenClip.h"

namespace game {

class StatuePuzzleTriggerHandler : public engine::Script {
 public:
  bool _isTrigger = false;
  engine::Ref<engine::TweenClip> parentTransform;
  engine::Ref<engine::Transform> mainModel;
  std::vector<engine::Ref<engine::Transform>> ChildObject;
  engine::SceneEvent<> OnTriggerEnterEvent;
  engine::SceneEvent<> OnTriggerExitEvent;
  engine::Tween _currentTween;
  float floatHeight = 0.5f;
  float floatDuration = 2.f;
  engine::Ref<StatuePuzzleTriggerHandler> lowerPuzzleHandler;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<StatuePuzzleTriggerHandler>& b);

 private:
  engine::Routine Attach();
  void StartFloatAnimation();
};

}  // namespace game
