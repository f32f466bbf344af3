#pragma once
// A post-processing profile: a data asset listing the effects it holds. Volumes refer to it
// ("asset:path"); a change to an effect is seen by every volume using the profile.
#include <optional>

#include "engine/reflect/ClassBinder.h"
#include "engine/render/ColorAdjustments.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class PostProcessProfile : public DataAsset {
 public:
  // The profile's colour adjustments, or none when it has no such effect.
  ColorAdjustments* TryGetColorAdjustments() { return colorAdjustments_ ? &*colorAdjustments_ : nullptr; }
  ColorAdjustments& AddColorAdjustments() {
    if (!colorAdjustments_) colorAdjustments_.emplace();
    return *colorAdjustments_;
  }

  static void Bind(ClassBinder<PostProcessProfile>& b) {
    b.Field("colorAdjustments", &PostProcessProfile::colorAdjustments_);
  }

 private:
  std::optional<ColorAdjustments> colorAdjustments_;
};

}  // namespace engine
