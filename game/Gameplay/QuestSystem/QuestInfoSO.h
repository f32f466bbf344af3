#pragma once
// A level's task list as a data asset: its id (also its key in the prefs store), the step
// templates in order (each carries a QuestStep) and, per step, how long it may run before the
// hint-by-ad button is shown.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace game {

class QuestInfoSO : public engine::DataAsset {
 public:
  std::string id;
  std::vector<engine::Ref<engine::GameObject>> questStepPrefabs;
  std::vector<float> taskTime;

  static void Bind(engine::ClassBinder<QuestInfoSO>& b) {
    b.Field("id", &QuestInfoSO::id)
        .Field("questStepPrefabs", &QuestInfoSO::questStepPrefabs)
        .Field("taskTime", &QuestInfoSO::taskTime);
  }
};

}  // namespace game
