#pragma once
// ForceUpdate: compares the installed version code with the remote hard and soft update codes
// (all as single-precision floats) and, when the app is older, shows the update panel and pauses
// the game (time scale 0). A hard update hides the Play button, so only the store button is left;
// a soft update can be dismissed with Play (time scale 1). A version code that cannot be read is
// logged and shows nothing: an unreadable code says nothing about the app's age.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"
#include "game/Services/RemoteConfig/RemoteConfigData.h"

namespace game {

enum class ForceUpdateType { hard = 0, soft = 1, none = 2 };

class ForceUpdate : public engine::Script {
 public:
  engine::Ref<engine::GameObject> UpdatePanel;
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::Button> updateBtn;
  ForceUpdateType updateType = ForceUpdateType::none;

  void OnEnable() override;
  void OnDisable() override;

  // Run by the remote configuration each time its values are applied.
  void CheckForUpdate(const std::optional<RemoteConfigData>& config);
  // The installed version code, or -1 when it cannot be read.
  float GetBundleCode();
  bool IsUpdateRequired(float current, float hard, float soft);
  void HandleUpdate() { ShowUpdatePanel(); }
  void ShowUpdatePanel();
  void PlayGame();
  void UpdateGame();

  static void Bind(engine::ClassBinder<ForceUpdate>& b);

 private:
  int playHandle_ = 0;
  int updateHandle_ = 0;
};

}  // namespace game
