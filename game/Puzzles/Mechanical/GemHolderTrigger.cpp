/*
 * Handles both ends of carrying a gem, chosen by isGemPickUp: PickGem parents its gem to the hold
 * point, and DropGem looks for the carried gem there and parents it to gemTargetPosition. The two
 * sides share the static gemInHand and the hierarchy under the hold point. Both work on player 1's
 * data, whichever character is passed to PerformAction. Without hasPuzzle, a drop goes on into the
 * cutscene.
 */
#include "game/Puzzles/Mechanical/GemHolderTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// Static because the gem is picked up at one object and put down at another, and both need the
// same answer.
bool GemHolderTrigger::gemInHand = false;

namespace {
// Gives null when the data, the controller or its blockTransform is unset, so callers have to
// check before attaching.
engine::Transform* HoldPoint(PlayerData* data) {
  return data && data->vPushActionController ? data->vPushActionController->blockTransform.Get() : nullptr;
}
}  // namespace

void GemHolderTrigger::PerformAction(engine::GameObject* player) {
  if (!player) return;
  engine::Ref<engine::GameObject> who(player);
  StartCoroutine(isGemPickUp ? PickGem(who) : DropGem(who));
}

engine::Routine GemHolderTrigger::PickGem(engine::Ref<engine::GameObject> player) {
  if (!player || !gem) co_return;
  gemInHand = true;
  PlayerData* data = Player1Data();
  if (data && data->fullBodyBipedIK)
    Utilities::SetupIK(data->fullBodyBipedIK.Get(), leftHandIK.Get(), leftElbowIK.Get(), rightHandIK.Get(),
                       rightElbowIK.Get(), 1.f, 1.f, 1.f);
  if (engine::Transform* hold = HoldPoint(data)) {
    gem->transform()->SetParent(hold, false);
    // Set after parenting, because a local position is measured from the new parent.
    gem->transform()->SetLocalPosition(kInHands);
  }
  PuzzleSteps::SetActive(GemPartical, false);
  PuzzleSteps::PlaySound("shuffle", 1.f, 1.f, true);
  co_await engine::WaitForSeconds(kPickSeconds);
  // In matching mode the pick place stays in the scene; otherwise it removes itself once the pick
  // time has passed.
  if (!hasPuzzle) engine::Object::Destroy(gameObject());
}

engine::Routine GemHolderTrigger::DropGem(engine::Ref<engine::GameObject>) {
  PlayerData* data = Player1Data();
  if (!gemInHand || !data) co_return;
  // Both modes place the gem that is in her hands; matching mode then compares it with its own.
  if (data->vPushActionController) {
    engine::Transform* hold = HoldPoint(data);
    // The first mesh found under the hold point is taken as the gem and replaces whatever the gem
    // field held. If none is found, gem becomes null and the routine ends at the check below, with
    // gemInHand unchanged.
    auto* carried = hold ? hold->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    gem = carried ? carried->gameObject() : nullptr;
  }
  if (!gem || !gemTargetPosition) co_return;
  gem->transform()->SetParent(gemTargetPosition.Get(), false);
  gem->transform()->SetLocalPosition(hasPuzzle ? engine::Vector3{0.f, 0.f, 0.f} : kOnHolder);
  if (data->fullBodyBipedIK) Utilities::ResetIK(data->fullBodyBipedIK.Get());
  if (hasPuzzle) {
    // A wrong gem is placed just like the right one, only without the sound. Either way the hands
    // are freed and the collider stays on.
    if (gem == targetObject) {
      engine::Log::Error("puzzle complete");
      PuzzleSteps::PlaySound("shuffle", 1.f, 1.f, true);
    }
    gemInHand = false;
    co_return;
  }
  PuzzleSteps::BeginCutscene();
  PuzzleSteps::SetActive(cutSceneCamera, true);
  if (pressurePlateFence_1) pressurePlateFence_1->Play();
  if (pressurePlateFence_2) pressurePlateFence_2->Play();
  co_await engine::WaitForSeconds(kShotSeconds);
  PuzzleSteps::EndCutscene(cutSceneCamera);
  co_await engine::WaitForSeconds(kAfterShotSeconds);
  PuzzleSteps::SetActive(GemPartical, true);
  PuzzleSteps::PlaySound("shuffle", 1.f, 1.f, true);
  // Reached 3 s after the gem was placed: 2.5 s of shot and 0.5 s after it.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  gemInHand = false;
}

void GemHolderTrigger::Bind(engine::ClassBinder<GemHolderTrigger>& b) {
  using G = GemHolderTrigger;
  BindInteractive(b);
  b.Field("cutSceneCamera", &G::cutSceneCamera)
      .Field("pressurePlateFence_1", &G::pressurePlateFence_1)
      .Field("pressurePlateFence_2", &G::pressurePlateFence_2)
      .Field("gem", &G::gem)
      .Field("gemTargetPosition", &G::gemTargetPosition)
      .Field("isGemPickUp", &G::isGemPickUp)
      .Field("hasPuzzle", &G::hasPuzzle)
      .Field("targetObject", &G::targetObject)
      .Field("rightHandIK", &G::rightHandIK)
      .Field("rightElbowIK", &G::rightElbowIK)
      .Field("leftHandIK", &G::leftHandIK)
      .Field("leftElbowIK", &G::leftElbowIK)
      .Field("GemPartical", &G::GemPartical);
}

}  // namespace game
