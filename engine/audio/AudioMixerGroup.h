#pragma once
// One group of an AudioMixer: where sources send their sound. Groups belong to their mixer and
// live as long as it does. A scene field names a group as "<mixer reference>#<group name>",
// e.g. "asset:Audio/MainMixer#Sound".
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string name);

  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

 private:
  friend class AudioMixer;
  AudioMixer* mixer_;
  AudioMixerGroup* parent_ = nullptr;
};

template <>
struct JsonCodec<Ref<AudioMixerGroup>> {
  static Json Write(const Ref<AudioMixerGroup>& r, WriteContext& ctx, const FieldOptions& opt);
  static void Read(const Json& j, Ref<AudioMixerGroup>& r, ReadContext& ctx, const FieldOptions& opt);
};

}  // namespace engine
