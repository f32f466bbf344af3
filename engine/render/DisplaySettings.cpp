/*
 * Passes the requested frame rate straight to and from RenderState; nothing is stored or checked
 * here.
 */
#include "engine/render/DisplaySettings.h"

#include "engine/render/RenderState.h"

namespace engine {

int DisplaySettings::targetFrameRate() { return RenderState::Get().targetFrameRate; }
void DisplaySettings::SetTargetFrameRate(int fps) { RenderState::Get().targetFrameRate = fps; }

}  // namespace engine
