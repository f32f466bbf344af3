#pragma once
// A group setting over a UI subtree: alpha, whether its widgets are interactable, and whether it
// catches the pointer at all. Groups combine down the tree until one ignores its parents.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // Whether the enabled groups from `go` up allow interaction / let the pointer reach `go`.
  static bool AllowsInteraction(const GameObject* go);
  static bool AllowsPointer(const GameObject* go);

  static void Bind(ClassBinder<CanvasGroup>& b);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
