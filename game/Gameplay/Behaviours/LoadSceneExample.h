#pragma once
// LoadSceneExample: a diagnostic that loads an addressable scene on its first frame and logs how
// the load went.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class LoadSceneExample : public engine::Script {
 public:
  std::string sceneKey;

  void Start() override { LoadScene(); }
  void LoadScene();

  static void Bind(engine::ClassBinder<LoadSceneExample>& b);
};

}  // namespace game
