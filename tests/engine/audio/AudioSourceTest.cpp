#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/audio/TempContent.h"
#include "tests/support/SimWorld.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

class AudioSourceTest : public testing_support::SimWorld {
 protected:
  // Lengths sit between frame boundaries (60 fps) so each end falls inside one known frame.
  AudioSource* MakeSource(const std::string& name = "Speaker") {
    auto* s = Create(name)->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    return s;
  }
  static std::vector<std::string> Names(const std::vector<AudioClip*>& clips) {
    std::vector<std::string> out;
    for (auto* c : clips) out.push_back(c->name());
    return out;
  }
};

struct PitchCase {
  float pitch;
  float length;
  int lastPlayingFrame;
  float timeScale;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOverPitchOnRealTime) {
  const PitchCase cases[] = {
      {1.f, 0.51f, 30, 1.f},   // ends at 0.51 s
      {2.f, 0.51f, 15, 1.f},   // ends at 0.255 s
      {0.5f, 0.26f, 31, 1.f},  // ends at 0.52 s
      {1.f, 0.51f, 30, 0.f},   // a paused game does not hold sound
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " length " << c.length << " scale " << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    AudioSource* s = MakeSource();
    s->SetClip(AudioClip::Create("Tone", c.length));
    s->SetPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(c.lastPlayingFrame);
    EXPECT_TRUE(s->isPlaying());
    Step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->playingClips().empty());
  }
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndLeavesOneShotsSounding) {
  AudioSource* s = MakeSource();
  s->SetClip(AudioClip::Create("Music", 0.51f));
  s->Play();
  s->PlayOneShot(AudioClip::Create("Bell", 1.01f));
  Step(24);  // 0.4 s
  s->Play();
  EXPECT_NEAR(s->time(), 0.f, 1e-6);
  Step(30);  // 0.9 s: the restarted clip ends at 0.91
  EXPECT_EQ(Names(s->playingClips()), (std::vector<std::string>{"Music", "Bell"}));
  Step(6);  // 1.0 s
  EXPECT_EQ(Names(s->playingClips()), (std::vector<std::string>{"Bell"}));
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnItsOwn) {
  AudioSource* s = MakeSource();
  AudioClip* click = AudioClip::Create("Click", 0.51f);
  s->PlayOneShot(click);
  Step(18);  // 0.3 s
  s->PlayOneShot(click);
  EXPECT_EQ(s->playingClips().size(), 2u);
  Step(13);  // 0.5167 s: the first has ended
  EXPECT_EQ(s->playingClips().size(), 1u);
  Step(17);  // 0.8 s
  EXPECT_TRUE(s->isPlaying());
  Step();  // 0.8167 s: past 0.81
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotGoesOnWhenTheClipIsChangedOrCleared) {
  AudioSource* s = MakeSource();
  AudioClip* line = AudioClip::Create("Line", 1.01f);
  s->SetClip(line);
  s->Play();
  s->PlayOneShot(line);
  s->SetClip(nullptr);
  EXPECT_EQ(Names(s->playingClips()), (std::vector<std::string>{"Line"}));
  Step(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.f);  // no clip plays, only the one-shot
}

TEST_F(AudioSourceTest, StopEndsEverythingAndPauseHoldsEverything) {
  AudioSource* s = MakeSource();
  s->SetClip(AudioClip::Create("Loop", 0.51f));
  s->Play();
  s->PlayOneShot(AudioClip::Create("Shot", 0.51f));
  Step(12);  // 0.2 s
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Step(60);
  EXPECT_NEAR(s->time(), 0.2f, 1e-4);
  s->UnPause();
  EXPECT_EQ(s->playingClips().size(), 2u);
  Step(18);  // 0.5 s of playing
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  s->PlayOneShot(AudioClip::Find("Shot"));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->playingClips().empty());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndEndsItsPassWhenLoopIsSwitchedOff) {
  AudioSource* s = MakeSource();
  s->SetClip(AudioClip::Create("Hum", 0.51f));
  s->SetLoop(true);
  s->Play();
  Step(45);  // 0.75 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.24f, 1e-4);
  s->SetLoop(false);  // 0.27 s of this pass remain: ends at 1.02 s
  Step(16);
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchChangeAppliesFromItsMomentToWhatAlreadySounds) {
  AudioSource* s = MakeSource();
  s->SetClip(AudioClip::Create("Voice", 1.01f));
  s->Play();
  Step(30);  // half way
  s->SetPitch(2.f);  // 0.51 s of clip left at double speed: ends at 0.755 s
  Step(15);
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SwitchedOffSourceRefusesToPlayAndSwitchingOffStopsIt) {
  AudioSource* s = MakeSource("Radio");
  s->SetClip(AudioClip::Create("Song", 2.f));
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Logged("AudioSource on 'Radio' is switched off: nothing plays"));

  s->SetEnabled(true);
  s->Play();
  Step(6);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(true);  // playOnAwake is off here
  EXPECT_FALSE(s->isPlaying());
  s->SetPlayOnAwake(true);
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.f);
}

class AudioSceneTest : public AudioSourceTest {
 protected:
  audio_test::TempContent content;
  AudioSceneTest() {
    content.Write("clips.json", R"({"clips": [{"name": "Wind", "length": 3}]})");
    content.Write("assets/Audio/Mixer.json", audio_test::kMixerAsset);
  }
};

TEST_F(AudioSceneTest, SceneSourceNamesItsClipAndGroupAndPlaysOnAwake) {
  engine::SceneManager::LoadSceneFromText("Level", R"({"objects": [{"id": "a", "name": "Ambience",
    "components": [{"type": "AudioSource", "fields": {"clip": "Wind",
      "outputAudioMixerGroup": "asset:Audio/Mixer#Sound", "loop": true, "volume": 0.5}}]}]})");
  auto* s = engine::GameObject::Find("Ambience")->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Errors(), 0);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->clip(), AudioClip::Find("Wind"));
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  auto* mixer = engine::Assets::Load<engine::AudioMixer>("Audio/Mixer");
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(s->outputAudioMixerGroup(), mixer->FindGroup("Sound"));

  auto* copy = engine::Instantiate(s->gameObject())->GetComponent<AudioSource>();
  EXPECT_EQ(copy->clip(), s->clip());
  EXPECT_EQ(copy->outputAudioMixerGroup(), s->outputAudioMixerGroup());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AudioSceneTest, UnknownClipOrGroupIsReportedAndLeftEmpty) {
  engine::SceneManager::LoadSceneFromText("Level", R"({"objects": [{"id": "a", "name": "Ambience",
    "components": [{"type": "AudioSource", "fields": {"clip": "Thunder",
      "outputAudioMixerGroup": "asset:Audio/Mixer#Drums"}}]}]})");
  auto* s = engine::GameObject::Find("Ambience")->GetComponent<AudioSource>();
  EXPECT_EQ(s->clip(), nullptr);
  EXPECT_EQ(s->outputAudioMixerGroup(), nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(LoggedPart("unknown audio clip \"Thunder\""));
  EXPECT_TRUE(LoggedPart("has no group 'Drums'"));
}

}  // namespace
