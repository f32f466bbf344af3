#pragma once
// The start-up road in code: the saved record, the scene loader with its failure popup, and
// small scenes of the road's names (tests/fixtures/startup) to load. The phone answers the
// content and the pack services quickly and predictably.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/Startup/SceneLoader.h"
#include "tests/support/SimWorld.h"

namespace startup_test {

class StartupWorld : public testing_support::SimWorld {
 protected:
  StartupWorld() {
    engine::Content::SetRoot(std::string(TWOFOLD_SOURCE_DIR) + "/tests/fixtures/startup");
    auto& content = engine::Device::profile().content;
    content.initDelay = 0.1;
    content.unlisted.loadSeconds = 0.2;
    content.unlisted.sizeBytes = 0;
    engine::SceneManager::LoadSceneNow("Logo");
  }

  game::JsonHandler* MakeRecord() {
    record = Create("Record")->AddComponent<game::JsonHandler>();
    Step();  // the record loads on its first frame
    return record;
  }

  game::SceneLoader* MakeLoader() {
    engine::GameObject* go = Create("SceneLoader");
    go->SetActive(false);
    loader = go->AddComponent<game::SceneLoader>();
    failPopup = Create("LoadFailPopUp", go->transform());
    loader->loadFailPopUp = failPopup;
    loader->loadFailText = Create("Reason", failPopup->transform())->AddComponent<engine::Text>();
    retry = Create("Retry", failPopup->transform())->AddComponent<engine::Button>();
    loader->loadRetryButton = retry;
    go->SetActive(true);
    return loader;
  }

  std::string ActiveScene() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
  }

  game::JsonHandler* record = nullptr;
  game::SceneLoader* loader = nullptr;
  engine::GameObject* failPopup = nullptr;
  engine::Button* retry = nullptr;
};

}  // namespace startup_test
