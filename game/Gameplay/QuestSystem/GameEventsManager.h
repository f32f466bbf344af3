#pragma once
// GameEventsManager: the game-wide event hub, one per gameplay scene. The newest hub to wake
// becomes `instance` and makes its five groups afresh; subscribers of an older hub stay with it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/QuestSystem/GoldEvents.h"
#include "game/Gameplay/QuestSystem/InputEvents.h"
#include "game/Gameplay/QuestSystem/MiscEvents.h"
#include "game/Gameplay/QuestSystem/PlayerEvents.h"
#include "game/Gameplay/QuestSystem/QuestEvents.h"

namespace game {

class GameEventsManager : public engine::Script {
 public:
  static engine::Ref<GameEventsManager> instance;

  std::unique_ptr<game::InputEvents> inputEvents;
  std::unique_ptr<game::PlayerEvents> playerEvents;
  std::unique_ptr<game::GoldEvents> goldEvents;
  std::unique_ptr<game::MiscEvents> miscEvents;
  std::unique_ptr<game::QuestEvents> questEvents;

  void Awake() override;
  void QuestLogTogglePressed();
  void QuestLogStartTaskPressed();

  static void Bind(engine::ClassBinder<GameEventsManager>& b);
};

}  // namespace game
