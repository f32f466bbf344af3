#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/TempContent.h"
#include "tests/support/SimWorld.h"

using engine::AudioMixer;

namespace {

class AudioMixerTest : public testing_support::SimWorld {
 protected:
  audio_test::TempContent content;
  AudioMixer* Load(const std::string& text) {
    content.Write("assets/Audio/Mixer.json", text);
    return engine::Assets::Load<AudioMixer>("Audio/Mixer");
  }
};

TEST_F(AudioMixerTest, ExposedVolumesReadAndSetInDecibels) {
  AudioMixer* mixer = Load(audio_test::kMixerAsset);
  ASSERT_NE(mixer, nullptr);
  const std::pair<const char*, float> defaults[] = {{"master", 0.f}, {"sound", -5.f}, {"music", -10.f}, {"voice", 0.f}};
  for (auto [name, value] : defaults) {
    float db = 99;
    EXPECT_TRUE(mixer->GetFloat(name, db)) << name;
    EXPECT_FLOAT_EQ(db, value) << name;
  }
  EXPECT_TRUE(mixer->SetFloat("music", -80.f));
  EXPECT_TRUE(mixer->SetFloat("voice", 6.5f));
  float music = 0, voice = 0, sound = 0;
  mixer->GetFloat("music", music);
  mixer->GetFloat("voice", voice);
  mixer->GetFloat("sound", sound);
  EXPECT_FLOAT_EQ(music, -80.f);
  EXPECT_FLOAT_EQ(voice, 6.5f);
  EXPECT_FLOAT_EQ(sound, -5.f);
  EXPECT_EQ(engine::Assets::Load<AudioMixer>("Audio/Mixer"), mixer);  // one mixer per run, values kept
}

TEST_F(AudioMixerTest, UnexposedParameterIsRefused) {
  AudioMixer* mixer = Load(audio_test::kMixerAsset);
  EXPECT_FALSE(mixer->SetFloat("Master", 0.f));  // names are case-sensitive
  EXPECT_TRUE(Logged("AudioMixer 'Mixer': no exposed parameter 'Master'"));
  float db = 3.f;
  EXPECT_FALSE(mixer->GetFloat("reverb", db));
  EXPECT_FLOAT_EQ(db, 3.f);
}

TEST_F(AudioMixerTest, GroupsFormTheListedTree) {
  AudioMixer* mixer = Load(audio_test::kMixerAsset);
  auto* master = mixer->FindGroup("Master");
  auto* sound = mixer->FindGroup("Sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(master->parent(), nullptr);
  EXPECT_EQ(sound->parent(), master);
  EXPECT_EQ(sound->audioMixer(), mixer);
  EXPECT_EQ(mixer->FindGroup("Drums"), nullptr);
}

TEST_F(AudioMixerTest, MixerWithoutGroupsHasMasterAndBadParentsAreReported) {
  AudioMixer* bare = Load(R"({"type": "AudioMixer", "fields": {}})");
  EXPECT_NE(bare->FindGroup("Master"), nullptr);

  content.Write("assets/Audio/Odd.json", R"({"type": "AudioMixer", "fields": {
    "groups": [{"name": "Sfx", "parent": "Main"}]}})");
  auto* odd = engine::Assets::Load<AudioMixer>("Audio/Odd");
  ASSERT_NE(odd->FindGroup("Sfx"), nullptr);
  EXPECT_EQ(odd->FindGroup("Sfx")->parent(), nullptr);
  EXPECT_TRUE(Logged("AudioMixer 'Odd': group 'Sfx' has an unknown parent 'Main'"));
}

}  // namespace
