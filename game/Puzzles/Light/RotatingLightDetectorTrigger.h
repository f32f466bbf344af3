#pragma once
// RotatingLightDetectorTrigger: the rotating light's detector volume. The first touch of a
// receiver switches its ray on; each later touch toggles it. Every touch that leaves a ray on asks
// the puzzle whether all its lights are now on.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class RotatingLightPuzzleHandler;

class RotatingLightDetectorTrigger : public engine::Script {
 public:
  std::string _tagName;
  engine::Ref<RotatingLightPuzzleHandler> puzzleHandler;
  std::map<engine::GameObject*, bool> _objectToggleStates;  // keys are receivers of this scene

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<RotatingLightDetectorTrigger>& b);
};

}  // namespace game
