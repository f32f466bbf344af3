#pragma once
// A post-processing profile: a data asset listing the effects it holds. Volumes refer to it
// ("asset:path"); a change to an effect is seen by every volume using the profile.
#include <optional>

#include "engine/reflect/ClassBinder.h"
#include "engine/render/ColourGrading.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class PostEffectProfile : public DataAsset {
 public:
  // The profile's colour adjustments, or none when it has no such effect.
  ColourGrading* TryGetColourGrading() { return colorAdjustments_ ? &*colorAdjustments_ : nullptr; }
  ColourGrading& AddColourGrading() {
    if (!colorAdjustments_) colorAdjustments_.emplace();
    return *colorAdjustments_;
  }

  static void Bind(ClassBinder<PostEffectProfile>& b) {
    b.Field("colorAdjustments", &PostEffectProfile::colorAdjustments_);
  }

 private:
  std::optional<ColourGrading> colorAdjustments_;
};

}  // namespace engine
