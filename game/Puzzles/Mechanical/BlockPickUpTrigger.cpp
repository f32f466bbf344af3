/*
 * Lifts and drops a block by removing its rigid body at the end of the lift and adding one again
 * at the drop. PerformAction starts PickUp, which offers two ways into Drop: the action button and
 * the exit stored with player 1's state. The routines share `rigid`, `_rigidbody`, `_anim` and the
 * global carry latch, so their order matters. Drop is static and holds the trigger through a Ref,
 * because it runs on the hub and may outlast the trigger.
 */
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/CarrySteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

// Copies values instead of keeping the body, which no longer exists when Drop needs them.
BlockPickUpTrigger::RigidbodyState::RigidbodyState(const engine::Rigidbody& body)
    : mass(body.mass()),
      drag(body.drag()),
      angularDrag(body.angularDrag()),
      interpolation(body.interpolation()),
      collisionDetection(body.collisionDetectionMode()),
      constraints(body.constraints()),
      useGravity(body.useGravity()) {}

// The kinematic state is not part of the copy; Drop sets it itself when it freezes the block.
void BlockPickUpTrigger::RigidbodyState::ApplyTo(engine::Rigidbody& body) const {
  body.SetMass(mass);
  body.SetDrag(drag);
  body.SetAngularDrag(angularDrag);
  body.SetInterpolation(interpolation);
  body.SetCollisionDetectionMode(collisionDetection);
  body.SetConstraints(constraints);
  body.SetUseGravity(useGravity);
}

// The block is looked up as the parent on each call, and the result is null for a trigger without
// a parent, which both routines test.
engine::GameObject* BlockPickUpTrigger::Block() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void BlockPickUpTrigger::Start() {
  transformRotation = transform()->eulerAngles();
  if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
}

void BlockPickUpTrigger::PerformAction(engine::GameObject* player) {
  // The latch is shared by all triggers, so while one block is carried a press on another trigger
  // does nothing.
  if (AppConstant::IsTriggered || !player) return;
  _anim = PuzzleSteps::AnimatorOf(player);
  PuzzleSteps::ShowActionButton(false);
  StartCoroutine(PickUp(engine::Ref<engine::GameObject>(player)));
}

void BlockPickUpTrigger::DropBlock(engine::GameObject* player) {
  auto hub = FiniteStateHandler::instance;
  if (!hub) return;
  hub->StartCoroutine(Drop(engine::Ref<BlockPickUpTrigger>(this), engine::Ref<engine::GameObject>(player)));
}

void BlockPickUpTrigger::FreezJumpWhileBoxinHand(engine::GameObject* character, bool on) {
  CarrySteps::FreezeJumpOfPlayer1(character, on);
}

engine::Routine BlockPickUpTrigger::PickUp(engine::Ref<engine::GameObject> player) {
  CarrySteps::SwitchButtonInteractable(false);
  // Set before the first wait, so that no second lift can start during this one.
  AppConstant::IsTriggered = true;
  // The callbacks below can be called long after this routine has ended, so they hold a Ref that
  // can be tested and not a bare this.
  engine::Ref<BlockPickUpTrigger> self(this);
  Utilities::SavePlayerState(
      CarrySteps::Player1Data(), PlayerActionState::Action,
      [self](engine::GameObject* p) { return Drop(self, engine::Ref<engine::GameObject>(p)); }, true, nullptr);
  Utilities::FreezCharacterMovement(player.Get(), false);

  engine::Ref<engine::GameObject> block(Block());
  if (_rigidbody) {
    // The copy must be made before the constraints change in the next line, or the drop would
    // restore the freeze of the lift instead of the block's own settings.
    rigid.emplace(*_rigidbody);
    _rigidbody->SetConstraints(kFreezeAll);
    _rigidbody->SetIsKinematic(false);
  }
  if (block)
    if (auto* handler = block->GetComponent<BlockHandler>()) PuzzleSteps::SetActive(handler->IndicatorObject, false);

  // The button is bound here but shown only after the waits below, when the block is in the hands.
  CarrySteps::BindActionButton([self, player] {
    if (self) self->DropBlock(player.Get());
  });
  // Off for the whole carry, so the trigger cannot be entered again; Drop switches it on near its
  // end.
  if (_boxCollider) _boxCollider->SetEnabled(false);

  engine::Transform* body = _anim ? _anim->transform() : player->transform();
  PuzzleSteps::WalkOnto(body, target.Get(), moveDuration);
  co_await engine::WaitForSeconds(moveDuration);

  if (engine::BodyIK* ik = CarrySteps::IKOf(player.Get()))
    Utilities::SetupIK(ik, leftIK.Get(), leftElbow.Get(), rightIK.Get(), rightElbow.Get(), rotationWeight,
                       positionWeight, bendGoalWeight);

  if (vPushActionController* push = CarrySteps::PushControllerOf(player.Get())) {
    // The controller may disappear during the animation wait, so it is held as a Ref and tested
    // again before its hold point is used.
    engine::Ref<vPushActionController> pushRef(push);
    if (_anim) _anim->Play("BlockPick");
    co_await engine::WaitForSeconds(pickupAnimationDelay);
    PuzzleSteps::PlaySound("Box Pick", 1.f);
    if (block && pushRef && pushRef->blockTransform) {
      // The world position and rotation are read before the change of parent and written back
      // after it, so the block does not jump when it joins the hold point.
      engine::Vector3 at = block->transform()->position();
      engine::Quaternion turned = block->transform()->rotation();
      block->transform()->SetParent(pushRef->blockTransform.Get(), false);
      block->transform()->SetPosition(at);
      block->transform()->SetRotation(turned);
    }
    if (player) {
      CarrySteps::KeepYawOnly(player->transform());
      Utilities::FreezCharacterMovement(player.Get(), true);
      CarrySteps::SetWalkByDefault(player.Get(), true);
      FreezJumpWhileBoxinHand(player.Get(), false);
    }
    co_await engine::WaitForSeconds(particleDelay);
  } else {
    co_await engine::WaitForSeconds(moveDuration);
  }

  PuzzleSteps::ShowActionButton(true);
  // The removal has to be immediate: Drop asks the block for a body and adds one only if there is
  // none, so a body still waiting to be destroyed would be reused.
  if (block)
    if (auto* body = block->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
  _rigidbody.Reset();
}

engine::Routine BlockPickUpTrigger::Drop(engine::Ref<BlockPickUpTrigger> self, engine::Ref<engine::GameObject> player) {
  if (!self) co_return;
  engine::Ref<engine::GameObject> block(self->Block());
  if (block) {
    // A body is still there if the drop comes before the lift has reached its end; it is then kept
    // and not doubled.
    auto* body = block->GetComponent<engine::Rigidbody>();
    if (!body) body = block->AddComponent<engine::Rigidbody>();
    if (auto* handler = block->GetComponent<BlockHandler>()) handler->AssignRigidbody();
    // Covers a block without a handler, or one whose list leaves out this trigger.
    if (!self->_rigidbody) self->_rigidbody = body;
  }
  if (self->_rigidbody) {
    if (self->rigid)
      self->rigid->ApplyTo(*self->_rigidbody);
    else
      engine::Log::Warning("BlockPickUpTrigger: {0} was lifted without a rigid body; the drop keeps the new body's settings",
                           self->gameObject()->name());
  }

  AppConstant::IsTriggered = false;
  Utilities::SavePlayerState(CarrySteps::Player1Data(), PlayerActionState::Free, {}, true, nullptr);
  // Must follow ApplyTo, which may have restored a full freeze: an earlier drop ends with
  // kFreezeAll, and the next lift saves that value. Without the reset the block would hang in the
  // air on its second drop.
  if (self->_rigidbody) self->_rigidbody->SetConstraints(0);
  if (engine::BodyIK* ik = CarrySteps::IKOf(player.Get())) Utilities::ResetIK(ik);
  CarrySteps::ClearActionButton();

  if (self->_anim) self->_anim->Play("BlockPick");
  if (block) {
    block->transform()->SetParent(nullptr, true);
    block->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  PuzzleSteps::PlaySound("Box Drop", 1.f);
  co_await engine::WaitForSeconds(pickupAnimationDelay);
  // The trigger can be destroyed during a wait while the hub keeps this routine running, so it is
  // tested after each one.
  if (!self) co_return;

  if (self->_rigidbody) {
    // By now the block has had 0.8 s to fall and settle; from here it is held still until the next
    // lift.
    self->_rigidbody->SetConstraints(kFreezeAll);
    self->_rigidbody->SetIsKinematic(true);
  }
  if (self->_blockDropParticleSystem) self->_blockDropParticleSystem->Play();
  co_await engine::WaitForSeconds(particleDelay);
  if (!self) co_return;

  if (player) {
    // Reverses what the lift set on the character: jumping returns and walking is no longer the
    // default.
    FreezJumpWhileBoxinHand(player.Get(), true);
    CarrySteps::SetWalkByDefault(player.Get(), false);
    CarrySteps::KeepYawOnly(player->transform());
  }
  // Undoes a parent that a container or platform gave the block since the drop began.
  if (!self->_hasParentNull && block) {
    block->transform()->SetParent(nullptr, true);
    block->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  co_await engine::WaitForSeconds(particleDelay);
  if (!self) co_return;

  // Comes back 0.8 + 0.5 + 0.5 = 1.8 s after the drop began, so this side cannot start a new lift
  // while the routine still moves the block.
  if (self->_boxCollider) self->_boxCollider->SetEnabled(true);
  CarrySteps::SwitchButtonInteractable(true);
}

void BlockPickUpTrigger::Bind(engine::ClassBinder<BlockPickUpTrigger>& b) {
  using T = BlockPickUpTrigger;
  BindInteractive(b);
  b.Field("target", &T::target)
      .Field("positionWeight", &T::positionWeight)
      .Field("rotationWeight", &T::rotationWeight)
      .Field("bendGoalWeight", &T::bendGoalWeight)
      .Field("leftIK", &T::leftIK)
      .Field("leftElbow", &T::leftElbow)
      .Field("rightIK", &T::rightIK)
      .Field("rightElbow", &T::rightElbow)
      .Field("transformRotation", &T::transformRotation)
      .Field("_anim", &T::_anim)
      .Field("_boxCollider", &T::_boxCollider)
      .Field("_rigidbody", &T::_rigidbody)
      .Field("_blockDropParticleSystem", &T::_blockDropParticleSystem)
      .Field("_hasParentNull", &T::_hasParentNull)
      .Method("DropBlock", &T::DropBlock);
}

}  // namespace game
