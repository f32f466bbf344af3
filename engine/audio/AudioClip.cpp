/*
 * Gives clips a name and a length, and converts clip references to names and back for scene data.
 * Find and Create work on the library of the current engine.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

// A negative length becomes 0.
AudioClip::AudioClip(std::string name, float length) : length_(std::max(0.f, length)) {
  SetName(std::move(name));
}

AudioClip* AudioClip::Find(const std::string& name) {
  return Engine::Current().System<AudioClipLibrary>().Find(name);
}

AudioClip* AudioClip::Create(const std::string& name, float length) {
  return Engine::Current().System<AudioClipLibrary>().Add(name, length);
}

Json JsonCodec<Ref<AudioClip>>::Write(const Ref<AudioClip>& r, WriteContext&, const FieldOptions&) {
  if (AudioClip* c = r.Get()) return c->name();
  return nullptr;
}

void JsonCodec<Ref<AudioClip>>::Read(const Json& j, Ref<AudioClip>& r, ReadContext& ctx, const FieldOptions&) {
  // Null and an empty name both mean no clip and are not errors.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    r.Reset();
    return;
  }
  // The error paths from here on leave r with the value it had.
  if (!j.is_string()) {
    ctx.Error("expected a clip name");
    return;
  }
  AudioClip* clip = AudioClip::Find(j.get<std::string>());
  if (!clip) {
    ctx.Error("unknown audio clip " + j.dump() + " (not in clips.json)");
    return;
  }
  r.Reset(clip);
}

}  // namespace engine
