/*
 * Switches one variant button between its three looks by toggling a child object for each state
 * and swapping the picture of the locked one. SetState records the state and shows the matching
 * object, while SetLockedHighlight changes only the locked picture and leaves currentState as it
 * is.
 */
#include "game/Customization/VariantButtonState.h"

namespace game {

engine::Image* VariantButtonState::LockedImage() const {
  return lockedState ? lockedState->GetComponent<engine::Image>() : nullptr;
}

void VariantButtonState::SetState(VariantState_New newState) {
  currentState = newState;
  if (lockedState) lockedState->SetActive(newState == VariantState_New::Locked);
  if (unlockedState) unlockedState->SetActive(newState == VariantState_New::Unlocked);
  if (selectedState) selectedState->SetActive(newState == VariantState_New::Selected);
  // Only the locked look has a picture to reset. Putting the normal sprite back here keeps an
  // earlier highlight from showing when the button is locked again.
  if (newState != VariantState_New::Locked) return;
  if (engine::Image* image = LockedImage(); image && !lockedNormalSprite.empty()) image->SetSprite(lockedNormalSprite);
}

void VariantButtonState::SetLockedHighlight(bool highlighted) {
  engine::Image* image = LockedImage();
  if (!image) return;
  // A highlight request falls back to the normal sprite when no highlighted one is assigned.
  image->SetSprite(highlighted && !lockedHighlightedSprite.empty() ? lockedHighlightedSprite : lockedNormalSprite);
}

void VariantButtonState::Bind(engine::ClassBinder<VariantButtonState>& b) {
  b.Field("ButtonIcon", &VariantButtonState::ButtonIcon)
      .Field("button", &VariantButtonState::button)
      .Field("lockedState", &VariantButtonState::lockedState)
      .Field("unlockedState", &VariantButtonState::unlockedState)
      .Field("selectedState", &VariantButtonState::selectedState)
      .Field("lockedNormalSprite", &VariantButtonState::lockedNormalSprite)
      .Field("lockedHighlightedSprite", &VariantButtonState::lockedHighlightedSprite)
      .Field("currentState", &VariantButtonState::currentState);
}

}  // namespace game
