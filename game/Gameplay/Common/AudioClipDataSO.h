/*
 * Holds the settings of one sound as an editable asset and ties each field to a text name in Bind.
 * AudioManager_N::Awake takes a list of these records and indexes them by clipId.
 */
#pragma once
// One sound of AudioManager_N: its id, the source it plays on and how.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"
#include "game/Gameplay/Common/AudioSourceType.h"

namespace game {

class AudioClipDataSO : public engine::DataAsset {
 public:
  // Index key in AudioManager_N; when two records share an id, the later one in the list is
  // ignored.
  std::string clipId;
  AudioSourceType sourceType = AudioSourceType::Sound;
  bool loop = false;
  bool canRepeat = false;
  float volume = 1;
  float pitch = 1;
  engine::Ref<engine::AudioClip> directClip;

  static void Bind(engine::ClassBinder<AudioClipDataSO>& b) {
    b.Field("clipId", &AudioClipDataSO::clipId)
        .Field("sourceType", &AudioClipDataSO::sourceType)
        .Field("loop", &AudioClipDataSO::loop)
        .Field("canRepeat", &AudioClipDataSO::canRepeat)
        .Field("volume", &AudioClipDataSO::volume)
        .Field("pitch", &AudioClipDataSO::pitch)
        .Field("directClip", &AudioClipDataSO::directClip);
  }
};

}  // namespace game
