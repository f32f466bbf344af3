#pragma once
// A level's remote variants: the remote entry for this level picks an environment and, for a
// valid variant, the task list and hints of this level's own controller (so the result does not
// depend on which component starts first). No record, chapter or entry leaves the level as is.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Gameplay/LevelHandler/LevelHandler.h"

namespace game {

struct LevelVariantProperties {
  engine::Ref<QuestInfoSO> questObject;
  engine::Ref<engine::GameObject> levelEnviroment;
  std::vector<HintProperties> LevelHint;
  static void Bind(engine::ClassBinder<LevelVariantProperties>& b) {
    b.Field("questObject", &LevelVariantProperties::questObject)
        .Field("levelEnviroment", &LevelVariantProperties::levelEnviroment)
        .Field("LevelHint", &LevelVariantProperties::LevelHint);
  }
};

class LevelHandlerForVariant : public engine::Script {
 public:
  LevelVariantProperties currentlevelVariantProperties;
  std::vector<LevelVariantProperties> levelVariantProperties;
  int currentVarientIndex = 0;
  int currentLevelIndex = 0;  // the level number the remote entry must carry

  void Start() override;
  void LoadCurrentVariant(int variantIndex);
  void LoadHintAndQuest();

  static void Bind(engine::ClassBinder<LevelHandlerForVariant>& b);
};

}  // namespace game
