/*
 * Registers the audio types by name and ties clip names and the clip library's file into the
 * content checks.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ContentCheck.h"

namespace engine {

void RegisterAudioTypes() {
  ContentCheck::AddFile(AudioClipLibrary::kFile, [](const std::string&) {
    Engine::Current().System<AudioClipLibrary>().clips();
  });
  ContentNames::Set(ContentName::Clip, [](const NameUse& use) -> std::string {
    // An empty result means no complaint. Without a running engine there is no library to ask, so
    // the name is let through.
    if (!Engine::TryCurrent() || AudioClip::Find(use.value)) return {};
    return "unknown clip '" + use.value + "' (not in clips.json)";
  });
  TypeRegistry::Register<AudioSource>("AudioSource");
  TypeRegistry::Register<AudioMixer>("AudioMixer");
}

}  // namespace engine
