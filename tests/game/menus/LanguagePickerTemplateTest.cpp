// The language picker as the content ships it (content/templates/LanguageSelectionPanel.json),
// placed on a canvas and played with the pointer.
#include <gtest/gtest.h>

#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/AppEventManager.h"
#include "game/Gameplay/UI/LanguageSelectionPanel.h"
#include "tests/game/common/RecordHelpers.h"
#include "tests/support/SimWorld.h"
#include "tests/support/UiHelpers.h"

namespace menus_test {
namespace {

// Instantiates the shipped language panel on a test canvas and plays it with pointer clicks, so
// the template's own wiring is tested along with the panel's code. The fixture reloads the
// localization, adds a record handler and gives the panel a loading object from the test scene. A
// click on a language changes the shared localization state, from which the title and the
// selection mark follow. Confirming closes the panel and sets the scene to load.
class ShippedPicker : public testing_support::SimWorld {
 protected:
  void SetUp() override {
    engine::Localization::Reload();
    record = common_test::AddHandler(Create("Record"));
    Step();
    canvas = testing_support::MakeCanvas();
    loading = Create("Loading", canvas->transform());
    loading->SetActive(false);
    engine::GameObject* prototype = engine::Templates::Get("LanguageSelectionPanel");
    ASSERT_NE(prototype, nullptr);
    root = engine::Instantiate(prototype, canvas->transform());
    picker = root->GetComponent<game::LanguageSelectionPanel>();
    ASSERT_NE(picker, nullptr);
    // The loading object belongs to this test's canvas, so it can be attached only after the panel
    // has been instantiated.
    picker->_loadingScreen = loading;
  }
  std::string Path(const std::string& child) const { return "Canvas/" + root->name() + "/" + child; }
  // Looks the text up on each call, so it shows the wording after a language change. The template
  // must keep a child named Title, as the result of Find is used unchecked.
  std::string Title() const { return root->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text(); }
  game::JsonHandler* record = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* root = nullptr;
  game::LanguageSelectionPanel* picker = nullptr;
};

TEST_F(ShippedPicker, HasAButtonPerLanguageInTheListsOrderAndMarksTheCurrentOne) {
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(picker->_languageBtn.size(), engine::Localization::languages().size());
  for (size_t i = 0; i < picker->_languageBtn.size(); ++i)
    EXPECT_EQ(picker->_languageBtn[i]->name(), engine::Localization::languages()[i]);
  // The mark is a single image moved under the chosen button, so its parent's name tells which
  // language is marked.
  EXPECT_EQ(picker->_selectedSprite->transform()->parent()->gameObject()->name(), "English");
  EXPECT_EQ(Title(), "Choose your language");
}

TEST_F(ShippedPicker, ChoosingALanguageRewritesItsTextsAndConfirmingGoesOnToLoading) {
  record->_gameData.IsFirstLaunch = true;
  EXPECT_TRUE(testing_support::Click(Path("French")));
  EXPECT_EQ(engine::Localization::currentLanguage(), "French");
  EXPECT_EQ(Title(), "Choisissez votre langue");
  EXPECT_EQ(picker->_selectedSprite->transform()->parent()->gameObject()->name(), "French");
  EXPECT_TRUE(testing_support::Click(Path("ConfirmButton")));
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_EQ(game::AppEventManager::ScenetoLoad, "Gameplay_Main");
}

}  // namespace
}  // namespace menus_test
