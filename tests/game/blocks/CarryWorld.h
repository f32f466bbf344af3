/*
 * Builds the shared ground for the block, container and platform tests. The constructor supplies
 * the sounds, player 1's animator and push controller and a floor, then steps once, so a derived
 * fixture starts from a running world. MakeBlock returns a block already wired to its pick-up
 * side, and a test begins a carry by calling PerformAction on that side's trigger. The small
 * queries at the end read what a carry changes on player 1 and on the switch button.
 */
#pragma once
// The puzzle world with player 1 ready to carry: an animator that knows "BlockPick", a push
// controller with its two hold points, and blocks and stones made to order.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Movement/vPushActionController.h"
#include "game/Puzzles/Mechanical/BlockHandler.h"
#include "game/Puzzles/Mechanical/BlockPickUpTrigger.h"
#include "tests/game/puzzles/PuzzleWorld.h"
#include "tests/support/CharacterHelpers.h"

namespace game {

class CarryWorld : public PuzzleWorld {
 protected:
  // BlockPick, at 0.8 s, and GateOpen, at 2.5 s, return to Locomotion by themselves at exit time
  // 1, which is the end of the clip. LadderPully loops and has no way out of its own.
  static constexpr const char* kCharacter = R"({"layers": [{"name": "Base", "defaultState": "Locomotion",
      "states": [{"name": "Locomotion", "length": 1, "loop": true},
                 {"name": "BlockPick", "length": 0.8, "transitions": [{"to": "Locomotion", "hasExitTime": true, "exitTime": 1}]},
                 {"name": "GateOpen", "length": 2.5, "transitions": [{"to": "Locomotion", "hasExitTime": true, "exitTime": 1}]},
                 {"name": "LadderPully", "length": 1, "loop": true}]}],
      "parameters": [{"name": "PullyEnd", "type": "Trigger"}]})";

  CarryWorld() {
    for (const char* name : {"Box Pick", "Box Drop", "Lever Pull", "DraggingStone", "Pully rotate", "platform_sound",
                             "Door Open Successfully"})
    {
      audio->audioClips.emplace_back(engine::AudioClip::Create(name, 0.3f));
      // The same clip goes into the list and under its name into the dictionary. try_emplace keeps
      // an entry that is already there.
      audio->audioClipDictionary.try_emplace(name, audio->audioClips.back());
    }
    animator = p1->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromText(kCharacter, "Character"));
    push = p1->AddComponent<vPushActionController>();
    // Both hold points are children of player 1, so what hangs from them moves and turns with her.
    push->blockTransform = Create("BlockHold", p1->transform())->transform();
    push->blockTransform->SetLocalPosition({0.f, 1.f, 0.6f});
    push->stoneTransform = Create("StoneHold", p1->transform())->transform();
    push->stoneTransform->SetLocalPosition({0.f, 1.f, 0.5f});
    players->player1Data.vPushActionController = push;
    // Must stay qualified: inside this class the member MakeBlock hides the free function of the
    // same name.
    testing_support::MakeBlock("Floor", {0.f, 0.f, 0.f}, {60.f, 1.f, 60.f});
    Step();
  }

  // Plain pointers into the world, which owns the objects. The handler sits on the block itself,
  // the trigger on a child of it.
  struct Block {
    BlockHandler* handler = nullptr;
    BlockPickUpTrigger* trigger = nullptr;
    // Looked up on each call because the carry removes the body and the drop adds a new one: null
    // while carried, and a pointer kept from before the lift would be stale.
    engine::Rigidbody* body() const { return handler->GetComponent<engine::Rigidbody>(); }
  };

  // A block with one pick-up side, its body set away from every default.
  Block MakeBlock(const std::string& name, engine::Vector3 at, Blocks index = Blocks::Block_1) {
    auto* go = Create(name);
    go->SetTag("Box");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(3.f);
    body->SetDrag(0.4f);
    body->SetAngularDrag(0.2f);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    body->SetConstraints(2);
    body->SetUseGravity(false);
    Block b;
    b.handler = go->AddComponent<BlockHandler>();
    b.handler->blockIndex = index;
    auto* side = Create(name + "Side", go->transform());
    auto* box = side->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Wider than the block, so it can be reached from outside: (1.2 - 0.8) / 2 = 0.2 beyond it on
    // each side.
    box->SetSize({1.2f, 1.f, 1.2f});
    b.trigger = side->AddComponent<BlockPickUpTrigger>();
    b.trigger->inputAction = TriggerAction::GetButtonDown;
    b.trigger->playerSelection = PlayerPerformTriggerAction::Player_1;
    b.trigger->target = Create(name + "Stand", go->transform())->transform();
    // Lowers the stand by the 0.4 at which most tests place a block: for a block at (0, 0.4, 2) it
    // lies on the ground at (0, 0, 1).
    b.trigger->target->SetLocalPosition({0.f, -0.4f, -1.f});
    // The trigger keeps its own reference to the body, separate from the component on the block,
    // so a test can clear one and leave the other.
    b.trigger->_rigidbody = body;
    b.handler->blockPickupTrigger.emplace_back(side);
    b.handler->IndicatorObject = Create(name + "Marker", go->transform());
    return b;
  }

  bool SwitchUsable() const { return switchButton->interactable(); }
  // True during a carry and false after it; CanJump goes the other way.
  bool Walks() const { return players->player1Data.controller->walkByDefault(); }
  bool CanJump() const { return players->player1Data.input->jumpInput().useInput; }

  engine::Animator* animator = nullptr;
  vPushActionController* push = nullptr;
};

}  // namespace game
