#pragma once
// LightRedirector: a prism box of the laser chain. While the source emits, each box sends the beam
// on from its exit point, one straight two-point link; links are found by component. A link that
// strikes a box already in this frame's chain (itself included) ends at the hit point, so a chain
// that loops back is cut there instead of recursing for ever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/LineRenderer.h"

namespace game {

class LightRedirector : public engine::Script {
 public:
  static constexpr float kRayLength = 75.f;
  static constexpr float kMissLength = 15.f;

  engine::Ref<engine::Transform> nextPoint;
  engine::Ref<engine::LineRenderer> lightBeam;
  engine::Ref<LightRedirector> _nextPrismBeam;
  int ignoreLayers = 0;

  // Traces this box's link and, through the boxes it strikes, the rest of the chain.
  void EmitLight();
  // Switches the downstream beams off, each box once.
  void DisableChain();

  // The boxes linked so far in the chain being traced (its first box first).
  using Chain = std::vector<const LightRedirector*>;
  void EmitLight(Chain& chain);

  static void Bind(engine::ClassBinder<LightRedirector>& b);
};

}  // namespace game
