/*
 * Writes status words on the start-up screen, either as a localized word ID or as plain text.
 * Awake keeps one live instance, and the static Show reaches it from anywhere, doing nothing when
 * there is none.
 */
#include "game/Services/Startup/InitScreenTxtManager.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Ref<InitScreenTxtManager> InitScreenTxtManager::Instance;

void InitScreenTxtManager::Bind(engine::ClassBinder<InitScreenTxtManager>& b) {
  b.Field("splashLoadingText", &InitScreenTxtManager::splashLoadingText)
      .Field("TxtID", &InitScreenTxtManager::TxtID)
      .Method("SetInitializing", &InitScreenTxtManager::SetInitializing)
      .Method("SetFetchingRemoteData", &InitScreenTxtManager::SetFetchingRemoteData)
      .Method("SetLoading", &InitScreenTxtManager::SetLoading);
}

void InitScreenTxtManager::Awake() {
  // A second copy removes itself and leaves the first in place; Instance is taken only when empty
  // or already this object.
  if (Instance && Instance.Get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void InitScreenTxtManager::OnEnable() { SetInitializing(); }

void InitScreenTxtManager::SetID(int wordID) {
  if (!TxtID) return;
  TxtID->SetWordId(wordID);
  // The new ID is set before the refresh, so the refresh works from the new word.
  TxtID->Refresh();
}

void InitScreenTxtManager::SetText(const std::string& message) {
  if (splashLoadingText) splashLoadingText->SetText(message);
}

void InitScreenTxtManager::Show(int wordID) {
  if (InitScreenTxtManager* t = Instance.Get()) t->SetID(wordID);
}

}  // namespace game
