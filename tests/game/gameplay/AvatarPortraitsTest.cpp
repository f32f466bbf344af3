/*
 * Checks how the two character portraits trade places when control passes from one character to
 * the other, and how the health bars follow. The fixture builds the portraits, the two spots, the
 * badges and the bars by hand and gives them to the component before switching it on. The tests
 * then call the component directly, run the clock until the movement has ended and read positions,
 * scale, alpha, order and fill. Health comes from the shared player data, so it is set there
 * before an update is asked for.
 */
#include <gtest/gtest.h>

#include "game/Gameplay/UI/AvatarActiveAnimation.h"
#include "tests/game/gameplay/GameplayWorld.h"

namespace {

class Portraits : public gameplay_test::GameplayWorld {
 protected:
  void SetUp() override {
    // The base has to run first because the canvas used on the next line comes from it.
    GameplayWorld::SetUp();
    auto* go = Create("Avatars", canvas->transform());
    go->SetActive(false);
    avatars = go->AddComponent<game::AvatarActiveAnimation>();
    female = Portrait("Female", go);
    male = Portrait("Male", go);
    avatars->_femaleAvatar = female;
    avatars->_maleAvatar = male;
    avatars->_activeTransform = Spot("Front", {0.f, 0.f});
    avatars->_deactiveTransform = Spot("Back", {-120.f, 40.f});
    avatars->_deactiveScaling = {0.6f, 0.6f, 0.6f};
    avatars->_femaleAvatarSheild = Create("FemaleShield");
    avatars->_maleAvatarSheild = Create("MaleShield");
    avatars->_femaleAvatarFreezing = Create("FemaleFreezing");
    avatars->currentPlayerName = Create("Name")->AddComponent<engine::Text>();
    avatars->currentPlayerFiller = Create("Front bar")->AddComponent<engine::Image>();
    avatars->previousPlayerFiller = Create("Back bar")->AddComponent<engine::Image>();
    go->SetActive(true);
  }
  // Both images start fully transparent, so an alpha of 1 later can only come from the component.
  // The face is the portrait's first child, the place where the component looks for the child
  // image.
  engine::GameObject* Portrait(const std::string& name, engine::GameObject* parent) {
    auto* go = Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>()->SetColor({1.f, 1.f, 1.f, 0.f});
    Create(name + "Face", go->transform())->AddComponent<engine::Image>()->SetColor({1.f, 1.f, 1.f, 0.f});
    return go;
  }
  engine::RectTransform* Spot(const std::string& name, engine::Vector2 at) {
    auto* r = Create(name)->AddComponent<engine::RectTransform>();
    r->SetAnchoredPosition(at);
    return r;
  }
  engine::Vector2 At(engine::GameObject* g) const { return g->GetComponent<engine::RectTransform>()->anchoredPosition(); }

  game::AvatarActiveAnimation* avatars = nullptr;
  engine::GameObject* female = nullptr;
  engine::GameObject* male = nullptr;
};

// With the male in front, his shield and her freezing badge are on. Switching back reverses the
// places and turns both the freezing badge off and her shield on. Whichever is in control takes
// sibling index 0.
TEST_F(Portraits, TheControlledOneComesToTheFrontWithItsBadges) {
  EXPECT_EQ(avatars->_femaleChildImage.Get(), female->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>());
  avatars->OnActiveMaleAvatar();
  RunFor(0.6);
  EXPECT_NEAR(At(male).x, 0.f, 1e-3f);
  EXPECT_NEAR(At(female).x, -120.f, 1e-3f);
  EXPECT_NEAR(female->transform()->localScale().x, 0.6f, 1e-3f);
  EXPECT_NEAR(male->transform()->localScale().x, 1.f, 1e-3f);
  EXPECT_FLOAT_EQ(male->GetComponent<engine::Image>()->color().a, 1.f);
  EXPECT_FLOAT_EQ(avatars->_maleChildImage->color().a, 1.f);
  EXPECT_EQ(male->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(avatars->currentPlayerName->text(), "Oren");
  EXPECT_TRUE(avatars->_maleAvatarSheild->activeSelf());
  EXPECT_TRUE(avatars->_femaleAvatarFreezing->activeSelf());
  EXPECT_FALSE(avatars->_femaleAvatarSheild->activeSelf());

  avatars->OnActiveFemaleAvatar();
  RunFor(0.6);
  EXPECT_NEAR(At(female).x, 0.f, 1e-3f);
  EXPECT_EQ(female->transform()->GetSiblingIndex(), 0);
  EXPECT_FALSE(avatars->_femaleAvatarFreezing->activeSelf());
  EXPECT_TRUE(avatars->_femaleAvatarSheild->activeSelf());
}

// The bars show health out of 100. With player 2 in control, the front bar gets 40 / 100 = 0.4 and
// the back bar 0.8.
TEST_F(Portraits, HealthBarsFollowTheControlledOneAndOtherStatesLeaveThem) {
  players->player1Data.health = 80.f;
  players->player2Data.health = 40.f;
  avatars->PlayerHealthUpdate(game::GameplayUIEnum::Player2Control);
  RunFor(0.6);
  EXPECT_NEAR(avatars->currentPlayerFiller->fillAmount(), 0.4f, 1e-3f);
  EXPECT_NEAR(avatars->previousPlayerFiller->fillAmount(), 0.8f, 1e-3f);
  // A pause names no controlled character, so the front bar has to keep its 0.4 and not change
  // sides.
  avatars->PlayerHealthUpdate(game::GameplayUIEnum::PausePanel);
  RunFor(0.6);
  EXPECT_NEAR(avatars->currentPlayerFiller->fillAmount(), 0.4f, 1e-3f);
}

}  // namespace
