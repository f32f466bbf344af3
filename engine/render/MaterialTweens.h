#pragma once
// Tweens of material colours by property name (the main colour when none is named) and fades of
// their alpha. The material is the target, so killing by target ends them.
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Material;

class MaterialTweens {
 public:
  static Tween Color(Material* m, const engine::Color& to, float duration, const std::string& property = {});
  static Tween Fade(Material* m, float alpha, float duration, const std::string& property = {});
};

}  // namespace engine
