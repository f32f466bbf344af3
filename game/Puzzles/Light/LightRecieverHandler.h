#pragma once
// LightRecieverHandler: a receiver of the telescope beams. It glows while lit; `isHit` says a beam
// registered it since the puzzle's last check, and only activated receivers count for completion.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class LightRecieverHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;
  engine::Color originalEmission{0, 0, 0, 1};
  engine::Color highlightedEmission{1, 1, 1, 1};
  float intensity = 5.f;
  bool isActivated = false;
  bool isHit = false;

  void Awake() override { SetHighlight(false); }
  void SetHighlight(bool enable);

  static void Bind(engine::ClassBinder<LightRecieverHandler>& b);
};

}  // namespace game
