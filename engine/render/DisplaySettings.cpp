#include "engine/render/DisplaySettings.h"

#include "engine/render/RenderState.h"

namespace engine {

int DisplaySettings::targetFrameRate() { return RenderState::Get().targetFrameRate; }
void DisplaySettings::SetTargetFrameRate(int fps) { RenderState::Get().targetFrameRate = fps; }
int DisplaySettings::sleepTimeout() { return RenderState::Get().sleepTimeout; }
void DisplaySettings::SetSleepTimeout(int value) { RenderState::Get().sleepTimeout = value; }

}  // namespace engine
