/*
 * Switches off the whole object when the call timed by OnEnable arrives.
 */
#include "game/Gameplay/Behaviours/DiasableGameobject.h"

#include "engine/core/GameObject.h"

namespace game {

void DiasableGameobject::TurnOfObject() { gameObject()->SetActive(false); }

}  // namespace game
