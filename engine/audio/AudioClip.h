#pragma once
// A sound the game can play: a name and a length in seconds. The clips of a run come from
// content/clips.json (see AudioClipLibrary); scene fields name a clip by its name.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length);

  float length() const { return length_; }

  // The first clip of that name in this run's library, or none.
  static AudioClip* Find(const std::string& name);
  // Adds a clip to this run's library (tests, generated sounds); a later Find of a name that
  // already exists still gives the first one.
  static AudioClip* Create(const std::string& name, float length);

 private:
  float length_;
};

// Clip fields are written as the clip's name and read back through the library.
template <>
struct JsonCodec<Ref<AudioClip>> {
  static Json Write(const Ref<AudioClip>& r, WriteContext& ctx, const FieldOptions& opt);
  static void Read(const Json& j, Ref<AudioClip>& r, ReadContext& ctx, const FieldOptions& opt);
};

}  // namespace engine
