// The settings screen: showing the saved settings, the four selectors (index -> engine setting,
// saved field, text), the volume rows, the low-end refusal, what is saved when, the close with
// its funnel names, the help tab and the outbound links.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "tests/game/menus/MenuWorld.h"

namespace menus_test {
namespace {

using game::SettingsPanel;

// The fixture fills the settings panel with the widgets it refers to. Tests set fields of the
// record, open the panel through the menu, call its handlers directly and then compare four
// places: the widgets, the engine settings, the record in memory and the record in the prefs
// store.
class Settings : public MenuWorld {
 protected:
  // BuildMenu must come first because it makes the settings object and its panel, which
  // BuildSettings then fills. Both finish before the frame on which the menu starts.
  void SetUp() override {
    MenuWorld::SetUp();
    BuildMenu();
    BuildSettings();
    Step();  // the menu starts
  }

  // Without a parent the object goes under the settings object, so it is hidden and shown along
  // with the panel. Unlike Off, it leaves the new object switched on.
  engine::GameObject* In(const std::string& name, engine::GameObject* parent = nullptr) {
    return Create(name, (parent ? parent : settingsObject)->transform());
  }
  // The two effects and the info text are children of the button's object. The same shape serves
  // the selector arrows and the subtitle On and Off buttons.
  game::ButtonProperties Arrow(const std::string& name) {
    game::ButtonProperties b;
    auto* go = In(name);
    b.ButtonObject = go->AddComponent<engine::Button>();
    b.BtnEnableEffect = In("Enabled", go);
    b.BtnDisableEffect = In("Disabled", go);
    b.infoText = In("Info", go);
    return b;
  }
  // PropertiesData gets one zero entry per choice, so a selector with 3 choices has the indices 0
  // to 2.
  game::VideoSettingProperties Selector(const std::string& name, int choices) {
    game::VideoSettingProperties s;
    s.LeftBtn = Arrow(name + "Left");
    s.RightBtn = Arrow(name + "Right");
    s.ShowText = In(name + "Text")->AddComponent<engine::Text>();
    s.PropertiesData.assign(static_cast<size_t>(choices), 0);
    return s;
  }
  // The slider runs up to 100, and its change event calls the panel's handler by name. Setting the
  // value, from a test or from the panel, therefore goes on to the mixer and the record.
  game::SliderProperties Volume(const std::string& name, const char* handler) {
    game::SliderProperties row;
    auto* go = In(name);
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetMaxValue(100.f);
    // The row's own object is passed as the event's argument; the cast gives it the base type that
    // the value holds. The listener is attached after the maximum is set, so it sees no change
    // from this setup.
    slider->onValueChanged.AddPersistent({settings, handler, engine::Value(static_cast<engine::Object*>(go))});
    row.SliderObject = slider;
    row.LeftBtnDisableEffect = In("LeftGrey", go);
    row.RightBtnDisableEffect = In("RightGrey", go);
    return row;
  }

  void BuildSettings() {
    auto* bg = In("BG")->AddComponent<engine::UiAnimation>();
    auto* fg = In("FG")->AddComponent<engine::UiAnimation>();
    // Each outro lasts 0.3 s. The closing test picks its moments from these two durations, so
    // change them together.
    bg->SetOutroDuration(0.3f);
    fg->SetOutroDuration(0.3f);
    settings->SettingPanelBG = bg;
    settings->SettingPanelFG = fg;
    // A tab's content is a sibling of its button and not a child, so switching the content off
    // leaves the tab itself visible.
    for (int i = 0; i < 3; ++i) {
      game::SettingToggleButton tab;
      auto* go = In("Tab" + std::to_string(i));
      tab.button = go->AddComponent<engine::Button>();
      tab.SelectImg = In("Select", go);
      tab.UnselectImg = In("Unselect", go);
      tab.item = In("Item" + std::to_string(i));
      settings->settingToggleButtons.push_back(tab);
    }
    settings->versionText = In("Version")->AddComponent<engine::Text>();
    settings->hapticOn = In("HapticOn");
    settings->hapticOff = In("HapticOff");
    // The handler names are plain strings, so a renamed panel method must be changed here too. The
    // volume arrows address these rows by number: 0 is master and 3 is the subtitle row, whose
    // mixer parameter is "voice".
    settings->masterVolumeSlider = Volume("Master", "MasterVolumeButton");
    settings->soundVolumeSlider = Volume("Sound", "SoundSliderButton");
    settings->musicVolumeSlider = Volume("Music", "MusicSliderButton");
    settings->subtitleVolumeSlider = Volume("Voice", "SubtitleSliderButton");
    settings->subtitleOnBtn = Arrow("SubtitleOn");
    settings->subtitleOffBtn = Arrow("SubtitleOff");
    settings->FpsProperties = Selector("Fps", 2);
    settings->QualityProperties = Selector("Quality", 3);
    settings->PostProcessingProperties = Selector("Post", 3);
    settings->ShadowProperties = Selector("Shadow", 2);
    settings->LoadingText = In("Loading");
    settings->DeviceSupportText = In("DeviceSupport");
    // Both texts start switched off, so a test that finds one shown knows that a press on a
    // quality arrow did it.
    settings->LoadingText->SetActive(false);
    settings->DeviceSupportText->SetActive(false);
    // The two entries share their word ids and differ in picture and canShowText: only entry 0
    // shows a description. In the fixture's texts word 501 reads "Help: moving" and word 502 "Drag
    // the stick".
    for (int i = 0; i < 2; ++i) {
      game::HelpButtonProperties h;
      h.button = In("Help" + std::to_string(i))->AddComponent<engine::Button>();
      h.infoImg = "help_" + std::to_string(i);
      h.helpDescriptionWordID = 502;
      h.buttonNameWordID = 501;
      h.canShowText = i == 0;
      settings->helpButtonProperties.push_back(h);
    }
    settings->helpButtonHighlighter = In("HelpMarker")->transform();
    settings->helpHighlighterText = In("HelpName")->AddComponent<engine::Text>();
    settings->descriptionText = In("HelpText")->AddComponent<engine::Text>();
    settings->helpRenderingImg = In("HelpPicture")->AddComponent<engine::Image>();
  }

  // A gameplay hub holding the level's light, for the shadow selector.
  engine::Light* MakeHubLight() {
    // The hub stays off until its light is assigned, so it already has directionLight when it is
    // switched on.
    auto* go = Create("Hub");
    go->SetActive(false);
    auto* hub = go->AddComponent<game::FiniteStateHandler>();
    light = Create("Sun")->AddComponent<engine::Light>();
    hub->directionLight = light;
    go->SetActive(true);
    return light;
  }

  // The panel is opened the way the player does it, through the menu manager, and one frame runs
  // before the test goes on. Values meant to be shown on opening must be in the record before this
  // call.
  void Open() {
    menu->OnClickSettingButton();
    Step();
  }
  // Returns the object itself when its own switch is on and null otherwise, so it can be used as a
  // truth value. The reference must be set, as it is followed without a check.
  engine::GameObject* Shown(const engine::Ref<engine::GameObject>& g) const { return g->activeSelf() ? g.Get() : nullptr; }
  // The start value -1 lies outside the sliders' range of 0 to 100, so a parameter that was not
  // filled in cannot pass for a real volume.
  float Mixer(const std::string& parameter) {
    float v = -1;
    mixer->GetFloat(parameter, v);
    return v;
  }
  // Null until MakeHubLight is called; most tests run without a hub.
  engine::Light* light = nullptr;
};

TEST_F(Settings, OpeningShowsTheSavedSettingsAndTheFirstTab) {
  // The fields are changed in memory only, and opening must read them from there.
  game::GameData& d = record->_gameData;
  d.ishaptic = false;
  d.isSubtitle = true;
  d.masterVolume = 40;
  d.musicVolume = 70;
  d.fps = 1;
  d.graphics = 2;
  d.postProcessing = 1;
  d.isShadows = true;
  Open();
  EXPECT_FALSE(Shown(settings->hapticOn));
  EXPECT_TRUE(Shown(settings->hapticOff));
  EXPECT_TRUE(settings->subtitleOffBtn.ButtonObject->interactable()) << "with subtitles on, Off is the live button";
  EXPECT_FALSE(settings->subtitleOnBtn.ButtonObject->interactable());
  EXPECT_TRUE(Shown(settings->subtitleOffBtn.infoText));
  EXPECT_FLOAT_EQ(settings->masterVolumeSlider.SliderObject->value(), 40.f);
  EXPECT_FLOAT_EQ(Mixer("master"), 40.f) << "the slider's change event reaches the mixer";
  EXPECT_FLOAT_EQ(Mixer("music"), 70.f);
  EXPECT_EQ(settings->FpsProperties.ShowText->text(), "60");
  EXPECT_EQ(settings->QualityProperties.ShowText->text(), "High");
  EXPECT_EQ(settings->PostProcessingProperties.ShowText->text(), "Medium");
  EXPECT_EQ(settings->ShadowProperties.ShowText->text(), "On");
  // The engine level is the saved index plus one: graphics 2 gives level 3, which the selector
  // shows as "High".
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& tab = settings->settingToggleButtons[static_cast<size_t>(i)];
    EXPECT_EQ(tab.item->activeSelf(), i == 0);
    EXPECT_EQ(tab.SelectImg->activeSelf(), i == 0);
    EXPECT_EQ(tab.UnselectImg->activeSelf(), i != 0);
  }
  // The marker is moved by giving it a new parent, so it follows the button of the chosen help
  // entry.
  EXPECT_EQ(settings->helpButtonHighlighter->parent(), settings->helpButtonProperties[0].button->transform());
  EXPECT_EQ(settings->versionText->text(), "V_1.0.0");
}

TEST_F(Settings, ATabShowsItsContentAloneAndReappliesTheSelectors) {
  Open();
  // Level 0 is one that no saved index from 0 to 2 maps to, so the level checked below can only
  // come from the tab applying the selectors again.
  engine::QualitySettings::SetQualityLevel(0);
  settings->SetSettingToggleItem(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(settings->settingToggleButtons[static_cast<size_t>(i)].item->activeSelf(), i == 2);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), record->_gameData.graphics + 1);
  EXPECT_TRUE(Sounding("UI_Click_1"));
}

// One row of the selector table. The two functions name the handler to call and the text to read,
// so a single test body serves all four selectors.
struct SelectorCase {
  std::string label;
  std::function<void(SettingsPanel*, int)> update;
  std::function<engine::Text*(SettingsPanel*)> text;
  int index;
  std::string setting;  // the engine setting afterwards
  std::string saved;    // the saved field afterwards
  std::string shown;    // the selector's text afterwards ("-": unchanged)
};

// The engine settings and saved fields the selectors touch, as one line each.
std::string EngineSettings(engine::Light* light) {
  // All three settings go into one line, so a row also fails when a selector changes a setting
  // that belongs to another. The light is used without a check, so the hub must be made first.
  return "fps " + std::to_string(engine::DisplaySettings::targetFrameRate()) + ", quality " +
         std::to_string(engine::QualitySettings::GetQualityLevel()) + ", shadows " +
         std::to_string(static_cast<int>(light->shadows()));
}
// These are the raw fields: an index for frame rate, graphics and post-processing, and a flag for
// shadows.
std::string SavedFields(const game::GameData& d) {
  return "fps " + std::to_string(d.fps) + ", graphics " + std::to_string(d.graphics) + ", post " +
         std::to_string(d.postProcessing) + ", shadows " + (d.isShadows ? "true" : "false");
}

class Selectors : public Settings, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(Selectors, AnIndexSetsItsEngineSettingItsSavedFieldAndItsText) {
  // The shadow selector reaches the light through the hub, so the hub has to exist before the
  // index is applied.
  MakeHubLight();
  Open();
  // A known state to change from.
  engine::DisplaySettings::SetTargetFrameRate(-1);
  // Level 0 and hard shadows are states that no valid index sets, so any change the selector makes
  // is visible.
  engine::QualitySettings::SetQualityLevel(0);
  light->SetShadows(engine::LightShadows::Hard);
  game::GameData& d = record->_gameData;
  // No selector has a choice 9, so a 9 left in a field means it was not written. The shadow flag
  // has no such spare value; the Off row relies on the light instead, which goes from 1 to 0.
  d.fps = 9;
  d.graphics = 9;
  d.postProcessing = 9;
  d.isShadows = false;
  const SelectorCase& c = GetParam();
  engine::Text* text = c.text(settings);
  // The dash is no choice's label, so it remains only if the selector leaves its text alone.
  text->SetText("-");
  c.update(settings, c.index);
  EXPECT_EQ(EngineSettings(light), c.setting);
  EXPECT_EQ(SavedFields(d), c.saved);
  EXPECT_EQ(text->text(), c.shown);
}

// The handlers are wrapped in functions that take the panel as an argument, because the table is
// built when the tests are registered, before any fixture has made a panel.
const auto kFps = [](SettingsPanel* p, int i) { p->UpdateFPSUI(i); };
const auto kQuality = [](SettingsPanel* p, int i) { p->UpdateQualityUI(i); };
const auto kPost = [](SettingsPanel* p, int i) { p->UpdatePostProcessingUI(i); };
const auto kShadow = [](SettingsPanel* p, int i) { p->UpdateShadowUI(i); };
// The text is looked up on the panel while the test runs, for the same reason.
const auto kFpsText = [](SettingsPanel* p) { return p->FpsProperties.ShowText.Get(); };
const auto kQualityText = [](SettingsPanel* p) { return p->QualityProperties.ShowText.Get(); };
const auto kPostText = [](SettingsPanel* p) { return p->PostProcessingProperties.ShowText.Get(); };
const auto kShadowText = [](SettingsPanel* p) { return p->ShadowProperties.ShowText.Get(); };

// Each row starts from frame rate -1, level 0, hard shadows (1) and saved indices of 9. Fps30
// turns the rate into 30 and the saved fps into 0 and leaves the rest as it was. An index past the
// last choice changes nothing, with one exception: quality index 3 is still saved as graphics 3,
// while level and text stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Table, Selectors,
    ::testing::Values(
        SelectorCase{"Fps30", kFps, kFpsText, 0, "fps 30, quality 0, shadows 1", "fps 0, graphics 9, post 9, shadows false", "30"},
        SelectorCase{"Fps60", kFps, kFpsText, 1, "fps 60, quality 0, shadows 1", "fps 1, graphics 9, post 9, shadows false", "60"},
        SelectorCase{"FpsOutside", kFps, kFpsText, 2, "fps -1, quality 0, shadows 1", "fps 9, graphics 9, post 9, shadows false", "-"},
        SelectorCase{"QualityLow", kQuality, kQualityText, 0, "fps -1, quality 1, shadows 1", "fps 9, graphics 0, post 9, shadows false", "Low"},
        SelectorCase{"QualityMedium", kQuality, kQualityText, 1, "fps -1, quality 2, shadows 1", "fps 9, graphics 1, post 9, shadows false", "Medium"},
        SelectorCase{"QualityHigh", kQuality, kQualityText, 2, "fps -1, quality 3, shadows 1", "fps 9, graphics 2, post 9, shadows false", "High"},
        SelectorCase{"QualityOutsideOnlySaves", kQuality, kQualityText, 3, "fps -1, quality 0, shadows 1", "fps 9, graphics 3, post 9, shadows false", "-"},
        SelectorCase{"PostLow", kPost, kPostText, 0, "fps -1, quality 0, shadows 1", "fps 9, graphics 9, post 0, shadows false", "Low"},
        SelectorCase{"PostHigh", kPost, kPostText, 2, "fps -1, quality 0, shadows 1", "fps 9, graphics 9, post 2, shadows false", "High"},
        SelectorCase{"PostOutside", kPost, kPostText, 3, "fps -1, quality 0, shadows 1", "fps 9, graphics 9, post 9, shadows false", "-"},
        SelectorCase{"ShadowsOn", kShadow, kShadowText, 1, "fps -1, quality 0, shadows 2", "fps 9, graphics 9, post 9, shadows true", "On"},
        SelectorCase{"ShadowsOff", kShadow, kShadowText, 0, "fps -1, quality 0, shadows 0", "fps 9, graphics 9, post 9, shadows false", "Off"},
        SelectorCase{"ShadowsOutside", kShadow, kShadowText, 2, "fps -1, quality 0, shadows 1", "fps 9, graphics 9, post 9, shadows false", "-"}),
    [](const auto& info) { return info.param.label; });

// No hub is made here, so there is no light to change. The choice must still reach the record and
// the text.
TEST_F(Settings, ShadowsChosenInTheMenuAreOnlySaved) {
  Open();
  settings->UpdateShadowUI(1);
  EXPECT_TRUE(record->_gameData.isShadows);
  EXPECT_EQ(settings->ShadowProperties.ShowText->text(), "On");
}

TEST_F(Settings, TheArrowsStepWithinTheChoicesAndGreyOutAtTheEnds) {
  // Index 0 is the left end of the two frame rates, so the left arrow starts grey and the right
  // one live.
  record->_gameData.fps = 0;
  Open();
  const auto& fps = settings->FpsProperties;
  EXPECT_FALSE(Shown(fps.LeftBtn.BtnEnableEffect));
  EXPECT_TRUE(Shown(fps.RightBtn.BtnEnableEffect));
  settings->OnLeftFPSBtnClicked();
  EXPECT_EQ(settings->_currentFpsIndex, 0) << "nothing left of the first choice";
  // The clips last 0.4 s, so half a second lets an earlier click die away and a click heard
  // afterwards belongs to the next press.
  RunFor(0.5);
  settings->OnRightFPSBtnClicked();
  EXPECT_EQ(settings->_currentFpsIndex, 1);
  EXPECT_TRUE(Sounding("UI_Click_1"));
  EXPECT_TRUE(Shown(fps.LeftBtn.BtnEnableEffect));
  EXPECT_FALSE(Shown(fps.RightBtn.BtnEnableEffect));
  // The wait matters most here: without it the click of the accepted press would still sound and
  // hide that the refused press is silent.
  RunFor(0.5);
  settings->OnRightFPSBtnClicked();
  EXPECT_EQ(settings->_currentFpsIndex, 1);
  EXPECT_FALSE(Sounding("UI_Click_1")) << "nothing at the end";

  record->_gameData.graphics = 2;
  // Loads the record's values into the open panel again, so the new graphics index shows without
  // closing and opening it.
  settings->SetSettingsData();
  EXPECT_TRUE(settings->QualityProperties.LeftBtn.ButtonObject->interactable());
  EXPECT_FALSE(settings->QualityProperties.RightBtn.ButtonObject->interactable()) << "quality arrows switch off too";
}

TEST_F(Settings, OnALowEndPhoneTheQualityArrowsOnlyShowTheDeviceTextForASecond) {
  // Replaces the phone's memory size for the test; 2048 MB counts as a low-end phone.
  settings->testRamOverrideMB = 2048;
  record->_gameData.graphics = 1;
  Open();
  engine::Time::SetTimeScale(0.f);  // real time: it also runs while the game is paused
  settings->OnQualityButtonClicked(true);
  EXPECT_TRUE(Shown(settings->DeviceSupportText));
  EXPECT_FALSE(Shown(settings->LoadingText));
  // The two waits stand on either side of the one-second limit: at 0.9 s the text is still there,
  // and at 1.1 s it is gone.
  RunFor(0.9);
  EXPECT_TRUE(Shown(settings->DeviceSupportText));
  RunFor(0.2);
  EXPECT_FALSE(Shown(settings->DeviceSupportText));
  // A refused press leaves both the selector's index and the saved field at 1.
  EXPECT_EQ(settings->_currentQualityIndex, 1);
  EXPECT_EQ(record->_gameData.graphics, 1);
}

TEST_F(Settings, TheRightQualityArrowAtTheLastChoiceStillReappliesTheLevelBehindTheLoadingText) {
  record->_gameData.graphics = 2;
  Open();
  // The engine level is put out of step with the saved index on purpose. The press cannot move
  // past index 2, yet it must bring the level back to 2 + 1 = 3.
  engine::QualitySettings::SetQualityLevel(0);
  settings->OnQualityButtonClicked(true);
  EXPECT_EQ(settings->_currentQualityIndex, 2);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  // The level is already applied while the loading text is up. The text goes away by itself after
  // about a second.
  EXPECT_TRUE(Shown(settings->LoadingText));
  RunFor(1.05);
  EXPECT_FALSE(Shown(settings->LoadingText));
}

TEST_F(Settings, TheQualityIsSavedAtOnceAndTheRestWhenThePanelCloses) {
  record->_gameData.fps = 1;
  record->_gameData.graphics = 1;
  record->_gameData.ishaptic = true;
  Open();
  // The frame rate steps from index 1 to 0 in the record in memory, while the prefs store still
  // holds 1.
  settings->OnLeftFPSBtnClicked();
  settings->HapticButton();
  EXPECT_EQ(record->_gameData.fps, 0);
  EXPECT_FALSE(record->_gameData.ishaptic);
  // These checks come before the quality press because that press writes to the store.
  EXPECT_EQ(Stored().fps, 1) << "in memory only";
  EXPECT_TRUE(Stored().ishaptic);
  // The argument false means the left arrow, so graphics goes from 1 to 0; true is the right
  // arrow.
  settings->OnQualityButtonClicked(false);
  EXPECT_EQ(Stored().graphics, 0) << "the quality at once";
  settings->CloseSettingPanel();
  EXPECT_EQ(Stored().fps, 0);
  EXPECT_FALSE(Stored().ishaptic);
}

TEST_F(Settings, VolumeArrowsStepByThreeWithinTheSliderAndGreyTheEnds) {
  // The master row starts at its minimum, so the left arrow is grey from the beginning.
  record->_gameData.masterVolume = 0;
  Open();
  const auto& row = settings->masterVolumeSlider;
  EXPECT_TRUE(Shown(row.LeftBtnDisableEffect));
  EXPECT_FALSE(Shown(row.RightBtnDisableEffect));
  // Lets any earlier click end, so that silence after the refused step below means something.
  RunFor(0.5);
  settings->SliderLeftButton(0);
  EXPECT_FLOAT_EQ(row.SliderObject->value(), 0.f);
  EXPECT_FALSE(Sounding("UI_Click_1")) << "no step below the minimum";
  // One press moves 0 to 3, and through the slider's event the same 3 reaches the mixer and the
  // record.
  settings->SliderRightButton(0);
  EXPECT_FLOAT_EQ(row.SliderObject->value(), 3.f);
  EXPECT_TRUE(Sounding("UI_Click_1"));
  EXPECT_FALSE(Shown(row.LeftBtnDisableEffect));
  EXPECT_FALSE(Shown(row.RightBtnDisableEffect));
  EXPECT_FLOAT_EQ(Mixer("master"), 3.f);
  EXPECT_FLOAT_EQ(record->_gameData.masterVolume, 3.f);
  // A step from 99 would give 102. The slider stops at 100, and the right arrow turns grey there.
  row.SliderObject->SetValue(99.f);
  settings->SliderRightButton(0);
  EXPECT_FLOAT_EQ(row.SliderObject->value(), 100.f) << "the slider clamps";
  EXPECT_TRUE(Shown(row.RightBtnDisableEffect));
  // Row 3 is the subtitle volume. It stands at 1 before the press, so a step of three gives 4.
  settings->SliderRightButton(3);
  EXPECT_FLOAT_EQ(settings->subtitleVolumeSlider.SliderObject->value(), 4.f);
  EXPECT_FLOAT_EQ(Mixer("voice"), 4.f);
  EXPECT_FLOAT_EQ(record->_gameData.subtitleVolume, 4.f);
  settings->SliderRightButton(4);  // no such row: nothing
  settings->SliderLeftButton(-1);
}

// Each switch has one handler that flips the current flag. For subtitles the live button is the
// one that would change the state: once they are off, On can be pressed and Off is grey.
TEST_F(Settings, TheHapticsAndSubtitleSwitchesFlipTheirFacesAndFlags) {
  record->_gameData.ishaptic = true;
  record->_gameData.isSubtitle = true;
  Open();
  settings->HapticButton();
  EXPECT_FALSE(record->_gameData.ishaptic);
  EXPECT_TRUE(Shown(settings->hapticOff));
  settings->SubtitleButton();
  EXPECT_FALSE(record->_gameData.isSubtitle);
  EXPECT_TRUE(settings->subtitleOnBtn.ButtonObject->interactable());
  EXPECT_FALSE(settings->subtitleOffBtn.ButtonObject->interactable());
  EXPECT_TRUE(Shown(settings->subtitleOffBtn.BtnDisableEffect));
}

TEST_F(Settings, ClosingSavesReportsTheVideoSettingsAndHidesThePanelAfterBothOutros) {
  record->_gameData.postProcessing = 2;
  record->_gameData.graphics = 1;
  record->_gameData.isShadows = true;
  Open();
  // The header is switched off by hand, so finding it on at the end proves that closing brought it
  // back.
  header->SetActive(false);
  settings->CloseSettingPanel();
  // The funnel names carry the saved indices, and the shadow flag is written as a word with a
  // capital letter.
  EXPECT_TRUE(Funnel("Post_Processing_2"));
  EXPECT_TRUE(Funnel("Quality_Setting_1"));
  EXPECT_TRUE(Funnel("Shadows_True"));
  EXPECT_TRUE(Sounding("UI_Click_2"));
  // The store is checked before any time passes: saving does not wait for the animations.
  EXPECT_EQ(Stored().postProcessing, 2);
  EXPECT_TRUE(Stored().isShadows);
  // The outros run one after the other, the background from 0 to 0.3 s and the foreground from 0.3
  // to 0.6 s. At 0.45 s the foreground is halfway through, so the panel must still be on.
  RunFor(0.45);
  EXPECT_TRUE(settingsObject->activeSelf()) << "the foreground plays out after the background";
  EXPECT_EQ(settings->SettingPanelFG->playing(), engine::UiAnimation::Clip::Outro);
  // That makes 0.7 s in all, past the end of both outros, and only now may the panel be off.
  RunFor(0.25);
  EXPECT_FALSE(settingsObject->activeSelf());
  EXPECT_TRUE(header->activeSelf());
}

TEST_F(Settings, AHelpEntryMovesTheMarkerAndShowsItsTextsAndPicture) {
  Open();
  // A marker text is put in first, so it shows whether entry 1, which has canShowText off, leaves
  // the description untouched. Its name and picture change all the same.
  settings->descriptionText->SetText("kept");
  settings->ShowHelpInfo(1);
  EXPECT_EQ(settings->helpButtonHighlighter->parent(), settings->helpButtonProperties[1].button->transform());
  EXPECT_EQ(settings->helpHighlighterText->text(), "Help: moving");
  EXPECT_EQ(settings->descriptionText->text(), "kept") << "this entry shows no text";
  EXPECT_EQ(settings->helpRenderingImg->sprite(), "help_1");
  EXPECT_TRUE(settings->helpRenderingImg->preserveAspect());
  // Entry 0 has canShowText on, so the marker text is replaced this time.
  settings->ShowHelpInfo(0);
  EXPECT_EQ(settings->descriptionText->text(), "Drag the stick");
}

TEST_F(Settings, TheMailLinkEscapesSpacesAsPercentTwentyAndKeepsNoPlus) {
  // The links need no open panel, so the handler is called straight after the setup.
  settings->ContactUsButton();
  ASSERT_FALSE(engine::Network::openedUrls().empty());
  const std::string url = engine::Network::openedUrls().back().url;
  EXPECT_EQ(url,
            "mailto:support@twofold.example?subject=Quillmere%20-%20feedback&body=My%20Body%0D%0AFull%20of%20non-escaped%20chars");
  // In a mail link a plus sign stands for itself and not for a space, so a space escaped as plus
  // would show up as a plus in the subject and body.
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_TRUE(engine::Network::openedUrls().back().mail);
  // A plus in the text becomes %2B and a space becomes %20, so the two cannot be confused.
  EXPECT_EQ(SettingsPanel::MyEscapeURL("a+b c"), "a%2Bb%20c") << "a plus of the text stays escaped";
}

TEST_F(Settings, TheTermsButtonOpensNothingAndTheOtherLinksOpenTheirPages) {
  settings->TermsAndConditionsButton();
  // The click still sounds, so the press was handled even though no page was opened.
  EXPECT_TRUE(engine::Network::openedUrls().empty());
  EXPECT_TRUE(Sounding("UI_Click_1"));
  settings->OpenDiscordLink();
  settings->PrivacyPolicyButton();
  settings->RateUsButton();
  settings->MoreGameButton();
  const auto& opened = engine::Network::openedUrls();
  // The size is asserted before the entries are read by index. The pages are listed in the order
  // of the presses above.
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[0].url, "https://chat.twofold.example/invite");
  EXPECT_EQ(opened[1].url, "https://twofold.example/privacy");
  EXPECT_EQ(opened[2].url, "https://store.example/apps/details?id=com.twofold.game");
  EXPECT_EQ(opened[3].url, "https://store.example/apps/developer?id=twofold");
}

}  // namespace
}  // namespace menus_test
