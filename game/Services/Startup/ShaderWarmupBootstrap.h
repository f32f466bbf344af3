#pragma once
// ShaderWarmupBootstrap: loads a shader-variant collection from the content system and warms all
// of it once per run, so the first use of those shaders in play does not stall a frame. A failed
// warm-up leaves the run unwarmed, and the next bootstrap made tries again.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/device/ServiceResult.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class ShaderWarmupBootstrap : public engine::Script {
 public:
  std::string shaderVariantCollectionRef;
  static bool warmedUp;

  void Awake() override;

  static void Bind(engine::ClassBinder<ShaderWarmupBootstrap>& b) {
    b.Field("shaderVariantCollectionRef", &ShaderWarmupBootstrap::shaderVariantCollectionRef);
  }

 private:
  engine::Routine WarmUp();
  std::shared_ptr<engine::ServiceResult<engine::Object*>> collection_;  // kept loaded for the run
};

}  // namespace game
