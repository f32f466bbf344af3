#pragma once
// Base of everything drawn on a canvas: a colour (alpha included), an optional material and
// whether it catches the pointer.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // None means the default UI material.
  Object* material() const { return material_.Get(); }
  void SetMaterial(Object* m) { material_.Reset(m); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  static void Bind(ClassBinder<Graphic>& b);

 private:
  Color color_{1.f, 1.f, 1.f, 1.f};
  Ref<Object> material_;
  bool raycastTarget_ = true;
};

}  // namespace engine
