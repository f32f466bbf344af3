#pragma once
// The clips of one run, read from content/clips.json on first use:
//   {"clips": [{"name": "UI_Click_2", "length": 0.25}, ...]}
// A name listed twice keeps its first entry (warned). A missing or malformed file logs an error
// and leaves the library empty, so every lookup reads none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;

class AudioClipLibrary : public EngineSystem {
 public:
  AudioClipLibrary();
  ~AudioClipLibrary() override;

  AudioClip* Find(const std::string& name);
  AudioClip* Add(const std::string& name, float length);
  const std::vector<std::unique_ptr<AudioClip>>& clips();

  static constexpr const char* kFile = "clips.json";

 private:
  void LoadOnce();
  bool loaded_ = false;
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace engine
