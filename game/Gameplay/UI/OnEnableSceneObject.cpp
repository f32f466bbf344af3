/*
 * Activates the linked object if one is set; the cursor is shown and unlocked either way.
 */
#include "game/Gameplay/UI/OnEnableSceneObject.h"

#include "engine/input/Cursor.h"

namespace game {

void OnEnableSceneObject::OnEnable() {
  if (engine::GameObject* g = _sceneObject.Get()) g->SetActive(true);
  engine::Cursor::SetVisible(true);
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

}  // namespace game
