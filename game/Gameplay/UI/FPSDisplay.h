#pragma once
// The frame-rate readout: frames counted over half a second of game time, written as
// "FPS: 59.94". It counts scaled time, so it stands still while the game is paused.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Text.h"

namespace game {

class FPSDisplay : public engine::Script {
 public:
  engine::Ref<engine::Text> fpsText;
  int frameCount = 0;
  float elapsedTime = 0.f;
  float fps = 0.f;
  float updateInterval = 0.5f;

  void Update() override;
  void DisplayFPS(float value);

  static void Bind(engine::ClassBinder<FPSDisplay>& b);
};

}  // namespace game
