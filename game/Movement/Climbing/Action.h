#pragma once
// The settings of one vault action, a data asset loaded from "ActionsConfig/<name>".
#include <string>

#include "engine/anim/MotionClip.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace game::Climbing {

class Action : public engine::DataAsset {
 public:
  engine::Ref<engine::MotionClip> clip;
  engine::Vector3 kneeRaycastOrigin{0.f, 0.f, 0.f};
  float kneeRaycastLength = 1.f;
  float landOffset = 0.7f;
  float startDelay = 0.f;
  int layer = 0;
  std::string tag;

  static void Bind(engine::ClassBinder<Action>& b);
};

}  // namespace game::Climbing
