#pragma once
// One outfit category (shirts, pants, ...) and its variants in display order. The asset is shared
// by every model of a gender: `targetRenderer` belongs to whichever model bound it last.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/DataAsset.h"
#include "game/Customization/VariantSO.h"

namespace game {

class CategorySO : public engine::DataAsset {
 public:
  std::string categoryName;
  // Bound at run time by a model; reads none once that model is gone.
  engine::Ref<engine::SkinnedMeshRenderer> targetRenderer;
  std::vector<engine::Ref<VariantSO>> variants;

  // The variant's position in `variants`, -1 when it is not listed.
  int IndexOf(const VariantSO* variant) const;

  static void Bind(engine::ClassBinder<CategorySO>& b) {
    b.Field("categoryName", &CategorySO::categoryName).Field("variants", &CategorySO::variants);
  }
};

}  // namespace game
