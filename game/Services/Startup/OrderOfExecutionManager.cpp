/*
 * Switches off the listed components and objects, then a coroutine switches them back on in list
 * order. EnableScripts walks the components and then awaits EnableObjects, so no object is enabled
 * before the component list is finished. Empty references are skipped, though their delays still
 * count.
 */
#include "game/Services/Startup/OrderOfExecutionManager.h"

namespace game {

void OrderOfExecutionManager::Bind(engine::ClassBinder<OrderOfExecutionManager>& b) {
  b.Field("scriptOrder", &OrderOfExecutionManager::scriptOrder)
      .Field("objectOrder", &OrderOfExecutionManager::objectOrder);
}

void OrderOfExecutionManager::Start() {
  for (const ScriptInfo& s : scriptOrder)
    if (s.targetScript) s.targetScript->SetEnabled(false);
  for (const ObjectsInfo& o : objectOrder)
    if (o.targetObject) o.targetObject->SetActive(false);
  StartCoroutine(EnableScripts());
}

void OrderOfExecutionManager::EnableScript(const ScriptInfo& info) {
  if (info.targetScript) info.targetScript->SetEnabled(true);
}

void OrderOfExecutionManager::EnableObject(const ObjectsInfo& info) {
  if (info.targetObject) info.targetObject->SetActive(true);
}

engine::Routine OrderOfExecutionManager::EnableScripts() {
  for (size_t i = 0; i < scriptOrder.size(); ++i) {
    const ConditionType when = scriptOrder[i].enableCondition;
    // Each wait starts after the previous entry, so delays of 1 and 2 seconds enable their targets
    // at about 1 and 3 seconds.
    if (when == ConditionType::OnDelay) co_await engine::WaitForSeconds(scriptOrder[i].delay);
    // The list is public and may shrink during the wait, so the index is checked again before use.
    if (i >= scriptOrder.size()) co_return;
    if (when == ConditionType::OnStart || when == ConditionType::OnDelay) EnableScript(scriptOrder[i]);
  }
  co_await engine::WaitForSeconds(0.1f);
  co_await EnableObjects();
}

engine::Routine OrderOfExecutionManager::EnableObjects() {
  for (size_t i = 0; i < objectOrder.size(); ++i) {
    const ConditionType when = objectOrder[i].enableCondition;
    if (when == ConditionType::OnDelay) co_await engine::WaitForSeconds(objectOrder[i].delay);
    if (i >= objectOrder.size()) co_return;
    // An entry with any other condition value stays switched off.
    if (when == ConditionType::OnStart || when == ConditionType::OnDelay) EnableObject(objectOrder[i]);
  }
}

}  // namespace game
