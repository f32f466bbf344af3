/*
 * Ties component types to text names and registers callbacks that empty static state, which would
 * otherwise outlive the objects that filled it.
 */
#include "game/Services/ServiceChecksTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/ForcedUpdate/CheckForUpdate.h"
#include "game/Services/ForcedUpdate/ForceUpdate.h"
#include "game/Services/InternetCheck/InternetCheck.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"
#include "game/Services/Memory/MemoryWatcher.h"
#include "game/Services/Review/GoogleInAppRatingManager.h"

namespace game {

void RegisterServiceChecksTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<InternetCheck>("InternetCheck");
  TypeRegistry::Register<NoInternetPanel>("NoInternetPanel");
  TypeRegistry::Register<ForceUpdate>("ForceUpdate");
  TypeRegistry::Register<CheckForUpdate>("CheckForUpdate");
  TypeRegistry::Register<MemoryWatcher>("MemoryWatcher");
  TypeRegistry::Register<GoogleInAppRatingManager>("GoogleInAppRatingManager");

  // Clearing drops every subscriber of both events, including those that did not unsubscribe
  // themselves.
  engine::Statics::Register("NoInternetPanel", [] {
    NoInternetPanel::OnClickInterentRetryBtn.Clear();
    NoInternetPanel::OnInternetRetrySucceeded.Clear();
  });
  // An Instance still pointing at a live watcher would make the next watcher destroy its own
  // object in Awake.
  engine::Statics::Register("MemoryWatcher", [] { MemoryWatcher::Instance.Reset(); });
}

}  // namespace game
