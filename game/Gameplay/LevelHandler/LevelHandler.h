#pragma once
// LevelHandler: the controller of one level. On start it places both characters and the bird,
// grants the level's abilities, waits out the intro (or its skip), hands control to the starting
// character and starts the task list; it may arm the in-level ad object after a remote delay.
// It ends the level once both characters have walked out: the completion panel, the progress
// rule on the game-wide and saved level, and the review request at the configured level.
//
// The intro wait counts the intro's duration down by scaled frame time, so a skip on any frame
// takes the same road as a finished intro (door signal, objects off, control 1 s later).
#include <string>
#include <vector>

#include "engine/anim/TimelineDirector.h"
#include "engine/anim/SignalListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/LevelHandler/FreezeAbilityManager.h"
#include "game/Gameplay/LevelHandler/HintProperties.h"
#include "game/Gameplay/Player/PlayerEnums.h"
#include "game/Gameplay/QuestSystem/QuestInfoSO.h"

namespace game {

struct PlayerSpawnpoint {
  std::string name;
  engine::Ref<engine::Transform> playerSpawnpoint;
  static void Bind(engine::ClassBinder<PlayerSpawnpoint>& b) {
    b.Field("name", &PlayerSpawnpoint::name).Field("playerSpawnpoint", &PlayerSpawnpoint::playerSpawnpoint);
  }
};

struct Levelproperties {
  PlayerSpawnpoint player_1;
  PlayerSpawnpoint player_2;
  static void Bind(engine::ClassBinder<Levelproperties>& b) {
    b.Field("player_1", &Levelproperties::player_1).Field("player_2", &Levelproperties::player_2);
  }
};

struct BirdProperties {
  engine::Ref<engine::Transform> BirdSpawnPoint;
  static void Bind(engine::ClassBinder<BirdProperties>& b) { b.Field("BirdSpawnPoint", &BirdProperties::BirdSpawnPoint); }
};

class LevelHandler : public engine::Script {
 public:
  PlayerControl controlEnableOnStart = PlayerControl::Player_1;
  Levelproperties levelproperties;
  game::BirdProperties BirdProperties;
  engine::Ref<engine::TimelineDirector> levelStartTimeline;
  std::vector<engine::Ref<engine::GameObject>> TimelineData;
  engine::Ref<QuestInfoSO> questObject;
  engine::Ref<engine::GameObject> levelCompletionTrigger;
  int levelCompletorCounter = 0;
  engine::Ref<engine::GameObject> adObject;
  std::vector<HintProperties> LevelHint;
  std::string riddleDescriptionWordId;
  std::string RiddleicutreSprite;
  std::string HintPicutreSprite;
  int doorOpenPlayerLimit = 0;
  bool isFirstTimeTrigger = false;
  bool isDoorOpen = false;
  int doorOpenCounter = 0;
  bool isEnableFreezeAbility = false;
  std::vector<FreezeAbilitySystemProperties> freezeAbilitySystemProperties;
  engine::Ref<FreezeAbilityManager> freezeAbilityManager;
  bool isEnableSmashAbility = false;
  engine::Ref<engine::GameObject> Player_1;
  engine::Ref<engine::GameObject> Player_2;
  engine::Ref<engine::GameObject> _bird;
  engine::Ref<engine::SignalListener> _cutsceneDoor;
  std::string _reciverName;
  bool UsingFadeObjects = false;
  bool _skipCutscene = false;
  bool isPlayer1Complete = false;
  bool isPlayer2Complete = false;

  void Start() override;
  engine::Routine SpawnCharacters();
  engine::Routine InitializeQuest();
  engine::Routine EnableAdObjectAfterTime();
  void SkipCutscene();
  void OnPlayerComplete(engine::GameObject* player);
  void OnBothPlayersComplete();

  // The progress rule shared by every way a level ends: a replay advances only the game-wide
  // index; finishing the highest unlocked level raises it and saves. `saveTwice` keeps the
  // walk-out's extra save after SetLevel.
  static void AdvanceProgress(bool saveTwice);

  static void Bind(engine::ClassBinder<LevelHandler>& b);

 private:
  int skipListener_ = -1;
  engine::Routine CutsceneEndEvent();
};

}  // namespace game
