/*
 * Starts a character's saved exit routine and registers the record's fields for reflection. The
 * record is no script itself, so the routine runs as a coroutine of the gameplay hub. The saved
 * routine is not among the bound fields and has to be set by code.
 */
#include "game/Gameplay/Player/PlayerData.h"

#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Movement/vPushActionController.h"

namespace game {

void PlayerData::ExecuteCurrentAction(engine::GameObject* obj) {
  if (!currentAction) return;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (!hub) {
    engine::Log::Warning("No gameplay hub to run the saved action on");
    return;
  }
  // The saved exit is not cleared here, so a second call starts it again unless something has
  // emptied it in between.
  hub->StartCoroutine(currentAction(obj));
}

void PlayerData::Bind(engine::ClassBinder<PlayerData>& b) {
  // The numbers must match the values of PlayerActionState, where Action is 0 and Free is 1.
  engine::EnumNames::Register<PlayerActionState>({{"Action", 0}, {"Free", 1}});
  b.Field("playerName", &PlayerData::playerName)
      .Field("health", &PlayerData::health)
      .Field("CameraOffset", &PlayerData::CameraOffset)
      .Field("playerActionState", &PlayerData::playerActionState)
      .Field("isActionGrab", &PlayerData::isActionGrab)
      .Field("virtualCamera", &PlayerData::virtualCamera)
      .Field("ToggleScripts", &PlayerData::ToggleScripts)
      .Field("controller", &PlayerData::controller)
      .Field("fullBodyBipedIK", &PlayerData::fullBodyBipedIK)
      .Field("input", &PlayerData::input)
      .Field("motor", &PlayerData::motor)
      .Field("splineMover", &PlayerData::splineMover)
      .Field("rigidbody", &PlayerData::rigidbody)
      .Field("vPushActionController", &PlayerData::vPushActionController)
      .Field("PlayerCustomization", &PlayerData::PlayerCustomization)
      .Field("hasFreezeAbility", &PlayerData::hasFreezeAbility)
      .Field("hasSmashAbility", &PlayerData::hasSmashAbility);
}

}  // namespace game
