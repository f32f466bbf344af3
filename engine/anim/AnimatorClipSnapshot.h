#pragma once
#include <string>

namespace engine {

// The clip a layer's state plays and how much it counts in the blend.
struct AnimatorClipSnapshot {
  std::string clipName;
  float clipLength = 0.0f;
  float weight = 0.0f;
};

}  // namespace engine
