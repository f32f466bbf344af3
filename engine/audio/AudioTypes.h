#pragma once
namespace engine {
// Registers the audio components and assets (AudioSource, AudioMixer) for scenes and assets.
void RegisterAudioTypes();
}  // namespace engine
