/*
 * Answers name and tag queries; the name check stops an empty snapshot from matching empty text.
 */
#include "engine/anim/AnimatorStateSnapshot.h"

namespace engine {

bool AnimatorStateSnapshot::IsName(std::string_view n) const {
  if (name.empty()) return false;
  return n == name || n == fullPath;
}

bool AnimatorStateSnapshot::IsTag(std::string_view t) const { return !name.empty() && t == tag; }

}  // namespace engine
