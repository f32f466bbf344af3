#pragma once
// A render camera. Its pose is its transform; the brain on the same object drives both from
// the live virtual camera.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Camera : public Behaviour {
 public:
  // The first live camera (in the order they were switched on) whose object is tagged
  // "MainCamera"; none when there is none.
  static Camera* main();

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  static void Bind(ClassBinder<Camera>& b) { b.Field("fieldOfView", &Camera::fieldOfView_); }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  float fieldOfView_ = 60.f;
};

}  // namespace engine
