#pragma once
// Every click of the customization screens: a clip on the Sound source, once, full volume and
// pitch, when the sound manager exists.
namespace game {

void PlayCustomizationClick(const char* clip = "UI_Click_3");

}  // namespace game
