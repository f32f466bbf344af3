#pragma once
#include <string>
#include <string_view>

namespace engine {

// A snapshot of one layer's current or next state. An empty snapshot (no state) has hashes 0 and
// an empty name. normalizedTime counts whole loops in its integer part and keeps growing past 1
// on a state that does not loop.
struct AnimatorStateSnapshot {
  std::string name;
  std::string fullPath;  // "Layer.State"
  std::string tag;
  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  // By short name or by "Layer.State".
  bool IsName(std::string_view n) const;
  bool IsTag(std::string_view t) const;
};

}  // namespace engine
