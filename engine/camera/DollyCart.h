#pragma once
// DollyCart: an object carried along a dolly path. Every frame (after the tweens) the cart moves
// its position on by speed × scaled frame time when its speed is not zero, then puts its
// transform on the path at that position, facing along the track. In a frame in which code has
// set the position itself (a ride that drives the cart), the cart does not add its own speed on
// top: the position moves once, never twice. Positions are kept within the track (clamped, or
// wrapped on a looped path).
#include "engine/camera/DollyPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class DollyCart : public Behaviour {
 public:
  DollyPath* path() const { return path_.Get(); }
  void SetPath(DollyPath* p) { path_ = p; }
  PositionUnits positionUnits() const { return units_; }
  void SetPositionUnits(PositionUnits u) { units_ = u; }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  float position() const { return position_; }
  void SetPosition(float p);

  // Called by the CameraSystem once a frame while the cart is live.
  void Advance(float dt);

  static void Bind(ClassBinder<DollyCart>& b) {
    b.Field("path", &DollyCart::path_);
    b.Field("positionUnits", &DollyCart::units_, FieldOptions{EnumAs::Name});
    b.Field("speed", &DollyCart::speed_);
    b.Field("position", &DollyCart::position_);
  }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  void Place();
  Ref<DollyPath> path_;
  PositionUnits units_ = PositionUnits::Distance;
  float speed_ = 0.f;
  float position_ = 0.f;
  bool setByCode_ = false;
};

}  // namespace engine
