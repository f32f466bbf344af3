/*
 * Switches a bridge between attached and detached through one animator bool, with an optional
 * sound. Both public calls go through Place, which neither reads nor changes _triggerIndex or
 * IsBridgePassing, so the caller has to check IsFree before taking the bridge away.
 */
#include "game/Puzzles/Mechanical/PullyBridgeManager.h"

#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void PullyBridgeManager::Place(bool attached, bool canPlaySound, const char* sound) {
  if (canPlaySound) PuzzleSteps::PlaySound(sound, 1.f);
  if (Bridge) Bridge->SetBool(BridgeAttachParameter, attached);
  // The collider is the opposite of the bridge: active while detached, inactive while attached.
  // With _isDeathCollider off it is left as it is.
  if (_isDeathCollider) PuzzleSteps::SetActive(deathCollider, !attached);
}

void PullyBridgeManager::OnPlayBridgeForwardAnim(bool canPlaySound) { Place(true, canPlaySound, "bridge_open"); }

void PullyBridgeManager::OnPlayBridgeBackwardAnim(bool canPlaySound) { Place(false, canPlaySound, "bridge_close"); }

void PullyBridgeManager::Bind(engine::ClassBinder<PullyBridgeManager>& b) {
  using M = PullyBridgeManager;
  b.Field("Bridge", &M::Bridge)
      .Field("BridgeAttachParameter", &M::BridgeAttachParameter,
             {.names = engine::ContentName::AnimatorParameter, .of = "Bridge"})
      .Field("_triggerIndex", &M::_triggerIndex)
      .Field("IsBridgePassing", &M::IsBridgePassing)
      .Field("_isDeathCollider", &M::_isDeathCollider)
      .Field("deathCollider", &M::deathCollider)
      .Method("OnPlayBridgeForwardAnim", &M::OnPlayBridgeForwardAnim)
      .Method("OnPlayBridgeBackwardAnim", &M::OnPlayBridgeBackwardAnim);
}

}  // namespace game
