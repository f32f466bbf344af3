/*
 * Looks up the touch controls afresh on each call and takes the alpha from isVisible before
 * flipping it, so true gives 0 and the next call gives 1.
 */
#include "game/Gameplay/UI/TaplixAlphaToggler.h"

#include "engine/core/ObjectQueries.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/UI/UiLook.h"

namespace game {

void TaplixAlphaToggler::ToggleTaplixAlpha() {
  const float alpha = isVisible ? 0.f : 1.f;
  for (engine::OnScreenControl* control : FindObjectsOfType<engine::OnScreenControl>(true))
    for (engine::Image* image : control->GetComponentsInChildren<engine::Image>(true)) UiLook::SetAlpha(image, alpha);
  isVisible = !isVisible;
}

}  // namespace game
