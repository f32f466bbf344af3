#include "game/Movement/PushingObject.h"

#include "engine/core/Time.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

void PushingObject::PerformAction(engine::GameObject* player) {
  StartCoroutine(EnablePushingObject(engine::Ref<engine::GameObject>(player)));
}

engine::Routine PushingObject::EnablePushingObject(engine::Ref<engine::GameObject> player) {
  LongInteraction::Setup grip;
  grip.camera = virtualCameraObject;
  grip.target = playerTargetPosition;
  grip.childOnTrigger = _isChildOnTrigger;
  grip.axis = PlayerJoystick;
  grip.joystick = joytickIndex;
  co_await interaction.Open(player, grip, LongInteraction::ExitTo(this, &PushingObject::DisablePushingObject));
  if (IsPushingObjectEnabled) OnCustomAction.Invoke();
}

engine::Routine PushingObject::DisablePushingObject(engine::GameObject* player) { return interaction.Release(player); }

void PushingObject::FixedUpdate() {
  if (!IsPushingObjectEnabled || IsPushingControlEnabled) return;
  float h = interaction.Axis(PlayerJoystick);
  if (selectInputAction != InputAction::Rotation) return;
  if (h != 0.f && pushableObject)
    pushableObject->Rotate(Utilities::GetRotationVector(rotationDirection), objectRotationSpeed * h * engine::Time::deltaTime(),
                           engine::Space::Self);
  OnObjectRotated.Raise(h);
}

void PushingObject::Bind(engine::ClassBinder<PushingObject>& b) {
  using P = PushingObject;
  b.Base<TriggerHandler>()
      .Field("inputAction", &P::inputAction)
      .Field("playerSelection", &P::playerSelection)
      .Field("selectInputAction", &P::selectInputAction)
      .Field("joytickIndex", &P::joytickIndex)
      .Field("rotationDirection", &P::rotationDirection)
      .Field("PlayerJoystick", &P::PlayerJoystick)
      .Field("objectRotationSpeed", &P::objectRotationSpeed)
      .Field("pushableObject", &P::pushableObject)
      .Field("virtualCameraObject", &P::virtualCameraObject)
      .Field("playerTargetPosition", &P::playerTargetPosition)
      .Field("_isChildOnTrigger", &P::_isChildOnTrigger)
      .Field("IsPushingObjectEnabled", &P::IsPushingObjectEnabled)
      .Field("IsPushingControlEnabled", &P::IsPushingControlEnabled)
      .Field("OnCustomAction", &P::OnCustomAction)
      .Method("DisablePushingObject", &P::DisablePushingObject);
}

}  // namespace game
