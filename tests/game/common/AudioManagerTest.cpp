/*
 * Checks the two audio managers: looking up clips by name, playing on the four sources, fading
 * music, stopping, and what becomes of a second manager. The fixture builds one AudioManager with
 * three clips of known length, and the tests compare the clips sounding on a source, its volume
 * and its pitch after set spans of simulated time. Fades run on scaled time, so tests set the time
 * scale to 0 to hold them. The manager made first takes the shared Instance, so tests that need
 * another one in its place destroy the fixture's first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Common/AudioManager.h"
#include "game/Gameplay/Common/AudioManager_N.h"
#include "tests/game/common/AudioHelpers.h"
#include "tests/support/SimWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using game::AudioManager;
using game::AudioSourceType;

namespace {

// One frame of volume change at 60 frames per second, for fades read between frames.
constexpr float kFrameSlack = 1.f / 60.f + 1e-4f;

// The clip lengths of 0.5, 2 and 30 seconds are chosen against the waits in the tests: the knock
// ends within a short wait, while the theme outlasts every fade.
class AudioManagerTest : public testing_support::SimWorld {
 protected:
  void SetUp() override {
    knock = AudioClip::Create("Knock", 0.5f);
    bell = AudioClip::Create("Bell", 2.f);
    theme = AudioClip::Create("Theme", 30.f);
    manager = MakeManager({knock, bell, theme});
  }

  // The manager's fields are scene data: set before it wakes.
  AudioManager* MakeManager(const std::vector<AudioClip*>& clips) {
    return common_test::MakeAudioManager(Create("AudioManager"), clips);
  }

  AudioSource* Source(AudioSourceType t) const { return manager->GetSource(t); }
  std::vector<AudioClip*> Playing(AudioSourceType t) const { return Source(t)->playingClips(); }
  // Asks all four sources, so a sound sent to the wrong one is noticed too.
  bool AnythingPlays() const {
    for (auto t : {AudioSourceType::Master, AudioSourceType::Music, AudioSourceType::Sound, AudioSourceType::Voiceover})
      if (Source(t)->isPlaying()) return true;
    return false;
  }

  AudioClip* knock = nullptr;
  AudioClip* bell = nullptr;
  AudioClip* theme = nullptr;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, TheFirstClipOfANameWins) {
  AudioClip* longKnock = AudioClip::Create("Knock", 3.f);
  // The fixture's manager has to go first. A second manager beside it would be left without
  // indexed clips, and the lookups below would find nothing.
  engine::Object::DestroyImmediate(manager->gameObject());
  auto* m = MakeManager({knock, longKnock});
  // Both clips are named Knock, so the pointer and the length of 0.5 instead of 3 tell which one
  // was kept.
  EXPECT_EQ(m->GetAudioClip("Knock"), knock);
  EXPECT_FLOAT_EQ(m->GetClipLength("Knock"), 0.5f);
  m->PlaySound("Knock", AudioSourceType::Sound, false, 1, 1);
  EXPECT_EQ(m->soundAudioSource->playingClips(), std::vector<AudioClip*>{knock});
}

TEST_F(AudioManagerTest, AnUnknownNameWarnsAndPlaysNothing) {
  manager->PlaySound("Gong", AudioSourceType::Sound, false, 1, 1);
  manager->PlayBGSound("Gong", AudioSourceType::Music, true, 1, 1);
  // One warning from each of the two play calls. The lookups that follow report a missing name by
  // returning null and a length of 0.
  EXPECT_EQ(engine::Log::Count("Audio clip with name Gong not found."), 2);
  EXPECT_FALSE(AnythingPlays());
  EXPECT_EQ(manager->GetAudioClip("Gong"), nullptr);
  EXPECT_EQ(manager->GetClipLength("Gong"), 0.f);
  EXPECT_FLOAT_EQ(manager->GetClipLength("Bell"), 2.f);
}

TEST_F(AudioManagerTest, OneShotsOverlapUnlessCanRepeatAsksForSilence) {
  for (auto type : {AudioSourceType::Master, AudioSourceType::Sound, AudioSourceType::Voiceover}) {
    SCOPED_TRACE(static_cast<int>(type));
    manager->PlaySound("Knock", type, false, 1, 1);
    manager->PlaySound("Knock", type, false, 1, 1);
    EXPECT_EQ(Playing(type), (std::vector<AudioClip*>{knock, knock}));
    // With canRepeat true the clip starts only on a silent source. Two knocks are still sounding,
    // so the bell is dropped and the count stays at 2.
    manager->PlaySound("Bell", type, true, 1, 1);
    EXPECT_EQ(Playing(type).size(), 2u);  // dropped: the source is not silent
    // The knocks last 0.5 seconds, so 0.55 is just enough to silence the source and let the same
    // call succeed.
    RunFor(0.55);
    EXPECT_FALSE(Source(type)->isPlaying());
    manager->PlaySound("Bell", type, true, 1, 1);
    EXPECT_EQ(Playing(type), std::vector<AudioClip*>{bell});
    EXPECT_EQ(Source(AudioSourceType::Music)->isPlaying(), false);
    Source(type)->Stop();
  }
}

TEST_F(AudioManagerTest, VolumeAndPitchAreSettingsOfTheWholeSource) {
  AudioSource* sound = Source(AudioSourceType::Sound);
  manager->PlaySound("Bell", AudioSourceType::Sound, false, 0.5f, 1);
  EXPECT_FLOAT_EQ(sound->volume(), 0.5f);
  manager->PlaySound("Knock", AudioSourceType::Sound, false, 1, 1.5f);
  EXPECT_EQ(sound->playingClips(), (std::vector<AudioClip*>{bell, knock}));
  EXPECT_FLOAT_EQ(sound->volume(), 1.f);  // the bell sounds louder too
  EXPECT_FLOAT_EQ(sound->pitch(), 1.5f);
  // The knock is dropped because the source is busy, yet the volume of 0.3 is still applied.
  // Settings are written whether or not the clip starts.
  manager->PlaySound("Knock", AudioSourceType::Sound, true, 0.3f, 1);
  EXPECT_EQ(sound->playingClips().size(), 2u);
  EXPECT_FLOAT_EQ(sound->volume(), 0.3f);
  EXPECT_FLOAT_EQ(Source(AudioSourceType::Master)->volume(), 1.f);
}

TEST_F(AudioManagerTest, MusicReplacesWhatPlaysAndKeepsTheSourceLoopSetting) {
  AudioSource* music = Source(AudioSourceType::Music);
  // Set on the source by the test, since PlaySound is expected to leave the loop setting as it
  // finds it.
  music->SetLoop(true);
  manager->PlaySound("Theme", AudioSourceType::Music, false, 0.7f, 1);
  RunFor(1);
  // On the other sources, canRepeat set to true would drop this clip while the theme plays. Music
  // swaps the clip and starts from time 0.
  manager->PlaySound("Bell", AudioSourceType::Music, true, 0.6f, 1);  // canRepeat means nothing here
  EXPECT_EQ(music->clip(), bell);
  EXPECT_EQ(music->playingClips(), std::vector<AudioClip*>{bell});
  EXPECT_FLOAT_EQ(music->time(), 0.f);
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  RunFor(3);
  EXPECT_TRUE(music->isPlaying());  // a 2 s clip still sounding: the loop stayed on
}

TEST_F(AudioManagerTest, AnotherSourceTypeDoesNothing) {
  // A value outside the four known types. The clip names are valid, so the type alone makes the
  // calls do nothing, and they do it without a warning.
  const auto other = static_cast<AudioSourceType>(7);
  manager->PlaySound("Knock", other, false, 0.2f, 1);
  manager->PlayBGSound("Theme", other, true, 0.2f, 1);
  manager->FadeAudioSource(other, 0.2f);
  manager->AudioSourceStop(other);
  RunFor(0.2);
  EXPECT_FALSE(AnythingPlays());
  EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Warning), 0);
}

TEST_F(AudioManagerTest, BackgroundMusicFadesInOverOneSecondOfScaledTime) {
  AudioSource* music = Source(AudioSourceType::Music);
  manager->PlayBGSound("Theme", AudioSourceType::Music, true, 0.8f, 1.2f);
  EXPECT_EQ(music->clip(), theme);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->pitch(), 1.2f);
  // The source already plays, but at volume 0. The requested 0.8 is the end of the fade and not
  // its start.
  EXPECT_EQ(music->volume(), 0.f);

  RunFor(0.5);
  // Halfway through the second the level is 0.5 * 0.8 = 0.4. The slack is one frame's change,
  // scaled by the same 0.8.
  EXPECT_NEAR(music->volume(), 0.4f, 0.8f * kFrameSlack);
  // The two seconds that follow add nothing to the fade. After the scale is restored, 0.5 + 0.55 =
  // 1.05 seconds of scaled time finish it on exactly 0.8.
  engine::Time::SetTimeScale(0);
  RunFor(2);
  EXPECT_NEAR(music->volume(), 0.4f, 0.8f * kFrameSlack);
  engine::Time::SetTimeScale(1);
  RunFor(0.55);
  EXPECT_EQ(music->volume(), 0.8f);

  manager->PlayBGSound("Bell", AudioSourceType::Music, false, 1, 1);
  EXPECT_FALSE(music->loop());
}

TEST_F(AudioManagerTest, StartingBackgroundMusicAgainRestartsClipAndFade) {
  AudioSource* music = Source(AudioSourceType::Music);
  manager->PlayBGSound("Theme", AudioSourceType::Music, true, 1, 1);
  RunFor(0.6);
  // Restarted 0.6 seconds into the first fade, which would have reached full volume 0.4 seconds
  // later. If it were still running, the level read half a second from here would be 1 and not
  // 0.5.
  manager->PlayBGSound("Theme", AudioSourceType::Music, true, 1, 1);
  EXPECT_EQ(music->volume(), 0.f);
  EXPECT_FLOAT_EQ(music->time(), 0.f);
  // Past the end of the first fade, the second one still sets the level.
  RunFor(0.5);
  EXPECT_NEAR(music->volume(), 0.5f, kFrameSlack);
  RunFor(0.55);
  EXPECT_EQ(music->volume(), 1.f);
}

TEST_F(AudioManagerTest, FadeReachesItsTargetAndStandsStillWhilePaused) {
  AudioSource* music = Source(AudioSourceType::Music);
  manager->PlaySound("Theme", AudioSourceType::Music, false, 0.8f, 1);
  // The fade starts from the current level of 0.8 and takes one second, so it passes 0.4 at the
  // half.
  manager->FadeAudioSource(AudioSourceType::Music, 0.f);
  RunFor(0.5);
  EXPECT_NEAR(music->volume(), 0.4f, 0.8f * kFrameSlack);
  engine::Time::SetTimeScale(0);
  const float held = music->volume();
  RunFor(3);
  // Exact equality is meant: a held fade must not write a slightly different level.
  EXPECT_EQ(music->volume(), held);
  engine::Time::SetTimeScale(1);
  RunFor(0.55);
  EXPECT_EQ(music->volume(), 0.f);
  EXPECT_TRUE(music->isPlaying());  // a fade does not stop the source

  manager->FadeAudioSource(AudioSourceType::Music, 1.f);  // back up, as a revive does
  // The same call also raises the volume. The slight excess over one second makes sure the last
  // step has landed on the target.
  RunFor(1.05);
  EXPECT_EQ(music->volume(), 1.f);
}

TEST_F(AudioManagerTest, StopSilencesTheSourceAndResetsItsSettings) {
  manager->PlaySound("Bell", AudioSourceType::Voiceover, false, 0.3f, 2.f);
  manager->AudioSourceStop(AudioSourceType::Voiceover);
  AudioSource* voice = Source(AudioSourceType::Voiceover);
  // Stopping also puts volume and pitch back to 1, so the 0.3 and 2 of this clip do not carry over
  // to the next use of the source.
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(voice->volume(), 1.f);
  EXPECT_EQ(voice->pitch(), 1.f);
}

TEST_F(AudioManagerTest, ALaterManagerIsLeftAloneAndTheFirstOutlivesSceneLoads) {
  // The later manager stays alive after a step but does not take over Instance, and its clip list
  // is not indexed, so even a name it was given is not found.
  auto* later = MakeManager({knock});
  engine::Ref<AudioManager> laterRef(later);
  Step();
  EXPECT_TRUE(laterRef);
  EXPECT_EQ(AudioManager::Instance.Get(), manager);
  EXPECT_EQ(later->GetAudioClip("Knock"), nullptr);

  // An empty scene replaces the old one. The manager and its sources have to survive the load and
  // still be able to play.
  engine::SceneManager::LoadSceneFromText("MainMenu", R"({"objects":[]})");
  Step();
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager::Instance->PlaySound("Knock", AudioSourceType::Sound, false, 1, 1);
  EXPECT_TRUE(Source(AudioSourceType::Sound)->isPlaying());
}

TEST_F(AudioManagerTest, ScenesSetSourcesAndClipsByName) {
  // Makes room for the manager in the scene text, which becomes Instance as it loads. The text
  // links sources by component id and clips by name.
  engine::Object::DestroyImmediate(manager->gameObject());
  engine::SceneManager::LoadSceneFromText("Logo", R"({"objects":[{"id":"1","name":"AudioManager","components":[
      {"type":"AudioSource","id":"m"}, {"type":"AudioSource","id":"mu"},
      {"type":"AudioSource","id":"s"}, {"type":"AudioSource","id":"v"},
      {"type":"AudioManager","id":"a","fields":{"masterAudioSource":"m","musicAudioSource":"mu",
       "soundAudioSource":"s","voiceoverAudioSource":"v","audioClips":["UI_Click_2","Game Play Music"]}}]}]})");
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager& m = *AudioManager::Instance;
  m.PlaySound("UI_Click_2", AudioSourceType::Sound, false, 1, 1);
  m.PlayBGSound("Game Play Music", AudioSourceType::Music, true, 1, 1);
  EXPECT_TRUE(m.soundAudioSource->isPlaying());
  EXPECT_EQ(m.musicAudioSource->clip()->name(), "Game Play Music");
  EXPECT_FALSE(m.masterAudioSource->isPlaying());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AudioManagerTest, TheRecordManagerIndexesByIdAndStopsSources) {
  // Two records share one id, with a null between them in the list. The manager is given plain
  // pointers, so the records are owned here for the length of the test.
  auto first = std::make_unique<game::AudioClipDataSO>();
  first->clipId = "Knock";
  first->directClip = knock;
  auto second = std::make_unique<game::AudioClipDataSO>();
  second->clipId = "Knock";
  second->directClip = bell;

  auto* go = Create("AudioManager_N");
  // Kept inactive until the fields are set, because the dictionary is built when the object wakes.
  go->SetActive(false);
  auto* n = go->AddComponent<game::AudioManager_N>();
  n->soundAudioSource = go->AddComponent<AudioSource>();
  n->audioClipData = {first.get(), nullptr, second.get()};
  go->SetActive(true);
  EXPECT_EQ(game::AudioManager_N::Instance.Get(), n);
  // The null entry is skipped and the second Knock does not replace the first, so one entry
  // remains.
  ASSERT_EQ(n->clipDictionary.size(), 1u);
  EXPECT_EQ(n->clipDictionary.at("Knock").Get(), first.get());

  n->soundAudioSource->SetVolume(0.2f);
  n->soundAudioSource->PlayOneShot(bell);
  // As with the other manager, stopping also resets the volume to 1.
  n->StopClip(AudioSourceType::Sound);
  EXPECT_FALSE(n->soundAudioSource->isPlaying());
  EXPECT_EQ(n->soundAudioSource->volume(), 1.f);
  EXPECT_EQ(n->GetAudioSource(AudioSourceType::Sound), n->soundAudioSource.Get());
  // A type outside the known ones gives null here, so a caller has to check the result before
  // using it.
  EXPECT_EQ(n->GetAudioSource(static_cast<AudioSourceType>(7)), nullptr);

  auto* later = Create("AudioManager_N (2)");
  engine::Ref<engine::GameObject> laterRef(later);
  later->AddComponent<game::AudioManager_N>();
  Step();
  // Unlike a later AudioManager, which is left in place, a second manager of this kind is removed
  // together with its whole object.
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(game::AudioManager_N::Instance.Get(), n);
}

}  // namespace
