#pragma once
// MonumentAlignHandler: the monument. When every statue of every handle is within its tolerance it
// releases the running hold (its own holder), turns every statue exactly onto its target under its
// camera, opens the doors and switches on the level's exit. It completes once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class StatueHandleController;

class MonumentAlignHandler : public engine::Script {
 public:
  engine::Ref<StatueHandleController> currentStatueHandleController;
  std::vector<engine::Ref<StatueHandleController>> statueHandles;
  float autoRotateDuration = 1.f;
  engine::Ref<engine::GameObject> statueVirtualCamera;
  engine::Ref<engine::GameObject> doorVirtualCamera;
  engine::Ref<engine::GameObject> doorLeft;
  engine::Ref<engine::GameObject> doorRight;
  bool puzzleCompleted = false;

  void Update() override;
  bool AllAligned() const;

  static void Bind(engine::ClassBinder<MonumentAlignHandler>& b);

 private:
  engine::Routine AutoRotate();
};

}  // namespace game
