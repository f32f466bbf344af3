#pragma once
// CheckOilEnable: a socket on the oil route. Only the pipe piece with its own tag fills it, and
// shows its stretch of flowing oil; the completing socket ends the puzzle, open tank or not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/tween/TweenClip.h"
#include "game/Puzzles/Mechanical/TargetedOilPipe.h"

namespace game {

class OilTankHandle;

class CheckOilEnable : public engine::Script {
 public:
  static constexpr float kHideOilSeconds = 1.f;

  TargetedOilPipe targetedOilPipe = TargetedOilPipe::Pipe_1;
  engine::Ref<engine::TweenClip> OilObject;
  bool isOilEnable = false;
  engine::Ref<OilTankHandle> tankHandle;
  bool isPuzzleCompletion = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void HideOil();

  static void Bind(engine::ClassBinder<CheckOilEnable>& b);
};

}  // namespace game
