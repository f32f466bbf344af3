#pragma once
// ShowCameraTrigger: shows a camera for a moment when the tagged collider passes, pausing an
// automatic cart run meanwhile; it shows once until the cart puzzle re-arms it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ShowCameraTrigger : public engine::Script {
 public:
  static constexpr float kShowSeconds = 1.5f;

  engine::Ref<engine::GameObject> _camera;
  std::string _tagName;

  void OnTriggerEnter(engine::Collider* other) override;

  static void Bind(engine::ClassBinder<ShowCameraTrigger>& b);

 private:
  engine::Routine Show();
};

}  // namespace game
