#pragma once
// An animation clip as a data asset (content/assets/<path>.json): its name and its length in
// seconds at speed 1. Game settings that time their moves by a clip refer to it by path; the
// animator states that play it name the same clip.
#include <string>

#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class MotionClip : public DataAsset {
 public:
  const std::string& clipName() const { return clipName_; }
  float length() const { return length_; }
  void Set(std::string name, float length) {
    clipName_ = std::move(name);
    length_ = length;
  }

  static void Bind(ClassBinder<MotionClip>& b);

 private:
  std::string clipName_;
  float length_ = 0.f;
};

}  // namespace engine
