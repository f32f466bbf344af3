/*
 * Builds a variant's text key from a sorted copy of its keywords, leaving the original order
 * alone.
 */
#include "engine/render/ShaderVariant.h"

#include <algorithm>

namespace engine {

std::string ShaderVariant::Key() const {
  std::vector<std::string> k = keywords;
  std::sort(k.begin(), k.end());
  // Unique drops only neighbouring repeats, hence the sort first: B, A, B gives "A B".
  k.erase(std::unique(k.begin(), k.end()), k.end());
  std::string out = shader + "|";
  for (size_t i = 0; i < k.size(); ++i) out += (i ? " " : "") + k[i];
  return out;
}

}  // namespace engine
