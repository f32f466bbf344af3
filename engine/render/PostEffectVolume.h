/*
 * Pairs a reference to a shared profile with a weight, both bound as data fields; it only stores
 * them and does no blending itself.
 */
#pragma once
// A post-processing volume: the profile it applies and with what weight.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/PostEffectProfile.h"

namespace engine {

class PostEffectVolume : public Behaviour {
 public:
  PostEffectProfile* profile() const { return profile_.Get(); }
  void SetProfile(PostEffectProfile* p) { profile_ = p; }
  float weight() const { return weight_; }
  // Clamps to 0..1: 1.5 is stored as 1 and -0.2 as 0.
  void SetWeight(float w) { weight_ = w < 0.f ? 0.f : (w > 1.f ? 1.f : w); }

  static void Bind(ClassBinder<PostEffectVolume>& b) {
    b.Field("profile", &PostEffectVolume::profile_);
    b.Field("weight", &PostEffectVolume::weight_);
  }

 private:
  Ref<PostEffectProfile> profile_;
  float weight_ = 1.f;
};

}  // namespace engine
