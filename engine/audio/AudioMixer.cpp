/*
 * Turns the loaded group and parameter lists into group objects linked to their parents and a map
 * from parameter name to decibels. SetFloat, GetFloat and FindGroup call Build first, which does
 * this work once. Later changes go to the map alone, so the loaded entries keep their starting
 * values.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace engine {

void AudioMixer::GroupEntry::Bind(ClassBinder<GroupEntry>& b) {
  b.Field("name", &GroupEntry::name);
  b.Field("parent", &GroupEntry::parent);
}

void AudioMixer::ParameterEntry::Bind(ClassBinder<ParameterEntry>& b) {
  b.Field("name", &ParameterEntry::name);
  b.Field("group", &ParameterEntry::group);
  b.Field("value", &ParameterEntry::value);
}

void AudioMixer::Bind(ClassBinder<AudioMixer>& b) {
  b.Field("groups", &AudioMixer::groups_);
  b.Field("parameters", &AudioMixer::parameters_);
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

// Built on first use: the fields are read after the asset object exists.
void AudioMixer::Build() {
  if (built_) return;
  // Set first because FindGroup below calls Build again and would otherwise recurse without end.
  built_ = true;
  if (groups_.empty()) groups_.push_back({"Master", ""});
  for (const GroupEntry& g : groups_) {
    if (FindGroup(g.name)) {
      Log::Warning("AudioMixer '{}': group '{}' is listed twice", name(), g.name);
      continue;
    }
    groupObjects_.push_back(std::make_unique<AudioMixerGroup>(this, g.name));
  }
  // A second pass, since a parent may be listed after its child. Each listed name has an object by
  // now, so looking up g.name cannot give null; an unknown parent leaves parent_ null.
  for (const GroupEntry& g : groups_) {
    if (g.parent.empty()) continue;
    AudioMixerGroup* parent = FindGroup(g.parent);
    if (!parent) Log::Warning("AudioMixer '{}': group '{}' has an unknown parent '{}'", name(), g.name, g.parent);
    FindGroup(g.name)->parent_ = parent;
  }
  for (const ParameterEntry& p : parameters_) {
    if (!p.group.empty() && !FindGroup(p.group))
      Log::Warning("AudioMixer '{}': parameter '{}' names an unknown group '{}'", name(), p.name, p.group);
    // emplace keeps the first value when a parameter is listed twice.
    values_.emplace(p.name, p.value);
  }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  Build();
  auto it = values_.find(parameter);
  if (it == values_.end()) {
    Log::Warning("AudioMixer '{}': no exposed parameter '{}'", name(), parameter);
    return false;
  }
  it->second = decibels;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) {
  Build();
  auto it = values_.find(parameter);
  // Unlike SetFloat, this gives no warning, and decibels keeps the caller's value.
  if (it == values_.end()) return false;
  decibels = it->second;
  return true;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& group) {
  Build();
  for (auto& g : groupObjects_)
    if (g->name() == group) return g.get();
  return nullptr;
}

}  // namespace engine
