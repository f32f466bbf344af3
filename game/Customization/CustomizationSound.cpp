/*
 * Fetches the shared audio manager on each call, so no pointer to it is kept.
 */
#include "game/Customization/CustomizationSound.h"

#include "game/Gameplay/Common/AudioManager.h"

namespace game {

void PlayCustomizationClick(const char* clip) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip, AudioSourceType::Sound, false, 1, 1);
}

}  // namespace game
