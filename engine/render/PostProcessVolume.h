/*
 * Holds which profile to use and how strongly, as two bound fields with plain accessors; no effect
 * is computed here.
 */
#pragma once
// A post-processing volume: the profile it applies and with what weight.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Behaviour {
 public:
  PostProcessProfile* profile() const { return profile_.Get(); }
  void SetProfile(PostProcessProfile* p) { profile_ = p; }
  float weight() const { return weight_; }
  // Values outside 0..1 are pulled to the nearer end, so 2 becomes 1 and -1 becomes 0.
  void SetWeight(float w) { weight_ = w < 0.f ? 0.f : (w > 1.f ? 1.f : w); }

  static void Bind(ClassBinder<PostProcessVolume>& b) {
    b.Field("profile", &PostProcessVolume::profile_);
    b.Field("weight", &PostProcessVolume::weight_);
  }

 private:
  Ref<PostProcessProfile> profile_;
  float weight_ = 1.f;
};

}  // namespace engine
