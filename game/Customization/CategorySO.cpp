/*
 * Finds a variant by identity, not by ID; the first of duplicates wins.
 */
#include "game/Customization/CategorySO.h"

namespace game {

int CategorySO::IndexOf(const VariantSO* variant) const {
  if (!variant) return -1;
  for (size_t i = 0; i < variants.size(); ++i)
    if (variants[i].Get() == variant) return static_cast<int>(i);
  return -1;
}

}  // namespace game
