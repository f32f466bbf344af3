/*
 * Checks when 2D trigger messages are sent, to whom and in what order, as a strip of cards slides
 * past a fixed trigger. The tests move the parent object, run physics steps and then read the
 * shared journal. Moving or switching something sends nothing by itself; the messages come with
 * the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
using physics_test::Journal;
using physics_test::Lines;
using Strings = std::vector<std::string>;

namespace {

// A level-card strip: cards on a scrolling content object pass a chooser trigger in the middle.
class Triggers2D : public physics_test::PhysicsFixture {
 protected:
  void SetUp() override {
    GameObject* middle = At("Chooser", {0, 0, 0});
    chooser = middle->AddComponent<BoxCollider2D>();
    chooser->SetIsTrigger(true);
    chooser->SetSize({1, 4});
    // The only body in the scene. The cards have colliders alone, so each pair depends on this one
    // to produce messages.
    body = middle->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    Probe(chooser, "chooser");
    content = At("Content", {0, 0, 0});
    for (int i = 0; i < 3; ++i) {
      // The cards sit at x 3, 6 and 9 while the content is at 0, so scrolling by -3 or -6 centres
      // card 0 or card 1 on the chooser.
      GameObject* c = At("Card" + std::to_string(i), {3.f * static_cast<float>(i) + 3.f, 0, 0}, content->transform());
      cards.push_back(c->AddComponent<BoxCollider2D>());
      cards.back()->SetSize({2, 3});
      Probe(cards.back(), "card" + std::to_string(i));
    }
  }
  void ScrollTo(float x) { content->transform()->SetPosition({x, 0, 0}); }

  BoxCollider2D* chooser = nullptr;
  Rigidbody2D* body = nullptr;
  GameObject* content = nullptr;
  std::vector<BoxCollider2D*> cards;
};

TEST_F(Triggers2D, CardsEnterAndLeaveTheChooserAsTheStripScrolls) {
  Steps();
  EXPECT_TRUE(Journal().empty());
  ScrollTo(-3);  // card 0 on the chooser
  // Two steps but one enter for each side: staying inside must not repeat it.
  Steps(2);
  EXPECT_EQ(Journal(), (Strings{"chooser.TriggerEnter2D(Card0)", "card0.TriggerEnter2D(Chooser)"}));
  Journal().clear();
  ScrollTo(-6);  // card 1 on it, card 0 gone
  Steps();
  // Both exits come before the new enters, even though they happen in the same step.
  EXPECT_EQ(Journal(), (Strings{"chooser.TriggerExit2D(Card0)", "card0.TriggerExit2D(Chooser)",
                                "chooser.TriggerEnter2D(Card1)", "card1.TriggerEnter2D(Chooser)"}));
}

TEST_F(Triggers2D, SwitchingACardOffSendsNoExitAndOnAgainEntersNextStep) {
  ScrollTo(-3);
  Steps();
  Journal().clear();
  // Cleared just before, so an empty journal after the step proves that disabling sends no exit.
  cards[0]->SetEnabled(false);
  Steps();
  EXPECT_TRUE(Journal().empty());
  cards[0]->SetEnabled(true);
  EXPECT_TRUE(Journal().empty());
  Steps();
  EXPECT_EQ(Lines("Enter2D"), (Strings{"chooser.TriggerEnter2D(Card0)", "card0.TriggerEnter2D(Chooser)"}));
}

TEST_F(Triggers2D, NeedABodyOnOneSide) {
  // A static body does not count as the moving side of a pair, so a full overlap stays silent
  // until the type changes.
  body->SetBodyType(RigidbodyType2D::Static);
  ScrollTo(-3);
  Steps();
  EXPECT_TRUE(Journal().empty());
  body->SetSimulated(true);
  body->SetBodyType(RigidbodyType2D::Kinematic);
  Steps();
  EXPECT_EQ(Lines("Enter2D").size(), 2u);
}

TEST_F(Triggers2D, ATurnedCardMeetsTheChooserByItsCorner) {
  // The card is 2 wide, so its left edge is at 0.7 while the chooser ends at 0.5.
  ScrollTo(-1.3f);  // card 0 at x 1.7, its edge 0.2 short of the chooser's
  Steps();
  EXPECT_TRUE(Journal().empty());
  // Turned by 45 degrees, half sides 1 and 1.5 reach (1 + 1.5) * 0.707, about 1.77, so the corner
  // passes x 0 and lies inside the chooser.
  cards[0]->transform()->SetRotation(Quat::Euler(0, 0, 45));
  Steps();
  EXPECT_EQ(Lines("Enter2D").size(), 2u);
}

}  // namespace

}  // namespace engine
