// The level panel: card texts from the saved progress, the scroll limit, the centre trigger that
// chooses a card, the road from Play into the gameplay scene, and the level buttons' marks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainMenu/LevelButtonClickable.h"
#include "game/MainMenu/LevelButtonTrigger.h"
#include "game/MainMenu/LevelScrollController.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "tests/game/menus/MenuWorld.h"
#include "tests/support/UiHelpers.h"

namespace menus_test {
namespace {

using game::LevelSelectionManager;

// Tests the level panel, its scroller, the trigger that picks a card and the manager's level
// buttons against a menu built in code. The saved totalUnlockLevel feeds most of it: it decides
// which cards are readable and how far the scroller may go. Moving a card into the centre trigger
// writes the static currentLevelIndex, which Play then carries into the gameplay scene. The
// derived fixtures add a scroller, a trigger, or both together. The unlocked level has to be in
// the record before a scroller is switched on.
class Levels : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    BuildMenu();
    Step();
  }
  // Puts the text on a child object of the card, so each text has an object of its own that can
  // carry further components.
  engine::Text* CardText(const std::string& name, engine::GameObject* card) {
    return Create(name, card->transform())->AddComponent<engine::Text>();
  }
};

TEST_F(Levels, CardsPastTheHighestUnlockedLevelShowAQuestionMarkAndAsterisks) {
  // The value is compared with the zero-based index, so 1 unlocks the cards at index 0 and 1,
  // which show the numbers 1 and 2.
  record->_gameData.totalUnlockLevel = 1;
  for (int i = 0; i < 4; ++i) {
    game::LevelData d;
    auto* card = Create("Card" + std::to_string(i), level->transform());
    d.levelNumber = std::to_string(i + 1);
    d.levelNumberText = CardText("Number", card);
    d.levelDescriptionText = CardText("Description", card);
    // The card at index 1 gets no word id although it is unlocked, which shows that the locked
    // description also serves as the fallback for a missing text.
    if (i != 1) {
      auto* words = d.levelDescriptionText->gameObject()->AddComponent<engine::LocalizedText>();
      words->SetEnabled(false);  // the panel writes the description itself
      words->SetWordId(500);
    }
    level->SelectedLevelData.push_back(d);
  }
  level->CheckLevelsStatus();
  // The list holds copies of the data built above, so the unlock flags have to be read back from
  // the panel's own entries.
  const auto& cards = level->SelectedLevelData;
  EXPECT_EQ(cards[0].levelNumberText->text(), "1");
  EXPECT_EQ(cards[0].levelDescriptionText->text(), "Walk, switch and climb");
  EXPECT_EQ(cards[1].levelNumberText->text(), "2");
  EXPECT_EQ(cards[1].levelDescriptionText->text(), game::LevelSelectionPanel::LockedDescription)
      << "no word id to show";
  for (int i : {2, 3}) {
    EXPECT_EQ(cards[static_cast<size_t>(i)].levelNumberText->text(), "?");
    EXPECT_EQ(cards[static_cast<size_t>(i)].levelDescriptionText->text(), "*** **** ** ******** ** **** **** ****** ***");
    EXPECT_FALSE(cards[static_cast<size_t>(i)]._isLevelUnlock);
  }
  EXPECT_TRUE(cards[1]._isLevelUnlock);
}

TEST_F(Levels, ThePanelShowsOnlyTheChosenSeasonsScrollerAndReportsItsScreenOneFrameLater) {
  for (int k = 0; k < 3; ++k) level->SeasonScroller.emplace_back(Create("Scroller" + std::to_string(k), level->transform()));
  // The index is static and is read when the panel opens, so it is set before the switch. Of the
  // scrollers 0, 1 and 2, just the middle one may stay on.
  game::SeasonSelectionPanel::CurrentSeasonIndex = 1;
  menu->SwitchToLevelSelection();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(level->SeasonScroller[static_cast<size_t>(k)]->activeSelf(), k == 1);
  Step();
  EXPECT_FALSE(Funnel("Screen_LevelSelection")) << "its first frame waits one more";
  Step();
  EXPECT_TRUE(Funnel("Screen_LevelSelection"));
}

TEST_F(Levels, RefillAddsFiveEnergyUpToTheMaximumSavesAndClosesThePanel) {
  level->_refilHealthPanel = Create("Refill", level->transform());
  // 97 + 5 would be 102, so the count must stop at 100. The stored record is read as well, to
  // prove that the capped value was saved and not just kept in memory.
  Health()->SetCount(97);
  level->RefilHealth();
  EXPECT_EQ(Health()->Count(), 100);
  EXPECT_EQ(Stored().GetInventory(game::Currency::currencyType::Health)->Count(), 100);
  EXPECT_FALSE(level->_refilHealthPanel->activeSelf());
}

// The scroll limit.

struct LimitCase {
  // The highest unlocked level, the number of levels that come before this scroller's first card,
  // and the number of cards in the scroller.
  int unlocked, minus, total;
  // The expected normalized position, from 0 at the first card to 1 at the last.
  float limit;
};

class ScrollLimits : public Levels, public ::testing::WithParamInterface<LimitCase> {};

// The expected position is (unlocked - minus) / (total - 1), held between 0 and 1. The scroller is
// built switched off and turned on last, so the controller starts with its fields and the saved
// level in place.
TEST_P(ScrollLimits, TheScrollerRestsOnTheHighestUnlockedCardWithinItsEnds) {
  const LimitCase& c = GetParam();
  record->_gameData.totalUnlockLevel = c.unlocked;
  auto* go = Off("Scroller");
  go->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.f, 400.f});
  auto* scroll = go->AddComponent<engine::ScrollRect>();
  auto* content = Create("Content", go->transform())->AddComponent<engine::RectTransform>();
  // The content is wider than the view by 400 for each card after the first, so one card step is 1
  // / (total - 1) of the range. The max keeps the width from falling below the view when there are
  // no cards.
  content->SetSizeDelta({1000.f + 400.f * static_cast<float>(std::max(0, c.total - 1)), 400.f});
  scroll->SetContent(content);
  auto* controller = go->AddComponent<game::LevelScrollController>();
  controller->scrollRect = scroll;
  controller->totalLevels = c.total;
  controller->minusLevels = c.minus;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), c.limit);
  // A single card makes the divisor total - 1 zero, and the limit must still be a number.
  EXPECT_FALSE(std::isnan(controller->ScrollLimit()));
}

// With 15 cards, level 7 gives 7 / 14 = 0.5 and level 20 is cut to 1. With 9 earlier levels and 12
// cards, level 12 gives 3 / 11, while level 5 gives -4 / 11 and is raised to 0. The last case has
// one card and rests at 0.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollLimits,
                         ::testing::Values(LimitCase{0, 0, 15, 0.f}, LimitCase{7, 0, 15, 0.5f},
                                           LimitCase{20, 0, 15, 1.f}, LimitCase{9, 9, 12, 0.f},
                                           LimitCase{12, 9, 12, 3.f / 11.f}, LimitCase{5, 9, 12, 0.f},
                                           LimitCase{3, 0, 1, 0.f}));

class Scrolling : public Levels {
 protected:
  void SetUp() override {
    Levels::SetUp();
    auto* go = Off("Scroller");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.f, 400.f});
    scroll = go->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    // Without inertia the content stops where the pointer stops, so the position after a drag can
    // be calculated exactly.
    scroll->SetInertia(false);
    auto* content = Create("Content", go->transform())->AddComponent<engine::RectTransform>();
    // 15 cards have 14 gaps of 400, which gives a scrollable range of 5600 pixels. The drag tests
    // convert pixels to positions with this number.
    content->SetSizeDelta({1000.f + 400.f * 14.f, 400.f});
    scroll->SetContent(content);
    controller = go->AddComponent<game::LevelScrollController>();
    controller->scrollRect = scroll;
    controller->totalLevels = 15;
  }
  // Writes the unlocked level before switching the scroller on, because the starting position is
  // taken from it at that moment.
  void Open(int unlocked) {
    record->_gameData.totalUnlockLevel = unlocked;
    scroll->gameObject()->SetActive(true);
  }
  engine::ScrollRect* scroll = nullptr;
  game::LevelScrollController* controller = nullptr;
};

TEST_F(Scrolling, WithNothingUnlockedTheScrollerCannotBeDraggedPastTheFirstCard) {
  Open(0);
  // A drag to the left moves towards later cards. With level 0 the limit is 0, so the 800 pixels
  // must have no effect.
  EXPECT_TRUE(testing_support::Drag("Canvas/Scroller", {-800.f, 0.f}, 8));
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
}

TEST_F(Scrolling, ThePlayerScrollsBackFreelyButNeverPastTheHighestUnlockedCard) {
  Open(7);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  EXPECT_TRUE(testing_support::Drag("Canvas/Scroller", {1200.f, 0.f}, 4));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f - 1200.f / 5600.f, 1e-5) << "back towards level 1";
  EXPECT_TRUE(testing_support::Drag("Canvas/Scroller", {-4000.f, 0.f}, 4));
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
}

// A controller that added its listener on each enable without removing it on disable would be
// counted twice here and would apply the limit twice for each change.
TEST_F(Scrolling, SwitchingTheScrollerOnAgainListensOnce) {
  Open(7);
  scroll->gameObject()->SetActive(false);
  scroll->gameObject()->SetActive(true);
  EXPECT_EQ(scroll->onValueChanged.listenerCount(), 1);
}

// The centre trigger.

class CardTrigger : public Levels {
 protected:
  // The small box stands at the origin and is kinematic, so it stays there while cards are moved
  // in and out of it. The shared shiner material is kept to check later which cards wear it.
  void SetUp() override {
    Levels::SetUp();
    auto* triggerObject = Create("Trigger");
    auto* box = triggerObject->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({20.f, 20.f});
    triggerObject->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    trigger = triggerObject->AddComponent<game::LevelButtonTrigger>();
    trigger->_playButton = Off("Play");
    // Play is offered up to and including level 5, the boundary that the tests with cards 5 and 6
    // rely on.
    trigger->_totalLevelsToShow = 5;
    shiner = engine::Material::Create("UI/Shiner");
    trigger->_shinerMaterial = shiner;
  }
  // Builds a card at its resting scale of 0.75, with the tag the trigger accepts. Even at full
  // size its collider reaches just 150 from its centre, so a card at x = 1000 is well clear of the
  // trigger.
  game::LevelButtonClickable* Card(int levelCount, float x) {
    auto* go = Create("Card" + std::to_string(levelCount));
    go->SetTag("Box");
    go->transform()->SetPosition({x, 0.f, 0.f});
    go->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({300.f, 400.f});
    auto* card = go->AddComponent<game::LevelButtonClickable>();
    card->LevelCount = levelCount;
    card->BaseCard = Create("Base", go->transform())->AddComponent<engine::Image>();
    card->CardOrnaments = Create("Ornaments", go->transform())->AddComponent<engine::Image>();
    card->CardGlow = Create("Glow", go->transform())->AddComponent<engine::Image>();
    // The number text is not assigned to a field of the card, so the card has to find it among its
    // children in order to fade it. The fixture's pointer refers to the card built last.
    number = CardText("Number", go);
    return card;
  }
  // Moves the card and gives physics time to notice. The default x puts it on the trigger, another
  // x takes it away.
  void Centre(game::LevelButtonClickable* card, float x = 0.f) {
    card->transform()->SetPosition({x, 0.f, 0.f});
    RunFor(0.05);  // a physics step or two
  }
  game::LevelButtonTrigger* trigger = nullptr;
  engine::Material* shiner = nullptr;
  engine::Text* number = nullptr;
};

TEST_F(CardTrigger, ACentredCardBecomesTheCurrentLevelGrowsLightsUpAndShowsPlay) {
  auto* card = Card(3, 1000.f);
  // Time passes with the card outside first, to show that its mere existence does not choose a
  // level.
  RunFor(0.05);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 0);
  Centre(card);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 3);
  EXPECT_TRUE(trigger->_playButton->activeSelf());
  EXPECT_TRUE(Sounding("level_slider"));
  EXPECT_EQ(card->CardGlow->color().a, 1.f);
  EXPECT_EQ(card->BaseCard->color().a, 1.f);
  EXPECT_EQ(card->CardOrnaments->material(), shiner);
  EXPECT_EQ(number->color().a, 1.f);
  // The colours above are checked straight after the entry because they change at once, while the
  // scale needs its 0.15 s.
  RunFor(0.2);
  EXPECT_NEAR(card->transform()->localScale().x, 1.f, 1e-4) << "grown in 0.15 s";
}

TEST_F(CardTrigger, ACardThatLeavesShrinksFadesAndHidesPlay) {
  auto* card = Card(2, 0.f);
  // The card is created inside the trigger, so this wait covers both its entry and the full
  // growth. The shrinking below therefore starts from scale 1.
  RunFor(0.25);
  ASSERT_TRUE(trigger->_playButton->activeSelf());
  Centre(card, 1000.f);
  EXPECT_FALSE(trigger->_playButton->activeSelf());
  EXPECT_EQ(card->CardGlow->color().a, 0.f);
  EXPECT_FLOAT_EQ(card->BaseCard->color().a, 0.35f);
  EXPECT_FLOAT_EQ(card->CardOrnaments->color().a, 0.35f);
  EXPECT_EQ(card->CardOrnaments->material(), nullptr) << "the default UI material";
  EXPECT_FLOAT_EQ(number->color().a, 0.25f);
  RunFor(0.2);
  EXPECT_NEAR(card->transform()->localScale().x, 0.75f, 1e-4);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 2) << "the level stays chosen";
}

// The choice and the Play button are decided separately: level 6 exceeds the 5 levels to show, so
// the index changes but the button stays hidden.
TEST_F(CardTrigger, ACardBeyondTheLevelsToShowIsChosenButHasNoPlay) {
  auto* card = Card(6, 1000.f);
  Centre(card);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 6);
  EXPECT_FALSE(trigger->_playButton->activeSelf());
  auto* last = Card(5, 2000.f);
  // Card 6 has to leave before card 5 enters. If they overlapped the trigger together, the late
  // exit of card 6 could hide the button that card 5 had just shown.
  Centre(card, 2000.f);
  Centre(last);
  EXPECT_TRUE(trigger->_playButton->activeSelf()) << "the last playable card";
}

TEST_F(CardTrigger, OnlyCollidersTaggedAsCardsAreChosen) {
  auto* card = Card(4, 1000.f);
  card->gameObject()->SetTag("Untagged");
  Centre(card);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 0);
  EXPECT_FALSE(trigger->_playButton->activeSelf());
}

// A season's scroller as the scene lays it out: the cards on the scroll content, the trigger in
// the middle of the view; dragging the content carries the cards' colliders through the trigger.
class ScrollerCards : public CardTrigger {
 protected:
  // Half the view plus a multiple of the spacing gives each card's place, and the tests state
  // their drags in multiples of the spacing.
  static constexpr float kView = 1000.f, kSpacing = 400.f;
  // Lays out 15 cards numbered from 0 to 14 and opens the scroller last, when the record, content,
  // trigger and controller are in place. The wait at the end lets physics report the card that
  // opened under the trigger.
  void Build(int unlocked) {
    record->_gameData.totalUnlockLevel = unlocked;
    trigger->_totalLevelsToShow = 14;
    auto* view = Off("Scroller");
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({kView, 400.f});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    auto* content = Create("Content", view->transform())->AddComponent<engine::RectTransform>();
    // Anchors and pivot sit at the left edge, so card positions count from the start of the
    // content and scrolling shifts them by a plain distance.
    content->SetAnchorMin({0.f, 0.5f});
    content->SetAnchorMax({0.f, 0.5f});
    content->SetPivot({0.f, 0.5f});
    content->SetSizeDelta({kView + kSpacing * 14.f, 400.f});
    scroll->SetContent(content);
    for (int i = 0; i < 15; ++i) {
      game::LevelButtonClickable* card = Card(i, 0.f);
      card->transform()->SetParent(content->transform(), false);
      auto* rect = card->gameObject()->AddComponent<engine::RectTransform>();
      rect->SetAnchorMin({0.f, 0.5f});
      rect->SetAnchorMax({0.f, 0.5f});
      // Card i lies at 500 + 400 * i. For card 7 that is 3300, and at position 0.5 the content has
      // moved by 2800, which leaves the card at 500, the middle of the view.
      rect->SetAnchoredPosition({kView / 2.f + kSpacing * static_cast<float>(i), 0.f});
    }
    // The trigger hangs on the view and not on the content, so it stays in the middle while the
    // cards pass through it.
    trigger->transform()->SetParent(view->transform(), false);
    trigger->gameObject()->AddComponent<engine::RectTransform>();
    auto* controller = view->AddComponent<game::LevelScrollController>();
    controller->scrollRect = scroll;
    controller->totalLevels = 15;
    view->SetActive(true);
    RunFor(0.1);
  }
  // A finger drag spread over `seconds`, one move a frame.
  void DragOver(float pixels, double seconds) {
    ASSERT_TRUE(testing_support::Delivered(engine::PointerDriver::BeginDrag("Canvas/Scroller")));
    // At 60 frames a second, 0.5 s gives 30 moves. The longest drag, 4000 pixels, then makes about
    // 133 a move, less than the 225 width of a resting card, so cards do not jump over the
    // trigger.
    const int frames = static_cast<int>(seconds * fps);
    for (int i = 0; i < frames; ++i) {
      engine::PointerDriver::DragBy({pixels / static_cast<float>(frames), 0.f});
      Step();
    }
    engine::PointerDriver::EndDrag();
    RunFor(0.1);
  }
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollerCards, TheHighestUnlockedCardOpensUnderTheTriggerAndADragChoosesAnEarlierOne) {
  Build(7);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 7);
  EXPECT_TRUE(trigger->_playButton->activeSelf());
  // Three spacings to the right lead from card 7 back to card 4. The ten spacings to the left
  // would end on card 14, but the limit stops them at card 7.
  DragOver(3.f * kSpacing, 0.5);
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 4);
  EXPECT_TRUE(trigger->_playButton->activeSelf());
  DragOver(-10.f * kSpacing, 0.5);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f) << "never past the highest unlocked card";
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 7);
}

// The road from Play.

TEST_F(Levels, PlaySavesShowsTheLoadingPanelAndAsksForTheInterstitialHalfASecondLater) {
  // The interstitial has to be ready before Play is pressed, otherwise its panel could not be
  // expected half a second later.
  StartAdsWithInterstitialReady();
  menu->SwitchToLevelSelection();
  record->_gameData.totalUnlockLevel = 4;  // in memory only so far
  LevelSelectionManager::currentLevelIndex = 3;
  level->OnLevelPlay();
  // Stored() reads the saved record, so the 4 proves that Play wrote out the value changed in
  // memory above.
  EXPECT_EQ(Stored().totalUnlockLevel, 4) << "the record is saved at once";
  EXPECT_TRUE(loading->gameObject()->activeSelf());
  EXPECT_FALSE(level->gameObject()->activeSelf());
  EXPECT_TRUE(Funnel("Button_Play"));
  EXPECT_TRUE(Sounding("UI_Click_3"));
  // The two checks at 0.45 and 0.55 s enclose the delay of half a second.
  RunFor(0.45);
  EXPECT_FALSE(interstitialPanel->gameObject()->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(interstitialPanel->gameObject()->activeSelf()) << "the level-start interstitial is on its way";
  EXPECT_TRUE(loading->gameObject()->activeSelf()) << "over the loading panel";
  // The scene loads over several frames, so the test waits up to 5 s for it. The lambda tests the
  // pointer first, as there may be no active scene.
  ASSERT_TRUE(RunUntil([] {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == "Gameplay_Main_Season1_new";
  }, 5));
  EXPECT_TRUE(Logged("[Splash] Final Scene to Load: Gameplay_Main_Season1_new"));
  // The choice is static, so it outlives the menu scene and is still there for the gameplay scene.
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 3);
}

// The level buttons of the manager.

TEST_F(Levels, LevelStatusCheckMarksTheUnlockedButtonsNumbersThemAndHighlightsTheHighest) {
  // As with the cards, 1 unlocks the buttons at index 0 and 1, and the third stays locked with an
  // empty number.
  record->_gameData.totalUnlockLevel = 1;
  auto* manager = Create("LevelSelectionManager")->AddComponent<LevelSelectionManager>();
  for (int i = 0; i < 3; ++i) {
    game::LevelButtonProperties b;
    auto* button = Create("Button" + std::to_string(i));
    b.levelButton = button;
    button->AddComponent<engine::BoxCollider>();
    button->AddComponent<game::LevelButtonClickable>();
    b.levelCanvas = Create("Canvas" + std::to_string(i))->AddComponent<engine::Canvas>();
    b.levelButtonLockImage = Create("Lock", button->transform());
    b.levelButtonUnlockImage = Create("Unlock", button->transform());
    b.levelButtonHighlighter = Off("Highlight", button);
    b.levelNumberText = CardText("Number", button);
    manager->levelsButton.push_back(b);
  }
  manager->LevelStatusCheck();
  const auto& buttons = manager->levelsButton;
  for (int i = 0; i < 3; ++i) {
    const auto& b = buttons[static_cast<size_t>(i)];
    EXPECT_EQ(b.levelButtonUnlockImage->activeSelf(), i <= 1);
    EXPECT_EQ(b.levelButtonLockImage->activeSelf(), i > 1);
    EXPECT_EQ(b.levelData._isLevelUnlock, i <= 1);
  }
  EXPECT_EQ(buttons[1].levelNumberText->text(), "2");
  EXPECT_EQ(buttons[2].levelNumberText->text(), "");
  // The check also chooses a level: the highest unlocked index becomes the current one, and its
  // button gets the highlight.
  EXPECT_EQ(LevelSelectionManager::currentLevelIndex, 1);
  EXPECT_TRUE(buttons[1].levelButtonHighlighter->activeSelf());
  // The debug copy of the index and its log line are checked after a further frame, not straight
  // after LevelStatusCheck.
  Step();
  EXPECT_EQ(manager->debugLevelIndex, 1);
  EXPECT_TRUE(Logged("Current Level Index: 1"));

  manager->LevelButtonActivity(false);
  EXPECT_FALSE(buttons[0].levelButton->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(buttons[2].levelButton->GetComponent<engine::BoxCollider>()->enabled()) << "all but the last";
  // Unlike the call before, this one reaches the last button too, whose clickable component must
  // now be off.
  manager->ActivityOfLevelButtonClickable(false);
  EXPECT_FALSE(buttons[0].levelCanvas->gameObject()->activeSelf());
  EXPECT_FALSE(buttons[2].levelButton->GetComponent<game::LevelButtonClickable>()->enabled());
}

}  // namespace
}  // namespace menus_test
