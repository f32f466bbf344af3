#include "game/Services/ServiceChecksTypes.h"

#include "engine/core/Statics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Services/InternetCheck/InternetCheck.h"
#include "game/Services/InternetCheck/NoInternetPanel.h"

namespace game {

void RegisterServiceChecksTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Register<InternetCheck>("InternetCheck");
  TypeRegistry::Register<NoInternetPanel>("NoInternetPanel");

  engine::Statics::Register("NoInternetPanel", [] {
    NoInternetPanel::OnClickInterentRetryBtn.Clear();
    NoInternetPanel::OnInternetRetrySucceeded.Clear();
  });
}

}  // namespace game
