// The rotating light: receivers toggled by the detector's touches, and a completion that runs once
// when every light is on, whichever touch switched the last one on.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/Puzzles/Light/RotatingLightDetectorTrigger.h"
#include "game/Puzzles/Light/RotatingLightPuzzleHandler.h"
#include "game/Puzzles/Light/RotatingLightRecieverHandler.h"
#include "tests/game/ringpuzzles/RingWorld.h"

namespace game {
namespace {

// Two receivers, each with its own ray, are touched by calling the detector's trigger method
// directly. A touch passes from the detector to the receiver's ray, and the puzzle then looks at
// its list of lights to decide on completion. The fixture counts completions through a listener,
// so a repeated one would show. Tests that touch a or b call SetUpColliders first, because Touch
// passes on the collider found on the receiver.
class RotatingLightTest : public RingWorld {
 protected:
  RotatingLightTest() {
    puzzle = Create("RotatingLight")->AddComponent<RotatingLightPuzzleHandler>();
    puzzle->OnPuzzleCompletion.AddListener([this] { ++completions; });
    detector = Create("Detector")->AddComponent<RotatingLightDetectorTrigger>();
    detector->_tagName = "LightReceiver";
    detector->puzzleHandler = puzzle;
    for (auto** r : {&a, &b}) {
      auto* go = Create("Receiver");
      go->SetTag("LightReceiver");
      *r = go->AddComponent<RotatingLightRecieverHandler>();
      (*r)->ray = Create("Ray");
      (*r)->ray->SetActive(false);
      // The list holds the same ray objects that the receivers switch, so both a and b must be lit
      // before the puzzle can complete.
      puzzle->lightParticle.push_back((*r)->ray);
    }
  }
  void Touch(RotatingLightRecieverHandler* r) { detector->OnTriggerEnter(r->GetComponent<engine::BoxCollider>()); }
  void Touch(engine::Component* c) { detector->OnTriggerEnter(c->GetComponent<engine::BoxCollider>()); }
  void SetUpColliders() {
    for (auto* r : {a, b}) r->gameObject()->AddComponent<engine::BoxCollider>();
  }

  RotatingLightPuzzleHandler* puzzle = nullptr;
  RotatingLightDetectorTrigger* detector = nullptr;
  RotatingLightRecieverHandler* a = nullptr;
  RotatingLightRecieverHandler* b = nullptr;
  int completions = 0;
};

TEST_F(RotatingLightTest, TouchesToggleTheRayAfterTheFirst) {
  SetUpColliders();
  // Only a is touched, and b's ray stays off, so the lit turns here can't complete the puzzle.
  const bool expected[] = {true, false, true, false};
  for (bool on : expected) {
    Touch(a);
    EXPECT_EQ(a->ray->activeSelf(), on);
  }
  EXPECT_EQ(completions, 0);
}

TEST_F(RotatingLightTest, ARaySwitchedBackOnCanCompleteAndTheCompletionRunsOnce) {
  SetUpColliders();
  Touch(a);
  Touch(a);  // off again
  Touch(b);
  EXPECT_EQ(completions, 0);
  Touch(a);  // back on: every light is on now
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Logged("Puzzle complete"));
  // These two touches switch b off and on again, so every light is lit a second time, yet the
  // count must stay at one.
  Touch(b);
  Touch(b);
  EXPECT_EQ(completions, 1);
}

TEST_F(RotatingLightTest, ColliderWithoutTheTagOrTheReceiverChangesNothing) {
  auto* tagged = Create("Tagged");
  tagged->SetTag("LightReceiver");
  auto* plain = Create("Plain");
  auto* receiver = plain->AddComponent<RotatingLightRecieverHandler>();
  receiver->ray = Create("PlainRay");
  receiver->ray->SetActive(false);
  // The first object has the tag but no receiver, the second a receiver but no tag; each must be
  // turned away without an entry in the toggle map.
  Touch(tagged->AddComponent<engine::BoxCollider>());
  Touch(plain->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(detector->_objectToggleStates.empty());
  EXPECT_FALSE(receiver->ray->activeSelf());
}

TEST_F(RotatingLightTest, AnEmptyLightListCompletesAtTheFirstNewReceiver) {
  SetUpColliders();
  // With no lights listed, none can be unlit, so a single touch is enough.
  puzzle->lightParticle.clear();
  Touch(a);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
