// The remote configuration values as RemoteConfig parses and applies them: the ad settings (which
// start the ad manager and hold the update codes), the review record and the level variants. The
// input is the three texts split at NUL bytes; a missing one is empty, as an unset remote value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "fuzz/FuzzWorld.h"
#include "game/Services/Ads/AdManager.h"
#include "game/Services/ForcedUpdate/ForceUpdate.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"

using engine::GameObject;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> texts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && texts.size() < 3) texts.emplace_back();
    else texts.back().push_back(static_cast<char>(data[i]));
  }
  texts.resize(3);

  fuzzing::FuzzWorld world(true);
  GameObject::Create("AdManager")->AddComponent<game::AdManager>();
  auto* update = GameObject::Create("ForceUpdate")->AddComponent<game::ForceUpdate>();
  update->UpdatePanel = GameObject::Create("UpdatePanel");
  update->PlayBtn = GameObject::Create("Play")->AddComponent<engine::Button>();
  update->updateBtn = GameObject::Create("Update")->AddComponent<engine::Button>();
  auto* remote = GameObject::Create("Init")->AddComponent<game::RemoteConfig>();
  remote->forceUpdate = update;
  remote->StartCoroutine(remote->ApplyConfigAsync(texts[0], texts[1], texts[2], texts[0]));
  world.Step(4);  // the apply step, then the ad manager's first answers
  return 0;
}
