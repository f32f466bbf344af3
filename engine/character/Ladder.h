#pragma once
// Ladder: a climbable ladder. Its trigger volume (a trigger collider on it or below it) is where
// a character can get on; the character climbs the line from bottomPoint to topPoint facing the
// ladder's forward, and steps off at the top onto topExitPoint (topPoint when none is set).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Ladder : public Behaviour {
 public:
  Transform* bottomPoint() const { return bottom_.Get(); }
  Transform* topPoint() const { return top_.Get(); }
  Transform* topExitPoint() const { return topExit_.Get() ? topExit_.Get() : top_.Get(); }
  void SetPoints(Transform* bottom, Transform* top, Transform* topExit = nullptr) {
    bottom_ = bottom;
    top_ = top;
    topExit_ = topExit;
  }

  static void Bind(ClassBinder<Ladder>& b) {
    b.Field("bottomPoint", &Ladder::bottom_);
    b.Field("topPoint", &Ladder::top_);
    b.Field("topExitPoint", &Ladder::topExit_);
  }

 private:
  Ref<Transform> bottom_;
  Ref<Transform> top_;
  Ref<Transform> topExit_;
};

}  // namespace engine
