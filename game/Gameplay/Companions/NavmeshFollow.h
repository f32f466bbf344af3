#pragma once
// NavmeshFollow: the companion bird on a navigation agent, driven each physics step.
//
// Follow mode sends the agent to the target; for a bird that follows a character (IsPlayer) it
// runs while the character is farther than the agent's stopping distance, within the agent's
// height and not held by an interaction, and stops otherwise. Circling mode travels to the target
// with its trail shown, circles it once within StoppingDistance and, 3 s later, hides the trail
// and goes back to the controlled character. Nothing moves while the exit door is in use. The
// player manager points Target at the controlled character at the level's start and every switch.
#include <string>

#include "engine/character/NavAgent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class NavmeshFollow : public engine::Script {
 public:
  engine::Ref<engine::Transform> Target;
  bool IsPlayer = false;
  float RotationSpeed = 50.f;
  float RotationRadius = 2.f;
  float StoppingDistance = 1.f;
  bool isMoveTowardTheHintSystem = false;
  engine::Ref<engine::GameObject> trailParticles;
  engine::Ref<engine::NavAgent> _agent;
  bool _isRotating = false;
  bool _temp = false;
  std::string _runAnimationStop = "RuningStop";
  std::string _runAnimationPlay = "RuningAnim";

  static constexpr float kCircleSeconds = 3.f;

  void Start() override;
  void FixedUpdate() override;
  void RotateAroundTarget();
  engine::Routine RotateAndDisableHintSystem();

  static void Bind(engine::ClassBinder<NavmeshFollow>& b);

 private:
  void Follow();
  void Circle();
  void SetRunning(bool running);
};

}  // namespace game
