#pragma once
// A collection of shader variants to warm up before play needs them (a data asset). Warming
// marks each variant warm for the rest of the run; a variant already warm, through this
// collection or another, is not warmed again.
#include <vector>

#include "engine/reflect/ClassBinder.h"
#include "engine/render/ShaderVariant.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class ShaderVariantSet : public DataAsset {
 public:
  const std::vector<ShaderVariant>& variants() const { return variants_; }
  void Add(ShaderVariant v) { variants_.push_back(std::move(v)); }
  int variantCount() const { return static_cast<int>(variants_.size()); }
  int shaderCount() const;
  bool isWarmedUp() const;
  // Returns how many variants this call warmed.
  int WarmUp();

  // Distinct variants warmed so far in this run.
  static int warmedVariantCount();

  static void Bind(ClassBinder<ShaderVariantSet>& b) {
    b.Field("variants", &ShaderVariantSet::variants_);
  }

 private:
  std::vector<ShaderVariant> variants_;
};

}  // namespace engine
