#pragma once
// Game-wide flags that many gameplay components read and set, and the constant strings the game
// looks things up by. Every flag starts false and is reset between runs.
#include "game/Services/Ads/AdManager.h"

namespace game {

class AppConstant {
 public:
  AppConstant() = delete;

  static bool IsCutscenePLaying;  // false while a level's intro plays, true afterwards
  static bool IsTriggered;        // an object is being picked up or carried
  static bool IsMaleTriggerInSnapCamera;
  static bool IsFemaleTriggerInSnapCamera;
  static bool IsLevelCompletorButton;
  static bool IsPlayerInAction;
  static bool IsPlayerIntractWithObject;
  static bool IsPlayerControlEnable;  // the running interaction leaves movement inputs on
  static bool IsHintShowByBook;
  static bool IsHintWatchedForHint;
  static bool IsGhostParticleCollect;
  // The ad manager keeps this flag; this name reads and writes the same one.
  static inline bool& IsAdsInit = AdManager::IsAdsInit;
  static bool IsRotatingObjectTrigger;
  static bool IsWaterFreezed;
  static bool IsPlayerStillTriggered;
  static bool IsSwapingComplete;
  static bool canPauseInPuzzle;

  // Sounds.
  static constexpr const char* UI_Click_1 = "UI_Click_1";
  static constexpr const char* UI_Click_2 = "UI_Click_2";
  static constexpr const char* UI_Click_3 = "UI_Click_3";
  static constexpr const char* MainMenuMusic = "Main Menu Music";
  static constexpr const char* LevelSlider = "level_slider";
  static constexpr const char* GamePlayMusic = "Game Play Music";
  static constexpr const char* LevelFail = "level_fail";
  static constexpr const char* TaskDoneCorrectly = "Task Done Correctly";
  static constexpr const char* BookButton = "book_button";
  // Scenes.
  static constexpr const char* MainMenu = "MainMenu";
  static constexpr const char* GameplayMain = "Gameplay_Main";
  static constexpr const char* GameplayMainSeason1 = "Gameplay_Main_Season1_new";
  static constexpr const char* GameplayMainSeason2 = "Gameplay_Main_Season2_new";
  static constexpr const char* GameplayMainSeason3 = "Gameplay_Main_Season3_Manager";
  // Camera states.
  static constexpr const char* CameraDefault = "Default";
  static constexpr const char* Camera360 = "Camera360";
  static constexpr const char* CameraLevelStart = "LevelStart";
  // Outbound links (configuration).
  static constexpr const char* CommunityChatLink = "https://chat.twofold.example/invite";
  static constexpr const char* PrivacyPolicyLink = "https://twofold.example/privacy";
  static constexpr const char* TermsAndConditionsLink = "";  // the game has no terms page
  static constexpr const char* DeveloperPageLink = "https://store.example/apps/developer?id=twofold";
  static constexpr const char* SupportMail = "support@twofold.example";
  // Scenes opened on top of others.
  static constexpr const char* CustomizationUI = "CustomizationUI";

  static void Reset();
};

}  // namespace game
