/*
 * Averages the frame rate over a window of at least `updateInterval` seconds, so the text stays
 * readable instead of changing every frame.
 */
#include "game/Gameplay/UI/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace game {

void FPSDisplay::Update() {
  ++frameCount;
  elapsedTime += engine::Time::deltaTime();
  if (elapsedTime < updateInterval) return;
  // Divides by the time really gathered, not by the interval: 31 frames in 0.52 s give 59.62.
  fps = static_cast<float>(frameCount) / elapsedTime;
  frameCount = 0;
  elapsedTime = 0.f;
  DisplayFPS(fps);
}

void FPSDisplay::DisplayFPS(float value) {
  if (engine::Text* t = fpsText.Get()) t->SetText(fmt::format("FPS: {:.2f}", value));
}

void FPSDisplay::Bind(engine::ClassBinder<FPSDisplay>& b) {
  b.Field("fpsText", &FPSDisplay::fpsText)
      .Field("frameCount", &FPSDisplay::frameCount)
      .Field("elapsedTime", &FPSDisplay::elapsedTime)
      .Field("fps", &FPSDisplay::fps)
      .Field("updateInterval", &FPSDisplay::updateInterval);
}

}  // namespace game
