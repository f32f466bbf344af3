#pragma once
// The audio mixer: a data asset (content/assets/<path>.json, type "AudioMixer") listing its groups
// and the volume parameters it exposes to code, in decibels:
//   {"type": "AudioMixer", "fields": {
//      "groups": [{"name": "Master"}, {"name": "Sound", "parent": "Master"}, ...],
//      "parameters": [{"name": "master", "group": "Master", "value": 0}, ...]}}
// With no groups listed the mixer has one, "Master". Values set through SetFloat are kept per
// run (assets are loaded once per Engine) and stored as given.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/scene/DataAsset.h"

namespace engine {

class AudioMixer : public DataAsset {
 public:
  struct GroupEntry {
    std::string name;
    std::string parent;  // empty: a root group
    static void Bind(ClassBinder<GroupEntry>& b);
  };
  struct ParameterEntry {
    std::string name;
    std::string group;
    float value = 0;  // decibels
    static void Bind(ClassBinder<ParameterEntry>& b);
  };

  AudioMixer();
  ~AudioMixer() override;

  // Exposed parameters in decibels; false (and a warning) when the mixer does not expose `name`.
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels);

  AudioMixerGroup* FindGroup(const std::string& name);

  static void Bind(ClassBinder<AudioMixer>& b);

 private:
  void Build();
  std::vector<GroupEntry> groups_;
  std::vector<ParameterEntry> parameters_;

  bool built_ = false;
  std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects_;
  std::map<std::string, float> values_;
};

}  // namespace engine
