#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  TypeRegistry::Register<AudioSource>("AudioSource");
  TypeRegistry::Register<AudioMixer>("AudioMixer");
}

}  // namespace engine
