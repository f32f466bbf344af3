#pragma once
// DiasableGameobject: an object that switches itself off `time` seconds (game time) after each
// switch-on.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class DiasableGameobject : public engine::Script {
 public:
  float time = 0.f;

  void OnEnable() override { Invoke("TurnOfObject", time); }
  void TurnOfObject();

  static void Bind(engine::ClassBinder<DiasableGameobject>& b) {
    b.Field("time", &DiasableGameobject::time).Method("TurnOfObject", &DiasableGameobject::TurnOfObject);
  }
};

}  // namespace game
