#pragma once
// The main menu built in code the way its scene lays it out: the saved record with a health
// counter, the sound manager with the menu's clips, the ad manager (from the ads fixture), the
// canvas with the title, season, level and loading panels (switched off, as the scene leaves
// them), the settings overlay, the header, the energy text, the customization button and
// overlay, the 3D set, the camera rig and its two virtual cameras, and the menu manager.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Prefs.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/Content.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/MainMenu/LevelSelectionPanel.h"
#include "game/MainMenu/MainMenuPanel.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/MainMenu/SeasonSelectionPanel.h"
#include "game/Gameplay/UI/SettingsPanel.h"
#include "game/Services/Startup/SceneLoader.h"
#include "game/Services/Startup/Splash.h"
#include "tests/game/common/AudioHelpers.h"
#include "tests/game/common/RecordHelpers.h"
#include "tests/game/services/AdsWorld.h"

namespace menus_test {

class MenuWorld : public services_test::AdsWorld {
 protected:
  MenuWorld() {
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/menus");
    engine::Localization::Reload();
  }
  ~MenuWorld() override { engine::Content::ResetRoot(); }

  void SetUp() override {
    record = common_test::AddHandler(Create("Record"), 100);
    Create("SceneLoader")->AddComponent<game::SceneLoader>();  // the loading panel loads through it
    Step();  // the record loads on its first frame
    MakeAudio();
  }

  void MakeAudio() {
    std::vector<engine::AudioClip*> clips;
    for (const char* name : {"UI_Click_1", "UI_Click_2", "UI_Click_3", "level_slider"})
      clips.push_back(engine::AudioClip::Create(name, 0.4f));
    clips.push_back(engine::AudioClip::Create("Main Menu Music", 60.f));
    mixer = engine::Assets::Load<engine::AudioMixer>("Audio/GameMixer");
    audio = common_test::MakeAudioManager(Create("AudioManager"), clips, mixer);
  }

  // A switched-off object under the canvas (made on first use).
  engine::GameObject* Off(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* go = Create(name, (parent ? parent : Canvas())->transform());
    go->SetActive(false);
    return go;
  }
  template <class P>
  P* Panel(const std::string& name) {
    return Off(name)->AddComponent<P>();
  }
  engine::GameObject* Canvas() {
    if (!canvas) {
      canvas = Create("Canvas");
      canvas->AddComponent<engine::Canvas>();
    }
    return canvas;
  }

  // Season buttons with their four marks each; the three download flags are the record's.
  void MakeSeasonButtons(game::SeasonSelectionPanel* panel) {
    const char* packs[] = {"OnDemandSeason1", "CustomOnDemand", "Season3OnDemand"};
    for (int i = 0; i < 3; ++i) {
      game::SeasonSelectionButtonProperties b;
      auto* button = Create("Season" + std::to_string(i + 1), panel->transform());
      b.AssetPackName = packs[i];
      b.LockImg = Create("Lock", button->transform());
      b.UnlockImg = Create("Unlock", button->transform());
      b.SelectedImg = Create("Selected", button->transform());
      b.DownlaodImg = Create("Download", button->transform());
      panel->_seasonSelectionButton.push_back(b);
    }
    panel->season2Reference.key = "Season2Content";
    panel->season3Reference.key = "Season3Content";
    panel->_seasonSelectionButtonParent = Off("SeasonButtons", panel->gameObject());
  }

  // The menu with its panels; the manager starts on the next frame.
  void BuildMenu() {
    title = Panel<game::MainMenuPanel>("MainMenuPanel");
    title->_tapToPlayButton = Off("TapToPlay", title->gameObject());
    season = Panel<game::SeasonSelectionPanel>("SeasonSelectionPanel");
    MakeSeasonButtons(season);
    level = Panel<game::LevelSelectionPanel>("LevelSelectionPanel");
    loading = Panel<game::Splash>("LoadingPanel");
    settingsObject = Off("SettingsPanel");
    settings = settingsObject->AddComponent<game::SettingsPanel>();
    header = Create("Header", Canvas()->transform());
    energyText = Create("Energy", header->transform())->AddComponent<engine::Text>();
    customizationButton = Create("Customization_Button", Canvas()->transform())->AddComponent<engine::Button>();
    customizationLoading = Off("CustomizationLoading");
    environment = Create("MainmenuEnviornment");
    rig = Create("CameraParent");
    titleCamera = Create("MainMenuVirtualCamera", rig->transform());
    titleCamera->SetActive(false);
    seasonCamera = Create("SeasonSelectionVirtualCamera", rig->transform());
    seasonCamera->SetActive(false);

    menu = Create("MainMenu")->AddComponent<game::MainMenuStateManager>();
    menu->mainMenuPanel = title;
    menu->SeasonSelectionPanel = season;
    menu->levelSelectionPanel = level;
    menu->loadingPanel = loading;
    menu->settingPanel = settingsObject;
    menu->HeaderPanel = header;
    menu->TotalEnergyText = energyText;
    menu->Customization_Button = customizationButton->gameObject();
    menu->LoadingScreenCustomization = customizationLoading;
    menu->MainmenuEnviornment = environment;
    menu->MainMenuCanvas = Canvas();
    menu->CameraParent = rig;
    menu->MainMenuVirtualCamera = titleCamera;
    menu->SeasonSelectionVirtualCamera = seasonCamera;
  }

  game::Currency* Health() { return record->_gameData.GetInventory(game::Currency::currencyType::Health); }

  // The clip sounds on the Sound source now.
  bool Sounding(const std::string& clip) const {
    for (engine::AudioClip* c : audio->soundAudioSource->playingClips())
      if (c->name() == clip) return true;
    return false;
  }
  bool Funnel(const std::string& interaction) const {
    return Logged("[Firebase] ui_interaction logged:  Interaction: " + interaction);
  }
  // The record as the prefs store holds it.
  game::GameData Stored() const {
    auto stored = engine::FromJson<game::GameData>(engine::Prefs::GetString(game::JsonHandler::kPrefsKey));
    return stored ? *stored : game::GameData{};
  }

  game::JsonHandler* record = nullptr;
  game::AudioManager* audio = nullptr;
  engine::AudioMixer* mixer = nullptr;
  engine::GameObject* canvas = nullptr;
  game::MainMenuPanel* title = nullptr;
  game::SeasonSelectionPanel* season = nullptr;
  game::LevelSelectionPanel* level = nullptr;
  game::Splash* loading = nullptr;
  engine::GameObject* settingsObject = nullptr;
  game::SettingsPanel* settings = nullptr;
  engine::GameObject* header = nullptr;
  engine::Text* energyText = nullptr;
  engine::Button* customizationButton = nullptr;
  engine::GameObject* customizationLoading = nullptr;
  engine::GameObject* environment = nullptr;
  engine::GameObject* rig = nullptr;
  engine::GameObject* titleCamera = nullptr;
  engine::GameObject* seasonCamera = nullptr;
  game::MainMenuStateManager* menu = nullptr;
};

}  // namespace menus_test
