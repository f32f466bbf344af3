/*
 * Polls nine keypad keys and sends the category of each one pressed to NextItem, so several keys
 * can act in one frame.
 */
#include "game/Customization/CharacterCustomizationInput.h"

#include <utility>

#include "engine/input/Input.h"

namespace game {

void CharacterCustomizationInput::Update() {
  if (!customization) return;
  static const std::pair<engine::KeyCode, const char*> keys[] = {
      {engine::KeyCode::Keypad1, "Shirts"},    {engine::KeyCode::Keypad2, "Pants"},
      {engine::KeyCode::Keypad3, "Shoes"},     {engine::KeyCode::Keypad4, "Gloves"},
      {engine::KeyCode::Keypad5, "Necklaces"}, {engine::KeyCode::Keypad6, "FaceMasks"},
      {engine::KeyCode::Keypad7, "HeadCrowns"}, {engine::KeyCode::Keypad8, "Hair"},
      {engine::KeyCode::Keypad9, "Beard"}};
  // The handle is tested again per key, as it may go empty between two calls.
  for (const auto& [key, category] : keys)
    if (engine::Input::GetKeyDown(key) && customization) customization->NextItem(category);
}

}  // namespace game
