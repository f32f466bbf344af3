#pragma once
// OrderOfExecutionManager: holds back a list of components and a list of objects on its first
// frame, then switches them on one by one in list order (components first, objects 0.1 s after
// the last component), each at once or after its own delay of scaled time. Delays add up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

enum class ConditionType { OnStart = 0, OnDelay = 1 };

struct ScriptInfo {
  engine::Ref<engine::Behaviour> targetScript;
  ConditionType enableCondition = ConditionType::OnStart;
  float delay = 0;

  static void Bind(engine::ClassBinder<ScriptInfo>& b) {
    b.Field("targetScript", &ScriptInfo::targetScript)
        .Field("enableCondition", &ScriptInfo::enableCondition)
        .Field("delay", &ScriptInfo::delay);
  }
};

struct ObjectsInfo {
  engine::Ref<engine::GameObject> targetObject;
  ConditionType enableCondition = ConditionType::OnStart;
  float delay = 0;

  static void Bind(engine::ClassBinder<ObjectsInfo>& b) {
    b.Field("targetObject", &ObjectsInfo::targetObject)
        .Field("enableCondition", &ObjectsInfo::enableCondition)
        .Field("delay", &ObjectsInfo::delay);
  }
};

class OrderOfExecutionManager : public engine::Script {
 public:
  std::vector<ScriptInfo> scriptOrder;
  std::vector<ObjectsInfo> objectOrder;

  void Start() override;
  void EnableScript(const ScriptInfo& info);
  void EnableObject(const ObjectsInfo& info);

  static void Bind(engine::ClassBinder<OrderOfExecutionManager>& b);

 private:
  engine::Routine EnableScripts();
  engine::Routine EnableObjects();
};

}  // namespace game
