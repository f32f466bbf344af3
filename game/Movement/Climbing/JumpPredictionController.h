#pragma once
// JumpPredictionController: parabolic jumps of a climbing body from an edge (or from the pole it
// hangs on) to a pole or landing point ahead, or to a free spot 4 move lengths ahead when no point
// qualifies. An arc rises `maxHeight` at its middle and takes 0.7 s of physics time; a rise above
// `maxHeight` or a distance above `maxDistance` is refused. Landing on a pole keeps the body held
// there (`stopMotion`) until the next jump or drop; a landing point gives control back; a free
// jump gives it back at 70 % of the arc and lets the body fall.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

class ThirdPersonController;

class JumpPredictionController : public engine::Script {
 public:
  bool showDebug = false;
  float maxHeight = 1.5f;
  float maxDistance = 5.f;
  engine::Ref<ThirdPersonController> controller;
  float turnSmoothVelocity = 0.f;
  engine::Vector3 origin{0.f, 0.f, 0.f};
  engine::Vector3 target{0.f, 0.f, 0.f};
  float distance = 0.f;
  float delay = 0.f;
  bool move = false;
  bool newPoint = false;
  float actualSpeed = 0.f;
  int accuracy = 50;
  engine::Ref<Point> curPoint;

  void CheckJump();
  bool SetParabola(const engine::Vector3& start, const engine::Vector3& end);
  static engine::Vector3 SampleParabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t);
  void FollowParabola(float length);
  bool hasArrived() const { return !move; }
  void hasEndedJump();
  bool isMidPoint();

  void Start() override;

  static void Bind(engine::ClassBinder<JumpPredictionController>& b);

 private:
  Point* FindTarget(Point* reference);
  void FreeJump(const engine::Vector3& direction);
};

}  // namespace game::Climbing
