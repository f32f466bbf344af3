/*
 * Plays a two-leg path ride on the player's own spline mover. PerformAction checks the references
 * first and starts nothing if one is missing. PathRide then awaits DrivePath for each leg, so the
 * legs run strictly in order with the jump to the exit point between them.
 */
#include "game/Movement/SplineTriggerMover.h"

#include "engine/core/GameObject.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Movement/RideScene.h"

namespace game {

void SplineTriggerMover::PerformAction(engine::GameObject* player) {
  if (!player || !_enterPath || !_exitPath || !_exitTransformPosition) return;
  PlayerStateManager* players = RideScene::Players();
  PlayerData* data = players ? players->CurrentPlayerData(player) : nullptr;
  if (!data || !data->splineMover) return;
  StartCoroutine(PathRide(player, data->splineMover));
}

engine::Routine SplineTriggerMover::PathRide(engine::Ref<engine::GameObject> player,
                                             engine::Ref<engine::SplineMover> mover) {
  co_await DrivePath(mover, _enterPath);
  // Done between the legs, while the mover is disabled, so it is not driving the player when the
  // position is set.
  if (player && _exitTransformPosition) player->transform()->SetPosition(_exitTransformPosition->position());
  co_await DrivePath(mover, _exitPath);
}

engine::Routine SplineTriggerMover::DrivePath(engine::Ref<engine::SplineMover> mover,
                                              engine::Ref<engine::WaypointPath> path) {
  if (!mover) co_return;
  mover->SetPath(path.Get());
  mover->SetEnabled(true);
  co_await engine::WaitForSeconds(_waitTime);
  // The fixed wait ends the leg, not arrival at the end of the path.
  if (mover) mover->SetEnabled(false);
}

void SplineTriggerMover::Bind(engine::ClassBinder<SplineTriggerMover>& b) {
  using M = SplineTriggerMover;
  b.Field("inputAction", &M::inputAction)
      .Field("playerSelection", &M::playerSelection)
      .Field("_enterPath", &M::_enterPath)
      .Field("_exitPath", &M::_exitPath)
      .Field("_exitTransformPosition", &M::_exitTransformPosition);
}

}  // namespace game
