#pragma once
// A throw-away content folder for one test: files written into it, Content's root pointed at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Content.h"

namespace audio_test {

class TempContent {
 public:
  TempContent() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("twofold_audio_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::Content::SetRoot(root_);
  }
  ~TempContent() {
    engine::Content::ResetRoot();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::filesystem::path root_;
};

// The game's four exposed volumes on a small group tree.
inline const char* kMixerAsset = R"({"type": "AudioMixer", "fields": {
  "groups": [{"name": "Master"}, {"name": "Sound", "parent": "Master"},
             {"name": "Music", "parent": "Master"}, {"name": "Voice", "parent": "Master"}],
  "parameters": [{"name": "master", "group": "Master", "value": 0},
                 {"name": "sound", "group": "Sound", "value": -5},
                 {"name": "music", "group": "Music", "value": -10},
                 {"name": "voice", "group": "Voice", "value": 0}]}})";

}  // namespace audio_test
