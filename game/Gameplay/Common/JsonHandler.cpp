/*
 * Loads the saved record, fits its settings to the device and writes it back as one JSON text.
 * Awake picks the single instance and Start lets only that one load. Loading parses into a
 * separate record, resets the live one, merges the parsed values over it and saves. The reset has
 * to come before the merge, or device defaults would replace the player's stored choices.
 */
#include "game/Gameplay/Common/JsonHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Prefs.h"
#include "engine/device/SystemInfo.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/render/QualitySettings.h"
#include "game/Gameplay/Common/DeviceProfiler.h"

namespace game {

engine::Ref<JsonHandler> JsonHandler::instance;

namespace {
// Case matters here, unlike in DeviceProfiler's model test: "mali" would not match "Mali".
bool NameHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

void JsonHandler::Bind(engine::ClassBinder<JsonHandler>& b) {
  b.Field("config", &JsonHandler::config)
      .Field("testRamOverrideMB", &JsonHandler::testRamOverrideMB)
      .Field("_gameData", &JsonHandler::_gameData);
  b.Method("SaveJsonData", &JsonHandler::SaveJsonData)
      .Method("SaveSettingsData", &JsonHandler::SaveSettingsData)
      .Method("SaveLevelSystemData", &JsonHandler::SaveLevelSystemData)
      .Method("ResetJsonData", &JsonHandler::ResetJsonData)
      .Method("SetLevel", &JsonHandler::SetLevel)
      .Method("GetLevel", &JsonHandler::GetLevel);
}

void JsonHandler::Awake() {
  if (!instance) {
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
  } else {
    engine::Object::Destroy(gameObject());
  }
  // Runs for a duplicate too, which only sets the same value again.
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
}

void JsonHandler::Start() {
  // A duplicate still starts in the frame it is removed; it must not touch the stored record.
  if (instance.Get() != this) return;
  LoadJsonData();
}

void JsonHandler::LoadJsonData() {
  // Parsing goes into a local record, so text that fails half-way leaves _gameData untouched.
  GameData stored;
  bool found = false;
  if (engine::Prefs::HasKey(kPrefsKey)) {
    try {
      found = engine::FromJsonOverwrite(engine::Prefs::GetString(kPrefsKey), stored, kPrefsKey);
    } catch (const engine::JsonError& e) {
      engine::Log::Error("[JsonHandler] The saved record could not be read; it is kept and not used this run: {0}",
                         e.what());
      return;
    }
  }
  if (!found) {
    engine::Log::Info("[JsonHandler] No saved record; a new one is made");
    ResetJsonData();
    return;
  }

  ResetInMemory();
  MergeStored(stored);
  engine::QualitySettings::SetQualityLevel(3, true);
  // The reset sets this flag to true and the merge copies the stored value, so it is cleared last.
  // A new record is saved with true, and the next successful load turns it to false.
  _gameData.IsFirstLaunch = false;
  SaveJsonData();
}

// Copies field by field instead of assigning the whole record, which would replace the live
// currency list. A GameData field left out here loses its stored value on load, because the save
// that follows writes the live one.
void JsonHandler::MergeStored(const GameData& stored) {
  GameData& d = _gameData;
  d.totalUnlockLevel = stored.totalUnlockLevel;
  d.unlockSeason = stored.unlockSeason;
  d.IsFirstLaunch = stored.IsFirstLaunch;
  d.fps = stored.fps;
  d.graphics = stored.graphics;
  d.postProcessing = stored.postProcessing;
  d.masterVolume = stored.masterVolume;
  d.soundVolume = stored.soundVolume;
  d.musicVolume = stored.musicVolume;
  d.subtitleVolume = stored.subtitleVolume;
  d.ishaptic = stored.ishaptic;
  d.isSubtitle = stored.isSubtitle;
  d.isShadows = stored.isShadows;
  d.IsFemaleFreeze = stored.IsFemaleFreeze;
  d.IsFemaleSmash = stored.IsFemaleSmash;
  d.TutorialStateValue = stored.TutorialStateValue;
  d.IsHintShow = stored.IsHintShow;
  d.IsTutorialComplete = stored.IsTutorialComplete;
  d.CanShowVideo = stored.CanShowVideo;
  d.IsSeason1Downloaded = stored.IsSeason1Downloaded;
  d.IsSeason2Downloaded = stored.IsSeason2Downloaded;
  d.IsSeason3Downloaded = stored.IsSeason3Downloaded;
  d.IsFirstTimeRestartPanelShown = stored.IsFirstTimeRestartPanelShown;

  // Only the types the live list has survive; live ones that were not stored keep their values.
  for (const Currency& s : stored.Currencies) {
    Currency* live = d.GetInventory(s.Type);
    if (!live) continue;
    // The maximum must be set first, because SetCount limits against it. With a live maximum of
    // 100 and a stored 120 of 150, the other order would cut the count to 100.
    live->MaxCount = s.MaxCount;
    live->SetCount(s.Count());
  }
}

void JsonHandler::SaveJsonData() { engine::Prefs::SetString(kPrefsKey, engine::ToJson(_gameData)); }

void JsonHandler::ResetJsonData() {
  ResetInMemory();
  SaveJsonData();
}

// Covers settings, health and IsFirstLaunch only; other fields, such as totalUnlockLevel, keep
// what they hold.
void JsonHandler::ResetInMemory() {
  InitializeSettingData();
  InitializeLevelSystemData();
  _gameData.IsFirstLaunch = true;
}

// Chooses the record's graphics values from the device tier, then sets volumes, haptics and
// subtitles to fixed values.
void JsonHandler::InitializeSettingData() {
  GameData& d = _gameData;
  if (DeviceProfiler::IsLowEndDevice(testRamOverrideMB)) {
    ApplyLowSettings();
  } else {
    const int ram = DeviceProfiler::MemorySizeMB(testRamOverrideMB);
    const std::string gpu = engine::SystemInfo::graphicsDeviceName();
    const std::string processor = engine::SystemInfo::processorType();
    engine::Log::Info("MODEL:{0}\nRAM:{1}\nGPU:{2}\n PROCESSOR TYPE:{3}\n", engine::SystemInfo::deviceModel(), ram,
                      gpu, processor);
    const bool knownGpu = NameHas(gpu, "Mali") || NameHas(gpu, "Adreno");
    // Tiers are tried from the top. 8192 MB with an Adreno GPU and a Snapdragon processor is high;
    // the same memory with a Mali GPU and another processor is medium; 12000 MB with neither GPU
    // name is low.
    if (ram >= 8000 && knownGpu && NameHas(processor, "Snapdragon")) {
      d.postProcessing = 2;
      d.fps = 1;
      d.graphics = 2;
      d.isShadows = true;
      engine::Log::Info("High quality settings applied");
    } else if (ram >= 6000 && knownGpu) {
      d.fps = 1;
      d.graphics = 1;
      d.postProcessing = 1;
      d.isShadows = false;
      engine::Log::Info("Medium quality settings applied");
    } else {
      ApplyLowSettings();
      engine::Log::Info("Low quality settings applied");
    }
  }
  // The branches above write only the record; this call changes the running engine. It repeats the
  // low-end test, so a device that got low settings from the last branch is left alone here.
  DeviceProfiler::ApplySafePerformanceSettings(testRamOverrideMB);
  d.ishaptic = true;
  d.isSubtitle = true;
  d.masterVolume = 1;
  d.soundVolume = 1;
  d.musicVolume = 1;
  d.subtitleVolume = 1;
}

void JsonHandler::ApplyLowSettings() {
  _gameData.fps = 1;
  _gameData.graphics = 0;
  _gameData.postProcessing = 0;
  _gameData.isShadows = false;
  engine::Log::Info("[Settings] Low device settings applied via DeviceProfiler");
}

// Health starts at 100 or at its maximum if that is smaller: a maximum of 50 gives 50, 200 gives
// 100. Without a health entry nothing happens, as none is created.
void JsonHandler::InitializeLevelSystemData() {
  if (Currency* health = _gameData.GetInventory(Currency::currencyType::Health))
    health->SetCount(std::min(health->MaxCount, 100));
}

// Stores the number as given, even one below the current level, and saves at once.
void JsonHandler::SetLevel(int levelNumber) {
  _gameData.totalUnlockLevel = levelNumber;
  SaveJsonData();
}

void JsonHandler::GetLevel() const { engine::Log::Info("Total Unlock Level: {0}", _gameData.totalUnlockLevel); }

bool JsonHandler::IsDebugBuild() const { return config && config->DebugBuild; }

}  // namespace game
