/*
 * Stores this point's offset in the record of the character that triggers it, then has the state
 * hub update the camera; leaving the point only logs, so the stored offset stays.
 */
#include "game/Movement/CameraTriggerPoint.h"

#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Triggers/LongInteraction.h"

namespace game {

void CameraTriggerPoint::PerformAction(engine::GameObject* _gameObject) {
  if (PlayerData* data = LongInteraction::DataOf(_gameObject)) data->CameraOffset = _cameraOffset;
  // Called after the record is written, and also when the object has no record.
  if (auto hub = FiniteStateHandler::instance) hub->CameraOffsetUpdate();
  engine::Log::Info("Camera Trigger Point");
}

void CameraTriggerPoint::PerformActionOnExit(engine::GameObject*) {
  engine::Log::Info("Perform ParkourAction When Trigger Exit");
}

void CameraTriggerPoint::Bind(engine::ClassBinder<CameraTriggerPoint>& b) {
  using C = CameraTriggerPoint;
  b.Field("_inputAction", &C::_inputAction)
      .Field("_playerSelection", &C::_playerSelection)
      .Field("_cameraOffset", &C::_cameraOffset);
}

}  // namespace game
