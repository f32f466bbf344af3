/*
 * Matches names and tags; an info without a name matches nothing, even empty text.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view n) const {
  if (name.empty()) return false;
  return n == name || n == fullPath;
}

bool AnimatorStateInfo::IsTag(std::string_view t) const { return !name.empty() && t == tag; }

}  // namespace engine
