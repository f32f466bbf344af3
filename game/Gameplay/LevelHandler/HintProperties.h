#pragma once
// The hint of one task of a level: its picture and word id, and the in-level ghost marker with
// the camera that shows it once the hint is bought.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

struct HintProperties {
  engine::Ref<engine::GameObject> ghostParticle;
  engine::Ref<engine::GameObject> ghostParticleCamera;
  std::string hinitImg;  // sprite name
  std::string Description = "Null";
  std::string DescriptionWordId;
  static void Bind(engine::ClassBinder<HintProperties>& b) {
    b.Field("ghostParticle", &HintProperties::ghostParticle)
        .Field("ghostParticleCamera", &HintProperties::ghostParticleCamera)
        .Field("hinitImg", &HintProperties::hinitImg)
        .Field("Description", &HintProperties::Description)
        .Field("DescriptionWordId", &HintProperties::DescriptionWordId, {.names = engine::ContentName::Word});
  }
};

}  // namespace game
