/*
 * Shows the saved settings and applies each change as it is made. SetSettingsData copies the
 * record into sliders, switches and selector indexes; a selector press then moves its index with
 * StepSelector or ChangeQualityRoutine and passes it through an Update...UI method to a Change...
 * method, which sets the engine and writes the record. Those same methods run when the panel is
 * merely shown, so the indexes must be loaded before anything is redrawn. CloseSettingPanel saves
 * and reports the choices while the outros lead to DisableObject, which returns to the main menu
 * or to gameplay depending on IsMainMenu.
 */
#include "game/Gameplay/UI/SettingsPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Network.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Localization.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/DeviceProfiler.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Shortcuts.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/UI/UiLook.h"
#include "game/MainMenu/MainMenuStateManager.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/Analytics/FirebaseFunnel.h"
#include "game/Services/Review/StorePage.h"

namespace game {

namespace {

void Click() { UiLook::PlayClick(AppConstant::UI_Click_1); }

}  // namespace

// The order matters: SetSettingToggleItem redraws the selectors, and redrawing writes the indexes
// into the record. Run first, it would replace the saved choices with whatever indexes the panel
// held before.
void SettingsPanel::OnEnable() {
  SetSettingsData();
  SetSettingToggleItem(0);
}

void SettingsPanel::Start() {
  if (engine::Text* t = versionText.Get()) t->SetText("V_" + engine::Application::version());
}

void SettingsPanel::SetSettingsData() {
  GameData* data = Record();
  // Without a record the panel keeps the look it had, and the indexes stay at their present
  // values.
  if (!data) {
    engine::Log::Warning("[Settings] No saved record: the settings are not shown");
    return;
  }
  UiLook::SetActive(hapticOn, data->ishaptic);
  UiLook::SetActive(hapticOff, !data->ishaptic);
  // The states are crossed on purpose: with subtitles on, the button that turns them off is the
  // live one, and the other way round.
  UpdateSubtitleButtonState(subtitleOffBtn, data->isSubtitle);
  UpdateSubtitleButtonState(subtitleOnBtn, !data->isSubtitle);
  // Copies first: the sliders' change events, bound to the volume rows, write the record back.
  const float volumes[] = {data->masterVolume, data->soundVolume, data->musicVolume, data->subtitleVolume};
  for (int i = 0; i < 4; ++i)
    if (engine::Slider* s = SliderRow(i)->SliderObject.Get()) s->SetValue(volumes[i]);
  // The arrows are refreshed directly too, so they are right whether or not setting a slider
  // raised a change event.
  for (int i = 0; i < 4; ++i) CheckAndDisableButtons(*SliderRow(i));
  // From here on each index is the panel's working copy. The Update calls below write it back to
  // the record, so it has to be taken from the record first.
  _currentFpsIndex = data->fps;
  _currentQualityIndex = data->graphics;
  _currentPostProcessingIndex = data->postProcessing;
  _currentShadowIndex = data->isShadows ? 1 : 0;
  UpdateFPSUI(_currentFpsIndex);
  UpdateQualityUI(_currentQualityIndex);
  UpdatePostProcessingUI(_currentPostProcessingIndex);
  UpdateShadowUI(_currentShadowIndex);
  ShowHelpInfo(0);
}

// Shows the tab at the index and hides the others; an index outside the list hides them all.
// Callers outside the panel, such as PausePanel, must call it after the panel is enabled, since
// OnEnable goes back to tab 0.
void SettingsPanel::SetSettingToggleItem(int index) {
  for (int i = 0; i < static_cast<int>(settingToggleButtons.size()); ++i) {
    const SettingToggleButton& tab = settingToggleButtons[static_cast<size_t>(i)];
    UiLook::SetActive(tab.item, i == index);
    UiLook::SetActive(tab.SelectImg, i == index);
    UiLook::SetActive(tab.UnselectImg, i != index);
  }
  Click();
  // Redrawing a selector also applies it again, so switching tabs sets the frame rate, quality and
  // shadows once more from the current indexes.
  UpdateFPSUI(_currentFpsIndex);
  UpdateQualityUI(_currentQualityIndex);
  UpdatePostProcessingUI(_currentPostProcessingIndex);
  UpdateShadowUI(_currentShadowIndex);
  ShowHelpInfo(0);
}

// Volume rows.

SliderProperties* SettingsPanel::SliderRow(int index) {
  // The numbers 0 to 3 follow the order of the volumes array in SetSettingsData, which uses the
  // result without a null test; a change to either order must be made in both. The arrow handlers
  // do test for null and ignore other numbers.
  switch (index) {
    case 0: return &masterVolumeSlider;
    case 1: return &soundVolumeSlider;
    case 2: return &musicVolumeSlider;
    case 3: return &subtitleVolumeSlider;
    default: return nullptr;
  }
}

// Shared by the four volume rows. The caller names the mixer parameter, the member of the record
// to write and the row whose arrows to refresh, while the value comes from the slider on obj.
void SettingsPanel::OnVolumeChanged(engine::GameObject* obj, const std::string& parameter, float GameData::*field,
                                    const SliderProperties& row) {
  engine::Slider* slider = obj ? obj->GetComponent<engine::Slider>() : nullptr;
  if (!slider) {
    engine::Log::Warning("[Settings] No slider for the {0} volume", parameter);
    return;
  }
  const float value = slider->value();
  AudioManager* audio = AudioManager::Instance.Get();
  // The slider value goes to the mixer unscaled, so the slider's range has to be in the units of
  // the mixer parameter. A missing mixer does not keep the value from being saved in the record.
  if (engine::AudioMixer* mixer = audio ? audio->audioMixer.Get() : nullptr) mixer->SetFloat(parameter, value);
  if (GameData* data = Record()) data->*field = value;
  CheckAndDisableButtons(row);
}

void SettingsPanel::MasterVolumeButton(engine::GameObject* obj) {
  OnVolumeChanged(obj, _masterText, &GameData::masterVolume, masterVolumeSlider);
}
void SettingsPanel::SoundSliderButton(engine::GameObject* obj) {
  OnVolumeChanged(obj, _soundText, &GameData::soundVolume, soundVolumeSlider);
}
void SettingsPanel::MusicSliderButton(engine::GameObject* obj) {
  OnVolumeChanged(obj, _musicText, &GameData::musicVolume, musicVolumeSlider);
}
// The subtitle row drives the mixer parameter named by _voiceText.
void SettingsPanel::SubtitleSliderButton(engine::GameObject* obj) {
  OnVolumeChanged(obj, _voiceText, &GameData::subtitleVolume, subtitleVolumeSlider);
}

void SettingsPanel::SliderLeftButton(int _sliderIndex) {
  SliderProperties* row = SliderRow(_sliderIndex);
  if (!row) return;
  if (engine::Slider* s = row->SliderObject.Get(); s && s->value() > s->minValue()) {
    // One press moves the slider by 3, for instance from -6 to -9. Only the slider is set here:
    // its change event carries the value on to the mixer and the record.
    s->SetValue(s->value() - 3.f);
    Click();
  }
  CheckAndDisableButtons(*row);
}

void SettingsPanel::SliderRightButton(int _sliderIndex) {
  SliderProperties* row = SliderRow(_sliderIndex);
  if (!row) return;
  // At the upper end the press does nothing and makes no sound, just as the left arrow behaves at
  // the lower end.
  if (engine::Slider* s = row->SliderObject.Get(); s && s->value() < s->maxValue()) {
    s->SetValue(s->value() + 3.f);
    Click();
  }
  CheckAndDisableButtons(*row);
}

void SettingsPanel::CheckAndDisableButtons(const SliderProperties& _sliderProperties) {
  engine::Slider* s = _sliderProperties.SliderObject.Get();
  if (!s) return;
  // The ends are compared exactly, so an arrow is greyed only when the slider stands right on its
  // limit.
  const bool atMin = s->value() == s->minValue();
  const bool atMax = s->value() == s->maxValue();
  UiLook::SetActive(_sliderProperties.LeftBtnDisableEffect, atMin);
  // If the minimum and maximum are equal both tests hold; the extra condition then greys the left
  // arrow alone.
  UiLook::SetActive(_sliderProperties.RightBtnDisableEffect, atMax && !atMin);
}

// Switches.

void SettingsPanel::HapticButton() {
  engine::GameObject* on = hapticOn.Get();
  // The present state is read from the object on screen and not from the record, so the switch
  // also works without a record. With no hapticOn object the result is off.
  const bool nowOn = on ? !on->activeSelf() : false;
  UiLook::SetActive(hapticOn, nowOn);
  UiLook::SetActive(hapticOff, !nowOn);
  if (GameData* data = Record()) data->ishaptic = nowOn;
  Click();
}

void SettingsPanel::SubtitleButton() {
  GameData* data = Record();
  // This switch reads the record instead of the screen, and without one it settles on off.
  const bool next = data ? !data->isSubtitle : false;
  UpdateSubtitleButtonState(subtitleOffBtn, next);
  UpdateSubtitleButtonState(subtitleOnBtn, !next);
  if (data) data->isSubtitle = next;
  Click();
}

// Here isActive means that the button can be pressed, not that subtitles are on: passing true
// lights it, shows its info text and makes it interactable.
void SettingsPanel::UpdateSubtitleButtonState(const ButtonProperties& button, bool isActive) {
  UiLook::SetActive(button.infoText, isActive);
  UiLook::SetActive(button.BtnDisableEffect, !isActive);
  UiLook::SetActive(button.BtnEnableEffect, isActive);
  if (engine::Button* b = button.ButtonObject.Get()) b->SetInteractable(isActive);
}

// Selectors.

void SettingsPanel::UpdateArrows(const VideoSettingProperties& selector, int index, bool setInteractable) {
  // An arrow is lit while there is a choice on its side. With 3 choices, index 0 lights the right
  // one, 1 lights both and 2 lights the left one.
  const bool left = index > 0;
  const bool right = index < selector.Choices() - 1;
  UiLook::SetActive(selector.LeftBtn.BtnEnableEffect, left);
  UiLook::SetActive(selector.RightBtn.BtnEnableEffect, right);
  // Just the quality selector asks for this. The others leave their arrows pressable and rely on
  // StepSelector to refuse a step past the end.
  if (!setInteractable) return;
  if (engine::Button* b = selector.LeftBtn.ButtonObject.Get()) b->SetInteractable(left);
  if (engine::Button* b = selector.RightBtn.ButtonObject.Get()) b->SetInteractable(right);
}

void SettingsPanel::SetSelectorText(const VideoSettingProperties& selector, const std::string& text) {
  if (engine::Text* t = selector.ShowText.Get()) t->SetText(text);
}

std::string SettingsPanel::LowMediumHigh(int index) const {
  // The index is not checked here; ChangeGraphicsButton and ChangePostProcessingButton both admit
  // only 0 to 2 before calling.
  const int ids[] = {_lowText, _mediumText, _highText};
  return engine::Localization::GetText(ids[index]);
}

// Changes the caller's index in place and clicks only when the step is possible. With 3 choices,
// index 2 and step 1 give 3, which is past the last index 2, so the index stays and the result is
// false.
bool SettingsPanel::StepSelector(int& index, int step, const VideoSettingProperties& selector) {
  const int next = index + step;
  if (next < 0 || next > selector.Choices() - 1) return false;  // nothing at the ends
  index = next;
  Click();
  return true;
}

void SettingsPanel::OnLeftFPSBtnClicked() {
  if (StepSelector(_currentFpsIndex, -1, FpsProperties)) UpdateFPSUI(_currentFpsIndex);
}

void SettingsPanel::OnRightFPSBtnClicked() {
  if (StepSelector(_currentFpsIndex, 1, FpsProperties)) UpdateFPSUI(_currentFpsIndex);
}

void SettingsPanel::OnQualityButtonClicked(bool isRightButton) {
  // On a device judged low-end the press shows a message for a second and leaves the quality as it
  // was.
  if (DeviceProfiler::IsLowEndDevice(testRamOverrideMB)) {
    StartCoroutine(ShowDeviceSupportText());
    return;
  }
  StartCoroutine(ChangeQualityRoutine(isRightButton));
}

engine::Routine SettingsPanel::ShowDeviceSupportText() {
  UiLook::SetActive(DeviceSupportText, true);
  // Waits in real time because gameplay can open the settings from a pause with the clock stopped;
  // a scaled wait would not end until the game ran again.
  co_await engine::WaitForSecondsRealtime(1.f);
  UiLook::SetActive(DeviceSupportText, false);
}

engine::Routine SettingsPanel::ChangeQualityRoutine(bool isRightButton) {
  UiLook::SetActive(LoadingText, true);
  // The index is held between 0 and the last choice. Unlike StepSelector, a press at an end still
  // goes on to apply the quality again, play the click and show the loading text.
  if (isRightButton && _currentQualityIndex < QualityProperties.Choices() - 1) ++_currentQualityIndex;
  else if (!isRightButton && _currentQualityIndex > 0) --_currentQualityIndex;
  ChangeGraphicsButton(_currentQualityIndex);
  UpdateQualityUI(_currentQualityIndex);
  Click();
  // Keeps the loading text up for one second of real time, again so that a stopped clock does not
  // hold it there.
  co_await engine::WaitForSecondsRealtime(1.f);
  UiLook::SetActive(LoadingText, false);
}

void SettingsPanel::OnLeftPostProcessingBtnClicked() {
  if (!StepSelector(_currentPostProcessingIndex, -1, PostProcessingProperties)) return;
  UpdatePostProcessingUI(_currentPostProcessingIndex);
  // In gameplay the new profile is put on screen at once. In the main menu the choice waits in the
  // record until the gameplay scene applies it.
  if (!IsMainMenu) AdjustSettingValues();
}

void SettingsPanel::OnRightPostProcessingBtnClicked() {
  if (!StepSelector(_currentPostProcessingIndex, 1, PostProcessingProperties)) return;
  UpdatePostProcessingUI(_currentPostProcessingIndex);
  if (!IsMainMenu) AdjustSettingValues();
}

void SettingsPanel::OnLeftShadowBtnClicked() {
  if (StepSelector(_currentShadowIndex, -1, ShadowProperties)) UpdateShadowUI(_currentShadowIndex);
}

void SettingsPanel::OnRightShadowBtnClicked() {
  if (StepSelector(_currentShadowIndex, 1, ShadowProperties)) UpdateShadowUI(_currentShadowIndex);
}

// Like the other Update...UI methods, this does more than redraw: the Change call applies the
// index and stores it. Calling it with an index that was not loaded first overwrites the saved
// choice.
void SettingsPanel::UpdateFPSUI(int index) {
  UpdateArrows(FpsProperties, index, false);
  ChangeFPS(index);
}

void SettingsPanel::UpdateQualityUI(int index) {
  UpdateArrows(QualityProperties, index, true);
  ChangeGraphicsButton(index);
}

void SettingsPanel::UpdatePostProcessingUI(int index) {
  UpdateArrows(PostProcessingProperties, index, false);
  ChangePostProcessingButton(index);
}

void SettingsPanel::UpdateShadowUI(int index) {
  UpdateArrows(ShadowProperties, index, false);
  ChangeShadow(index);
}

void SettingsPanel::ChangeFPS(int index) {
  // Two choices exist, 0 for 30 and 1 for 60 frames per second. Any other index leaves the frame
  // rate, the record and the text untouched.
  if (index != 0 && index != 1) return;
  engine::DisplaySettings::SetTargetFrameRate(index == 0 ? 30 : 60);
  if (GameData* data = Record()) data->fps = index;
  SetSelectorText(FpsProperties, index == 0 ? "30" : "60");
}

void SettingsPanel::ChangeGraphicsButton(int index) {
  GameData* data = Record();
  if (index >= 0 && index <= 2) {
    // The engine level is one above the index, so the choices 0, 1 and 2 select the levels 1, 2
    // and 3; level 0 is not reachable from this selector.
    engine::QualitySettings::SetQualityLevel(index + 1, true);
    SetSelectorText(QualityProperties, LowMediumHigh(index));
  }
  if (data) data->graphics = index;
  // Quality asks for a save on each call, even when the panel is only being shown. The other
  // Change methods just alter the record in memory and leave the saving to a later step such as
  // CloseSettingPanel.
  SaveRecord();
}

void SettingsPanel::ChangePostProcessingButton(int index) {
  if (index < 0 || index > 2) return;
  // The profile itself is applied by the gameplay scene (AdjustSettingValues).
  if (GameData* data = Record()) data->postProcessing = index;
  SetSelectorText(PostProcessingProperties, LowMediumHigh(index));
}

void SettingsPanel::ChangeShadow(int index) {
  if (index != 0 && index != 1) return;
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // The light is reached through the gameplay hub. Where there is no hub or light, the choice
  // still goes into the record and the text.
  if (engine::Light* light = hub ? hub->directionLight.Get() : nullptr)
    light->SetShadows(index == 1 ? engine::LightShadows::Soft : engine::LightShadows::None);
  if (GameData* data = Record()) data->isShadows = index == 1;
  SetSelectorText(ShadowProperties, engine::Localization::GetText(index == 1 ? _onText : _offText));
}

void SettingsPanel::AdjustSettingValues() {
  // The gameplay screen applies the saved volumes, profile and shadows in one place.
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  if (GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr) ui->AdjustSettingValues();
}

void SettingsPanel::ShowHelpInfo(int _index) {
  // An index outside the list is ignored, so the calls with 0 while the panel is being filled do
  // no harm when no help entries are set up.
  if (_index < 0 || _index >= static_cast<int>(helpButtonProperties.size())) return;
  const HelpButtonProperties& entry = helpButtonProperties[static_cast<size_t>(_index)];
  engine::Transform* marker = helpButtonHighlighter.Get();
  // One marker serves all the entries and moves by being made a child of the chosen button.
  if (engine::Button* b = entry.button.Get(); b && marker) marker->SetParent(b->transform(), false);
  // An entry without canShowText leaves the previous description in place; its name and picture
  // are still shown.
  if (entry.canShowText)
    if (engine::Text* t = descriptionText.Get()) t->SetText(engine::Localization::GetText(entry.helpDescriptionWordID));
  if (engine::Text* t = helpHighlighterText.Get()) t->SetText(engine::Localization::GetText(entry.buttonNameWordID));
  if (engine::Image* img = helpRenderingImg.Get()) {
    img->SetSprite(entry.infoImg);
    img->SetPreserveAspect(true);
  }
}

// Closing.

void SettingsPanel::CloseSettingPanel() {
  // Closing runs as a chain: the background outro, then the foreground outro, then DisableObject.
  // A missing animation is skipped and the chain goes straight on, so the panel closes even with
  // neither set.
  engine::Ref<SettingsPanel> self(this);
  engine::Ref<engine::UiAnimation> fg = SettingPanelFG;
  auto disable = [self] {
    // The outro may finish after the panel is gone, so the Ref is tested before DisableObject is
    // called.
    if (SettingsPanel* p = self.Get()) p->DisableObject();
  };
  auto playForeground = [fg, disable] {
    if (engine::UiAnimation* a = fg.Get()) a->PlayOutro(disable);
    else disable();
  };
  if (engine::UiAnimation* bg = SettingPanelBG.Get()) bg->PlayOutro(playForeground);
  else playForeground();

  // Saving does not wait for the outros. If both animations are missing, DisableObject has already
  // run by this point.
  if (JsonHandler* h = JsonHandler::instance.Get()) h->SaveSettingsData();
  if (GameData* data = Record()) {
    // What is reported is the state at closing, not each press: a quality index of 2 is sent as
    // Quality_Setting_2, and shadows as True or False.
    FirebaseFunnel::Ui_Interaction("Post_Processing_" + std::to_string(data->postProcessing));
    FirebaseFunnel::Ui_Interaction("Quality_Setting_" + std::to_string(data->graphics));
    FirebaseFunnel::Ui_Interaction(std::string("Shadows_") + (data->isShadows ? "True" : "False"));
  }
  UiLook::PlayClick(AppConstant::UI_Click_2);
}

void SettingsPanel::DisableObject() {
  // In the main menu the panel brings the header back and switches itself off.
  if (IsMainMenu) {
    if (MainMenuStateManager* menu = MainMenuStateManager::instance.Get()) UiLook::SetActive(menu->HeaderPanel, true);
    gameObject()->SetActive(false);
    return;
  }
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  // In gameplay the panel does not switch itself off here but asks the gameplay screen to bring
  // the player's controls back. The small banner is then hidden, as the pause panel puts it up
  // when it opens the settings.
  if (GameplayUIStateManager* ui = hub ? hub->gameplayUIStateManager.Get() : nullptr) ui->EnablePlayerUI();
  if (AdManager* ads = AdManager::instance.Get()) ads->HideBanner(BannerPlacement::SmallBanner);
}

void SettingsPanel::PlaySound(const std::string& str) { UiLook::PlayClick(str); }

// Links.

void SettingsPanel::OpenLink(const std::string& address, bool withSound) {
  // An empty address stands for a page the game does not have: nothing to open.
  if (!address.empty()) engine::Network::OpenURL(address);
  // The click depends only on withSound, so a button with an empty address is still heard.
  if (withSound) Click();
}

// This one opens without the click; the five buttons below play it.
void SettingsPanel::OpenDiscordLink() { OpenLink(AppConstant::CommunityChatLink, false); }
void SettingsPanel::PrivacyPolicyButton() { OpenLink(AppConstant::PrivacyPolicyLink, true); }
void SettingsPanel::TermsAndConditionsButton() { OpenLink(AppConstant::TermsAndConditionsLink, true); }
void SettingsPanel::RateUsButton() { OpenLink(StorePage::Url(), true); }
void SettingsPanel::MoreGameButton() { OpenLink(AppConstant::DeveloperPageLink, true); }
void SettingsPanel::ContactUsButton() { OpenLink(ContactMailLink(), true); }

// Subject and body are escaped separately, because a raw space, ampersand or line break inside
// them would spoil the link's query. The separators between them have to stay unescaped.
std::string SettingsPanel::ContactMailLink() {
  return std::string("mailto:") + AppConstant::SupportMail + "?subject=" + MyEscapeURL("Quillmere - feedback") +
         "&body=" + MyEscapeURL("My Body\r\nFull of non-escaped chars");
}

// URL escaping can write a space as a plus sign, which a mail program may show literally, so each
// plus becomes %20: "a b" escaped to "a+b" ends as "a%20b".
std::string SettingsPanel::MyEscapeURL(const std::string& URL) {
  std::string escaped = engine::Network::EscapeURL(URL);
  std::string out;
  for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

// Bindings.

void SettingToggleButton::Bind(engine::ClassBinder<SettingToggleButton>& b) {
  // These small types have binders of their own, so that their members can be reached by name as
  // parts of the panel's fields.
  b.Field("button", &SettingToggleButton::button)
      .Field("SelectImg", &SettingToggleButton::SelectImg)
      .Field("UnselectImg", &SettingToggleButton::UnselectImg)
      .Field("item", &SettingToggleButton::item);
}

void SliderProperties::Bind(engine::ClassBinder<SliderProperties>& b) {
  b.Field("Name", &SliderProperties::Name)
      .Field("SliderObject", &SliderProperties::SliderObject)
      .Field("LeftBtnDisableEffect", &SliderProperties::LeftBtnDisableEffect)
      .Field("RightBtnDisableEffect", &SliderProperties::RightBtnDisableEffect);
}

void ButtonProperties::Bind(engine::ClassBinder<ButtonProperties>& b) {
  b.Field("Name", &ButtonProperties::Name)
      .Field("ButtonObject", &ButtonProperties::ButtonObject)
      .Field("BtnDisableEffect", &ButtonProperties::BtnDisableEffect)
      .Field("BtnEnableEffect", &ButtonProperties::BtnEnableEffect)
      .Field("infoText", &ButtonProperties::infoText);
}

void VideoSettingProperties::Bind(engine::ClassBinder<VideoSettingProperties>& b) {
  b.Field("RightBtn", &VideoSettingProperties::RightBtn)
      .Field("LeftBtn", &VideoSettingProperties::LeftBtn)
      .Field("ShowText", &VideoSettingProperties::ShowText)
      .Field("PropertiesData", &VideoSettingProperties::PropertiesData);
}

void HelpButtonProperties::Bind(engine::ClassBinder<HelpButtonProperties>& b) {
  using H = HelpButtonProperties;
  b.Field("button", &H::button)
      .Field("infoImg", &H::infoImg)
      .Field("helpDescription", &H::helpDescription)
      .Field("helpDescriptionWordID", &H::helpDescriptionWordID)
      .Field("buttonName", &H::buttonName)
      .Field("buttonNameWordID", &H::buttonNameWordID)
      .Field("canShowText", &H::canShowText);
}

// The bound names are separate strings: renaming a member in the code does not change its name
// here, and whatever refers to the bound name depends on it staying the same.
void SettingsPanel::Bind(engine::ClassBinder<SettingsPanel>& b) {
  using S = SettingsPanel;
  b.Base<UIBaseState>()
      .Field("IsMainMenu", &S::IsMainMenu)
      .Field("SettingPanelBG", &S::SettingPanelBG)
      .Field("SettingPanelFG", &S::SettingPanelFG)
      .Field("settingToggleButtons", &S::settingToggleButtons)
      .Field("versionText", &S::versionText)
      .Field("hapticOn", &S::hapticOn)
      .Field("hapticOff", &S::hapticOff)
      .Field("masterVolumeSlider", &S::masterVolumeSlider)
      .Field("soundVolumeSlider", &S::soundVolumeSlider)
      .Field("musicVolumeSlider", &S::musicVolumeSlider)
      .Field("subtitleVolumeSlider", &S::subtitleVolumeSlider)
      .Field("subtitleOnBtn", &S::subtitleOnBtn)
      .Field("subtitleOffBtn", &S::subtitleOffBtn)
      .Field("FpsProperties", &S::FpsProperties)
      .Field("QualityProperties", &S::QualityProperties)
      .Field("PostProcessingProperties", &S::PostProcessingProperties)
      .Field("ShadowProperties", &S::ShadowProperties)
      .Field("_currentFpsIndex", &S::_currentFpsIndex)
      .Field("_currentQualityIndex", &S::_currentQualityIndex)
      .Field("_currentPostProcessingIndex", &S::_currentPostProcessingIndex)
      .Field("_currentShadowIndex", &S::_currentShadowIndex)
      .Field("LoadingText", &S::LoadingText)
      .Field("DeviceSupportText", &S::DeviceSupportText)
      .Field("helpButtonProperties", &S::helpButtonProperties)
      .Field("helpButtonHighlighter", &S::helpButtonHighlighter)
      .Field("helpHighlighterText", &S::helpHighlighterText)
      .Field("descriptionText", &S::descriptionText)
      .Field("helpRenderingImg", &S::helpRenderingImg)
      .Field("_lowText", &S::_lowText)
      .Field("_mediumText", &S::_mediumText)
      .Field("_highText", &S::_highText)
      .Field("_onText", &S::_onText)
      .Field("_offText", &S::_offText)
      .Field("_noneText", &S::_noneText)
      .Field("_masterText", &S::_masterText)
      .Field("_soundText", &S::_soundText)
      .Field("_musicText", &S::_musicText)
      .Field("_voiceText", &S::_voiceText)
      .Field("testRamOverrideMB", &S::testRamOverrideMB)
      .Method("SetSettingsData", &S::SetSettingsData)
      .Method("SetSettingToggleItem", &S::SetSettingToggleItem)
      .Method("MasterVolumeButton", &S::MasterVolumeButton)
      .Method("SoundSliderButton", &S::SoundSliderButton)
      .Method("MusicSliderButton", &S::MusicSliderButton)
      .Method("SubtitleSliderButton", &S::SubtitleSliderButton)
      .Method("SliderLeftButton", &S::SliderLeftButton)
      .Method("SliderRightButton", &S::SliderRightButton)
      .Method("HapticButton", &S::HapticButton)
      .Method("SubtitleButton", &S::SubtitleButton)
      .Method("OnLeftFPSBtnClicked", &S::OnLeftFPSBtnClicked)
      .Method("OnRightFPSBtnClicked", &S::OnRightFPSBtnClicked)
      .Method("OnQualityButtonClicked", &S::OnQualityButtonClicked)
      .Method("OnLeftPostProcessingBtnClicked", &S::OnLeftPostProcessingBtnClicked)
      .Method("OnRightPostProcessingBtnClicked", &S::OnRightPostProcessingBtnClicked)
      .Method("OnLeftShadowBtnClicked", &S::OnLeftShadowBtnClicked)
      .Method("OnRightShadowBtnClicked", &S::OnRightShadowBtnClicked)
      .Method("ShowHelpInfo", &S::ShowHelpInfo)
      .Method("CloseSettingPanel", &S::CloseSettingPanel)
      .Method("PlaySound", &S::PlaySound)
      .Method("OpenDiscordLink", &S::OpenDiscordLink)
      .Method("PrivacyPolicyButton", &S::PrivacyPolicyButton)
      .Method("TermsAndConditionsButton", &S::TermsAndConditionsButton)
      .Method("RateUsButton", &S::RateUsButton)
      .Method("MoreGameButton", &S::MoreGameButton)
      .Method("ContactUsButton", &S::ContactUsButton);
}

}  // namespace game
