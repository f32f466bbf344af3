#pragma once
// JsonHandler: the one owner of the saved game record. It is made in the first scene, survives
// scene loads and loads the record once, when it starts:
//   - no stored text (or empty text): a new record with settings from the device tier, saved;
//   - text that cannot be read: logged, the record keeps its starting values, nothing is written
//     back (the stored text is left for a later version to read);
//   - otherwise the record is reset in memory (device tier, volumes, health), the stored values
//     are merged over it (stored settings win over the tier) and the result is saved once, so a
//     load that stops half-way never leaves the defaults over the stored progress.
// Every other class changes `_gameData` in place and asks for a save; nothing else writes "data".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/Common/GameData.h"
#include "game/Services/RemoteConfig/BuildConfig.h"

namespace game {

class JsonHandler : public engine::Script {
 public:
  static constexpr const char* kPrefsKey = "data";

  static engine::Ref<JsonHandler> instance;

  engine::Ref<BuildConfig> config;
  int testRamOverrideMB = 0;  // MB; 0: the device's own memory size
  GameData _gameData;         // starting values come from the first scene

  void Awake() override;
  void Start() override;

  void LoadJsonData();
  // Writes the whole record under "data". The other two are the same save under the names the
  // settings screen and the level panels call.
  void SaveJsonData();
  void SaveSettingsData() { SaveJsonData(); }
  void SaveLevelSystemData() { SaveJsonData(); }
  void ResetJsonData();
  void InitializeSettingData();
  void InitializeLevelSystemData();

  int GetLevelData() const { return _gameData.totalUnlockLevel; }
  void SetLevel(int levelNumber);
  void GetLevel() const;  // logs the highest unlocked level
  bool IsDebugBuild() const;

  static void Bind(engine::ClassBinder<JsonHandler>& b);

 private:
  void ResetInMemory();
  void ApplyLowSettings();
  void MergeStored(const GameData& stored);
};

}  // namespace game
