#pragma once
// StatueSwordTrigger: a statue that lights when a candle riding the cart passes through it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class CartController;

class StatueSwordTrigger : public engine::Script {
 public:
  static constexpr const char* kCandleTag = "Candle";

  bool isLit = false;
  engine::Ref<engine::GameObject> particleEffect;
  engine::Ref<CartController> controller;

  void OnTriggerEnter(engine::Collider* other) override;
  void ResetLit();

  static void Bind(engine::ClassBinder<StatueSwordTrigger>& b);
};

}  // namespace game
