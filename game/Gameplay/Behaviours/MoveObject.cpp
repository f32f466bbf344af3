/*
 * Starts one endless tween on the chosen axis and keeps its handle in tweenAnim, so that switching
 * off can stop it.
 */
#include "game/Gameplay/Behaviours/MoveObject.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void MoveObject::MoveInRange() {
  engine::Transform* t = transform();
  // Each switch-on measures Distance from where the object then stands: from x 1 with Distance 3
  // it runs 1 to 4 and back.
  const engine::Vector3 start = t->position();
  if (IsVerticle) {
    tweenAnim = engine::TransformTweens::MoveY(t, start.y + Distance, Duration);
  } else {
    // The update callback reaches the transform through a Ref and skips its work once that is
    // gone.
    engine::Ref<engine::Transform> self(t);
    tweenAnim = engine::TransformTweens::MoveX(t, start.x + Distance, Duration).OnUpdate([self, start] {
      if (engine::Transform* moved = self.Get()) {
        const engine::Vector3 p = moved->position();
        moved->SetPosition({p.x, start.y, start.z});
      }
    });
  }
  tweenAnim.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void MoveObject::OnDisable() { tweenAnim.Kill(); }

void MoveObject::Bind(engine::ClassBinder<MoveObject>& b) {
  b.Field("Duration", &MoveObject::Duration)
      .Field("IsVerticle", &MoveObject::IsVerticle)
      .Field("Distance", &MoveObject::Distance)
      .Method("MoveInRange", &MoveObject::MoveInRange);
}

}  // namespace game
