/*
 * Stores a reference to a mixer group as the mixer's id and the group's name joined by '#', and
 * resolves that text back. Reading finds the mixer first, then asks it for the group, which builds
 * its groups if needed.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer) { SetName(std::move(name)); }

Json JsonCodec<Ref<AudioMixerGroup>>::Write(const Ref<AudioMixerGroup>& r, WriteContext& ctx, const FieldOptions&) {
  AudioMixerGroup* g = r.Get();
  if (!g || !ctx.idOf) return nullptr;
  std::string mixerId = ctx.idOf(g->audioMixer());
  if (mixerId.empty()) return nullptr;
  return mixerId + "#" + g->name();
}

void JsonCodec<Ref<AudioMixerGroup>>::Read(const Json& j, Ref<AudioMixerGroup>& r, ReadContext& ctx, const FieldOptions&) {
  if (j.is_null()) {
    r.Reset();
    return;
  }
  if (!j.is_string()) {
    ctx.Error("expected \"<mixer>#<group>\"");
    return;
  }
  const std::string ref = j.get<std::string>();
  // Split at the last '#', so the id may contain one but the group name may not: "a#b#Sound" means
  // group "Sound" of mixer "a#b".
  size_t hash = ref.rfind('#');
  if (hash == std::string::npos || hash == 0) {
    ctx.Error("a mixer group is named \"<mixer>#<group>\", not " + j.dump());
    return;
  }
  Object* o = ctx.resolve ? ctx.resolve(ref.substr(0, hash)) : nullptr;
  // Gives null both for an unresolved id and for an object of another type.
  auto* mixer = dynamic_cast<AudioMixer*>(o);
  if (!mixer) {
    ctx.Error("no audio mixer at " + j.dump());
    return;
  }
  AudioMixerGroup* group = mixer->FindGroup(ref.substr(hash + 1));
  if (!group) {
    ctx.Error("mixer '" + mixer->name() + "' has no group '" + ref.substr(hash + 1) + "'");
    return;
  }
  r.Reset(group);
}

}  // namespace engine
