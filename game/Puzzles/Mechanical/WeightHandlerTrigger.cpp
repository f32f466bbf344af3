/*
 * Counts the players and boxes inside a trigger volume and drives a pulley animator from the
 * count. The enter and exit callbacks keep activeTriggerObjects and change _objectCount by tag,
 * then schedule UpdatePulleyAnimation. A counted box also switches the collider to its double size
 * and starts DelayBoxWork, which ends the carrying. playerAlreadyPresent and oneBoxStillInside
 * carry the state from one callback to the next.
 */
#include "game/Puzzles/Mechanical/WeightHandlerTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

bool WeightHandlerTrigger::AnyTagged(const char* tag) const {
  return std::any_of(activeTriggerObjects.begin(), activeTriggerObjects.end(),
                     [tag](const engine::Ref<engine::GameObject>& o) { return o && o->CompareTag(tag); });
}

void WeightHandlerTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!_boxcollider) _boxcollider = GetComponent<engine::BoxCollider>();
  if (!other) return;
  engine::GameObject* o = other->gameObject();
  engine::Ref<engine::GameObject> ref(o);
  // An object already listed is ignored, so one that enters with several colliders is counted
  // once.
  if (std::find(activeTriggerObjects.begin(), activeTriggerObjects.end(), ref) != activeTriggerObjects.end()) return;
  activeTriggerObjects.push_back(ref);
  bool player = o->CompareTag("Player");
  bool box = o->CompareTag("Box");
  if ((player || box) && _objectCount < _maxObjects) {
    // The flags still describe the volume before this entry. A first player takes the count from 0
    // to 1, a second one leaves it at 1 but is still parented, and a first box then makes it 2.
    if (player && !playerAlreadyPresent) {
      ++_objectCount;
    } else if (box && !oneBoxStillInside) {
      ++_objectCount;
      UpdateColliderSize(true);
      StartCoroutine(DelayBoxWork(ref));
    }
    o->transform()->SetParent(transform(), true);
    Invoke("UpdatePulleyAnimation", kAnimationDelay);
  }
  // Refreshed last, because the tests above need the earlier values.
  oneBoxStillInside = AnyTagged("Box");
  playerAlreadyPresent = AnyTagged("Player");
}

void WeightHandlerTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  engine::GameObject* o = other->gameObject();
  auto at = std::find(activeTriggerObjects.begin(), activeTriggerObjects.end(), engine::Ref<engine::GameObject>(o));
  if (at == activeTriggerObjects.end()) return;
  // Erased before the tags are asked for, so the answers concern only what remains: when one of
  // two players leaves, the other keeps the count as it is.
  activeTriggerObjects.erase(at);
  bool otherPlayer = AnyTagged("Player");
  bool otherBox = AnyTagged("Box");
  if (o->CompareTag("Player") && !otherPlayer && _objectCount > 0) {
    --_objectCount;
    playerAlreadyPresent = false;
  } else if (o->CompareTag("Box") && !otherBox) {
    if (_objectCount > 0) --_objectCount;
    oneBoxStillInside = false;
    UpdateColliderSize(false);
  }
  // Applies to any listed object, whatever its tag.
  o->transform()->SetParent(nullptr, true);
  CarrySteps::KeepYawOnly(o->transform());
  Invoke("UpdatePulleyAnimation", kAnimationDelay);
}

void WeightHandlerTrigger::UpdateColliderSize(bool isDouble) {
  // Fetched here as well, since this method is bound and may be called before anything has
  // entered.
  if (!_boxcollider) _boxcollider = GetComponent<engine::BoxCollider>();
  if (!_boxcollider) return;
  _boxcollider->SetSize(isDouble ? _doubleColliderSize : _singleColliderSize);
  _boxcollider->SetCenter(isDouble ? _doubleColliderCenter : _singleColliderCenter);
}

void WeightHandlerTrigger::UpdatePulleyAnimation() {
  // The count is read when the delayed call fires, not when it was scheduled. 2 gives PlayerOpen,
  // 1 gives BoxOpen and turns the crouch trigger on, 0 gives Close, and 3 leaves both the animator
  // and the crouch trigger untouched.
  if (_objectCount == 3) return;
  const char* trigger = _objectCount == 2 ? "PlayerOpen" : _objectCount == 1 ? "BoxOpen" : "Close";
  if (_pulleyAnimator) _pulleyAnimator->SetTrigger(trigger);
  PuzzleSteps::SetActive(_crouchTrigger, _objectCount == 1);
}

engine::Routine WeightHandlerTrigger::DelayBoxWork(engine::Ref<engine::GameObject> block) {
  co_await engine::WaitForSeconds(kDropDelay);
  engine::GameObject* player1 = CarrySteps::Player1();
  for (const auto& box : _boxTriggerHandler) {
    // Only handlers with a BlockPickUpTrigger whose _anim is set are asked to drop, and
    // IsTriggered is read afresh for each one.
    auto* trigger = box ? box->GetComponent<BlockPickUpTrigger>() : nullptr;
    if (trigger && trigger->_anim && AppConstant::IsTriggered) trigger->DropBlock(player1);
  }
  co_await engine::WaitForSeconds(kTakeOverDelay);
  // Disabled in a second pass after another wait, so each drop has had kTakeOverDelay to run
  // first.
  for (const auto& box : _boxTriggerHandler)
    if (box) box->SetEnabled(false);
  CarrySteps::ClearActionButton();
  // The parent given on entry is set again, so the block belongs to this object whatever the drop
  // did to it. The Ref is tested because the block may be gone after two waits.
  if (block) block->transform()->SetParent(transform(), true);
  PuzzleSteps::SetActive(Blocker, false);
}

void WeightHandlerTrigger::Bind(engine::ClassBinder<WeightHandlerTrigger>& b) {
  using T = WeightHandlerTrigger;
  // The Invoke calls above use the string "UpdatePulleyAnimation", so a rename has to change the
  // bound name with them.
  b.Field("Blocker", &T::Blocker)
      .Field("_pulleyAnimator", &T::_pulleyAnimator)
      .Field("_objectCount", &T::_objectCount)
      .Field("_maxObjects", &T::_maxObjects)
      .Field("_crouchTrigger", &T::_crouchTrigger)
      .Field("_singleColliderSize", &T::_singleColliderSize)
      .Field("_singleColliderCenter", &T::_singleColliderCenter)
      .Field("_doubleColliderSize", &T::_doubleColliderSize)
      .Field("_doubleColliderCenter", &T::_doubleColliderCenter)
      .Field("_boxcollider", &T::_boxcollider)
      .Field("_boxTriggerHandler", &T::_boxTriggerHandler)
      .Field("playerAlreadyPresent", &T::playerAlreadyPresent)
      .Field("oneBoxStillInside", &T::oneBoxStillInside)
      .Method("UpdatePulleyAnimation", &T::UpdatePulleyAnimation)
      .Method("UpdateColliderSize", &T::UpdateColliderSize);
}

}  // namespace game
