#pragma once
// SeasonSelectionPanel: the season panel of the main menu. Its buttons carry four marks (locked,
// unlocked, selected, needs download) set from the saved `unlockSeason` and the seasons' download
// flags; its select button opens the level panel, after downloading the season's content when it
// is not on the phone yet.
//
// `CurrentSeasonIndex` is the season chosen game-wide (counted from 0, not saved). A press is
// stored only once its index is known to be a button, and a locked season cannot be selected.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/device/ContentReference.h"
#include "game/Gameplay/Common/GameData.h"
#include "game/Gameplay/UI/UIBaseState.h"

namespace game {

class SeasonSelectionButtonProperties {
 public:
  std::string SeasonName = "SeasonName";
  std::string AssetPackName;
  engine::Ref<engine::GameObject> LockImg;
  engine::Ref<engine::GameObject> UnlockImg;
  engine::Ref<engine::GameObject> SelectedImg;
  engine::Ref<engine::GameObject> DownlaodImg;
  bool IsLock = false;
  static void Bind(engine::ClassBinder<SeasonSelectionButtonProperties>& b);
};

class SeasonSelectionPanel : public UIBaseState {
 public:
  static constexpr const char* LogPrefix = "[SeasonSelectionPanel] ";
  static int CurrentSeasonIndex;  // counted from 0

  std::vector<SeasonSelectionButtonProperties> _seasonSelectionButton;  // entry 0 = season 1
  engine::Ref<engine::GameObject> _seasonSelectionButtonParent;
  int _unlockSeason = 0;
  engine::ContentReference season2Reference;
  engine::ContentReference season3Reference;

  void OnEnable() override;
  void OnDisable() override;

  void OnClickSeaonButton(int _seasonIndex);
  void OnClickSeasonSelectButton();
  void ProceedToLevelSelection();
  void SeasonStatusCheck();
  // The season camera follows `_canEnable` at once, the button parent after `_duration` s.
  engine::Routine OnEnableSeasonSelectionParent(float _duration, bool _canEnable);

  static void Bind(engine::ClassBinder<SeasonSelectionPanel>& b);

 private:
  bool IsDownloaded(int index) const;
  void Download(int index, const engine::ContentReference& reference, bool GameData::*flag);
};

}  // namespace game
