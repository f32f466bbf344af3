#pragma once
// ChildDetectionTriggerHandler: a carrier volume: objects of one tag that enter it are parented
// under its transform (keeping where they are), so that they move with it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ChildDetectionTriggerHandler : public engine::Script {
 public:
  engine::Ref<engine::Transform> _childTransform;
  std::string _tagName;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<ChildDetectionTriggerHandler>& b);
};

}  // namespace game
