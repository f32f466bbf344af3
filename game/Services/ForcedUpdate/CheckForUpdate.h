#pragma once
// CheckForUpdate: a content-update prompt with an accept and a skip button, each closing the
// panel and running its callback. No component opens it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

class CheckForUpdate : public engine::Script {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::GameObject> updatePanel;
  engine::Ref<engine::Button> PlayBtn;    // skip
  engine::Ref<engine::Button> updateBtn;  // accept
  Action onUpdateAccepted;
  Action onUpdateSkipped;

  void Awake() override;
  void Show(Action onAccept, Action onSkip);

  static void Bind(engine::ClassBinder<CheckForUpdate>& b);

 private:
  void Close();
};

}  // namespace game
