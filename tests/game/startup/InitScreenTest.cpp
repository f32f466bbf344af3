/*
 * Drives the splash status line through start-up and reads the word id it holds after each stage.
 * The fixture builds the line on one object; the first test then runs the remote fetch and the ad
 * start-up in that order, and neither is handed the line. The second test checks that one instance
 * holds the place until its scene goes.
 */
#include <gtest/gtest.h>

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"
#include "game/Services/Startup/InitScreenTxtManager.h"
#include "tests/game/startup/StartupWorld.h"

namespace {

using game::InitScreenTxtManager;

class InitScreen : public startup_test::StartupWorld {
 protected:
  InitScreen() {
    engine::GameObject* go = Create("StatusText");
    // The object stays inactive until both references are set, so the status component becomes
    // active with its text and word fields already filled in.
    go->SetActive(false);
    text = go->AddComponent<engine::Text>();
    words = go->AddComponent<engine::LocalizedText>();
    status = go->AddComponent<InitScreenTxtManager>();
    status->splashLoadingText = text;
    status->TxtID = words;
    go->SetActive(true);
  }
  engine::Text* text = nullptr;
  engine::LocalizedText* words = nullptr;
  InitScreenTxtManager* status = nullptr;
};

TEST_F(InitScreen, TheStatusLineFollowsTheFetchAndTheAdStartUp) {
  EXPECT_EQ(words->wordId(), InitScreenTxtManager::Init_Txt_ID);
  auto* remote = Create("RemoteConfig")->AddComponent<game::RemoteConfig>();
  remote->FetchRemoteConfigValues();
  EXPECT_EQ(words->wordId(), InitScreenTxtManager::Fetch_Txt_ID);
  auto* ads = Create("AdManager")->AddComponent<game::AdManager>();
  ads->Init(game::RootConfig{}, std::nullopt);
  EXPECT_EQ(words->wordId(), InitScreenTxtManager::LoadingText_ID);
  status->SetText("Checking...");
  EXPECT_EQ(text->text(), "Checking...");
}

TEST_F(InitScreen, ALaterStatusLineGivesWay) {
  engine::GameObject* second = Create("Second");
  second->AddComponent<InitScreenTxtManager>();
  Step();
  EXPECT_EQ(InitScreenTxtManager::Instance.Get(), status);
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
  // It lives with its scene.
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  EXPECT_FALSE(InitScreenTxtManager::Instance);
  InitScreenTxtManager::Show(InitScreenTxtManager::Fetch_Txt_ID);  // nothing to show on: no fault
}

}  // namespace
