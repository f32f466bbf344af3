#pragma once
// SettingsPanel: the settings screen of the main menu and of every gameplay scene. It shows the
// saved settings, applies a change at once (mixer volumes, frame rate, quality level, shadows of
// the level's light, the post-processing profile in play) and writes it into the saved record.
//
// What reaches the prefs store when: the quality index on every change, on every switch-on and
// every tab change (each re-applies the quality level and saves the record); everything else
// changes the record in memory and is saved when the panel closes, or with the next quality save.
// The same component applies the saved settings at scene start (`SetSettingsData`), so the menu
// and the customization screen call it on a panel that is switched off.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "game/Gameplay/Common/GameData.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class SettingToggleButton {
 public:
  engine::Ref<engine::Button> button;  // bound in the scene to SetSettingToggleItem with the tab
  engine::Ref<engine::GameObject> SelectImg;
  engine::Ref<engine::GameObject> UnselectImg;
  engine::Ref<engine::GameObject> item;  // the tab's content
  static void Bind(engine::ClassBinder<SettingToggleButton>& b);
};

class SliderProperties {
 public:
  std::string Name = "Slider";
  engine::Ref<engine::Slider> SliderObject;
  engine::Ref<engine::GameObject> LeftBtnDisableEffect;
  engine::Ref<engine::GameObject> RightBtnDisableEffect;
  static void Bind(engine::ClassBinder<SliderProperties>& b);
};

class ButtonProperties {
 public:
  std::string Name = "Button";
  engine::Ref<engine::Button> ButtonObject;
  engine::Ref<engine::GameObject> BtnDisableEffect;
  engine::Ref<engine::GameObject> BtnEnableEffect;
  engine::Ref<engine::GameObject> infoText;
  static void Bind(engine::ClassBinder<ButtonProperties>& b);
};

class VideoSettingProperties {
 public:
  ButtonProperties RightBtn;
  ButtonProperties LeftBtn;
  engine::Ref<engine::Text> ShowText;
  std::vector<int> PropertiesData;  // one entry per choice; only the count is read
  int Choices() const { return static_cast<int>(PropertiesData.size()); }
  static void Bind(engine::ClassBinder<VideoSettingProperties>& b);
};

class HelpButtonProperties {
 public:
  engine::Ref<engine::Button> button;
  std::string infoImg;  // the entry's picture
  std::string helpDescription = "Null";
  int helpDescriptionWordID = 0;
  std::string buttonName = "Null";
  int buttonNameWordID = 0;
  bool canShowText = true;
  static void Bind(engine::ClassBinder<HelpButtonProperties>& b);
};

class SettingsPanel : public UIBaseState {
 public:
  static constexpr int Low_ID = 116;
  static constexpr int Medium_ID = 117;
  static constexpr int High_ID = 118;
  static constexpr int On_ID = 119;
  static constexpr int Off_ID = 120;

  bool IsMainMenu = true;
  engine::Ref<engine::UiAnimation> SettingPanelBG;
  engine::Ref<engine::UiAnimation> SettingPanelFG;
  std::vector<SettingToggleButton> settingToggleButtons;
  engine::Ref<engine::Text> versionText;
  engine::Ref<engine::GameObject> hapticOn;
  engine::Ref<engine::GameObject> hapticOff;
  SliderProperties masterVolumeSlider;
  SliderProperties soundVolumeSlider;
  SliderProperties musicVolumeSlider;
  SliderProperties subtitleVolumeSlider;
  ButtonProperties subtitleOnBtn;
  ButtonProperties subtitleOffBtn;
  VideoSettingProperties FpsProperties;
  VideoSettingProperties QualityProperties;
  VideoSettingProperties PostProcessingProperties;
  VideoSettingProperties ShadowProperties;
  int _currentFpsIndex = 0;
  int _currentQualityIndex = 0;
  int _currentPostProcessingIndex = 0;
  int _currentShadowIndex = 0;
  engine::Ref<engine::GameObject> LoadingText;
  engine::Ref<engine::GameObject> DeviceSupportText;
  std::vector<HelpButtonProperties> helpButtonProperties;
  engine::Ref<engine::Transform> helpButtonHighlighter;
  engine::Ref<engine::Text> helpHighlighterText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> helpRenderingImg;
  int _lowText = Low_ID;
  int _mediumText = Medium_ID;
  int _highText = High_ID;
  int _onText = On_ID;
  int _offText = Off_ID;
  std::string _noneText = "None";
  std::string _masterText = "master";
  std::string _soundText = "sound";
  std::string _musicText = "music";
  std::string _voiceText = "voice";
  int testRamOverrideMB = 0;  // MB handed to the low-end test; 0 or less: the device's own

  // Runs SetSettingsData and SetSettingToggleItem(0), not the panel base's switch-on step.
  void OnEnable() override;
  void Start() override;

  void SetSettingsData();
  void SetSettingToggleItem(int index);

  // Volume rows: value changes of the sliders, and their arrows (0 master, 1 sound, 2 music,
  // 3 subtitle).
  void MasterVolumeButton(engine::GameObject* obj);
  void SoundSliderButton(engine::GameObject* obj);
  void MusicSliderButton(engine::GameObject* obj);
  void SubtitleSliderButton(engine::GameObject* obj);
  void SliderLeftButton(int _sliderIndex);
  void SliderRightButton(int _sliderIndex);
  void CheckAndDisableButtons(const SliderProperties& _sliderProperties);

  void HapticButton();
  void SubtitleButton();
  void UpdateSubtitleButtonState(const ButtonProperties& button, bool isActive);

  // The four selectors.
  void OnLeftFPSBtnClicked();
  void OnRightFPSBtnClicked();
  void OnQualityButtonClicked(bool isRightButton);
  engine::Routine ChangeQualityRoutine(bool isRightButton);
  void OnLeftPostProcessingBtnClicked();
  void OnRightPostProcessingBtnClicked();
  void OnLeftShadowBtnClicked();
  void OnRightShadowBtnClicked();
  void UpdateFPSUI(int index);
  void UpdateQualityUI(int index);
  void UpdatePostProcessingUI(int index);
  void UpdateShadowUI(int index);
  void ChangeFPS(int index);
  void ChangeGraphicsButton(int index);
  void ChangePostProcessingButton(int index);
  void ChangeShadow(int index);
  void AdjustSettingValues();

  void ShowHelpInfo(int _index);
  void CloseSettingPanel();
  void DisableObject();
  void PlaySound(const std::string& str);

  // Links.
  void OpenDiscordLink();
  void PrivacyPolicyButton();
  void TermsAndConditionsButton();
  void RateUsButton();
  void MoreGameButton();
  void ContactUsButton();
  // The support mail link with its subject and body escaped.
  static std::string ContactMailLink();
  // URL escaping for a query value, with spaces as "%20" (a mail client shows "+" as it is).
  static std::string MyEscapeURL(const std::string& URL);

  static void Bind(engine::ClassBinder<SettingsPanel>& b);

 private:
  SliderProperties* SliderRow(int index);
  void OnVolumeChanged(engine::GameObject* obj, const std::string& parameter, float GameData::*field,
                       const SliderProperties& row);
  // One step of a selector's arrows with its click; false (and no click) at the ends.
  bool StepSelector(int& index, int step, const VideoSettingProperties& selector);
  void UpdateArrows(const VideoSettingProperties& selector, int index, bool setInteractable);
  void SetSelectorText(const VideoSettingProperties& selector, const std::string& text);
  std::string LowMediumHigh(int index) const;
  void OpenLink(const std::string& address, bool withSound);
  engine::Routine ShowDeviceSupportText();
};

}  // namespace game
