/*
 * Samples the player's input once per frame into plain fields that the other climbing components
 * read. isLocked selects the source of the movement vector, while the buttons are read the same
 * way in both modes.
 */
#include "game/Movement/Climbing/InputCharacterController.h"

#include "engine/character/CharacterController.h"
#include "engine/core/Math.h"

namespace game::Climbing {

void InputCharacterController::Start() { tpInput = GetComponent<engine::CharacterInput>(); }

void InputCharacterController::Update() {
  if (isLocked) {
    movement = {horizontalInput.GetAxisRaw(), verticallInput.GetAxisRaw()};
  } else {
    engine::CharacterController* package = GetComponent<engine::CharacterController>();
    engine::Vector3 in = package ? package->input() : engine::Vector3(0.f);
    // The ground plane's z becomes the vector's y; readers such as isMidPoint turn it back.
    movement = {in.x, in.z};
  }
  // Overwritten each frame, so a press is visible until the next Update only.
  jump = jumpInput.GetButtonDown();
  drop = dropInput.GetButtonDown();
}

// Switches running on only above a magnitude of 0.2; a call at 0.1 turns it off whatever it was.
void InputCharacterController::ToggleRun() { run = engine::Vec2::Magnitude(movement) > 0.2f && !run; }

void InputCharacterController::Bind(engine::ClassBinder<InputCharacterController>& b) {
  b.Field("isLocked", &InputCharacterController::isLocked)
      .Field("dropInput", &InputCharacterController::dropInput)
      .Field("jumpInput", &InputCharacterController::jumpInput)
      .Field("horizontalInput", &InputCharacterController::horizontalInput)
      .Field("verticallInput", &InputCharacterController::verticallInput)
      .Method("ToggleRun", &InputCharacterController::ToggleRun);
}

}  // namespace game::Climbing
