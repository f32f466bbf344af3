// Utilities that reach the hub: the joystick display, the grey-scale effect, the door shots and
// the third season's level scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/render/PostEffectProfile.h"
#include "engine/render/PostEffectVolume.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "tests/game/triggers/TriggerFixture.h"

namespace game {
namespace {

class UtilitiesOnHub : public TriggerWorld {};

TEST_F(UtilitiesOnHub, JoystickShowsOnlyTheChosenAxisOfTheChosenStick) {
  // A reference to the panel's own field, so the objects assigned below are the ones the utility
  // finds. It is given no panel and has to reach this one through the hub.
  PlayerJoystickProperties& stick = panel->playerJoystickProperties_2;
  stick.verticleBG = Create("Vertical");
  stick.horizontalBG = Create("Horizontal");
  stick.genericBG = Create("Generic");
  panel->playerJoystickProperties_1.genericBG = Create("OtherGeneric");
  Utilities::GetJoystickDirection(PlayerJoystick::Horizontal, JoytickIndex::player2Joystick);
  EXPECT_FALSE(stick.verticleBG->activeSelf());
  EXPECT_TRUE(stick.horizontalBG->activeSelf());
  EXPECT_FALSE(stick.genericBG->activeSelf());
  EXPECT_TRUE(panel->playerJoystickProperties_1.genericBG->activeSelf());  // the other stick is untouched
  // None brings the generic background back and turns the axis shown by the previous call off, so
  // each call sets the whole stick and does not add to the last state.
  Utilities::GetJoystickDirection(PlayerJoystick::None, JoytickIndex::player2Joystick);
  EXPECT_FALSE(stick.horizontalBG->activeSelf());
  EXPECT_TRUE(stick.genericBG->activeSelf());
}

TEST_F(UtilitiesOnHub, GreyScaleSetsTheGlobalVolumesSaturation) {
  engine::PostEffectProfile asset;
  auto* profile = &asset;
  profile->AddColourGrading();
  auto* volume = Create("Volume")->AddComponent<engine::PostEffectVolume>();
  volume->SetProfile(profile);
  // The utility takes only the saturation value, so the volume has to be registered on the hub for
  // the call to find it.
  hub->globalVolume = volume;
  Utilities::SetEnviormentGrayScale(-100.f);
  EXPECT_EQ(profile->TryGetColourGrading()->saturation, -100.f);
}

TEST_F(UtilitiesOnHub, OpenedDoorShotCallsBackAfterItsWaits) {
  auto* camera = Create("DoorCamera");
  camera->SetActive(false);
  bool done = false;
  hub->StartCoroutine(Utilities::LevelCompletorCutScene(camera->transform(), nullptr, nullptr, nullptr, 0, 1, 0.5f,
                                                        1.f, [&] { done = true; }));
  // The waits add up to 0.5 + 0.6 + 1 = 2.1 s. The checks fall at 0.45 s with the camera still
  // off, 0.55 s with it on, 2.05 s before the callback and 2.15 s after it.
  RunFor(0.45);
  EXPECT_FALSE(camera->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(camera->activeSelf());
  RunFor(1.5);  // 0.6 s, the sound, then the animation's 1 s
  EXPECT_FALSE(done);
  RunFor(0.1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(camera->activeSelf());  // giving control back is the callback's job
}

TEST_F(UtilitiesOnHub, ShutDoorShotGivesControlBackItself) {
  auto* camera = Create("DoorCamera");
  screen->fadeInOutPanel = Create("Fade");
  screen->fadeInOutPanel->SetActive(false);
  bool done = false;
  // With no opening delay and a 0.5 s wait, 0.6 s covers the whole shot. The camera starts active
  // and the fade panel hidden, so both final states are the routine's own work.
  hub->StartCoroutine(Utilities::ShakeCameraWithCutScene(camera->transform(), nullptr, nullptr, nullptr, 0, 1, 0.f,
                                                         0.5f, [&] { done = true; }));
  RunFor(0.6);
  EXPECT_TRUE(done);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_TRUE(screen->fadeInOutPanel->activeSelf());
}

// Points the engine's content root at a temporary folder holding one tiny scene, and puts the root
// back afterwards. The root is shared state, so tests using this fixture must not run side by side
// in one process.
class SeasonThreeScenes : public TriggerWorld {
 protected:
  SeasonThreeScenes() {
    root_ = std::filesystem::path(::testing::TempDir()) / "twofold_triggers_season3";
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything can load it.
    std::ofstream(root_ / "scenes" / "S03L2.json") << R"({"objects":[{"id":1,"name":"Level2Root"}]})";
    engine::Content::SetRoot(root_);
  }
  ~SeasonThreeScenes() override {
    // The root is reset before the folder is deleted, so it never names a folder that is gone.
    engine::Content::ResetRoot();
    std::error_code ec;
    // The overload with an error code does not throw for file system errors; an exception leaving
    // a destructor would end the test program.
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path root_;
};

TEST_F(SeasonThreeScenes, LoadsTheLevelsSceneAdditivelyAndMakesItActive) {
  // The index selects the scene name: 2 leads to S03L2, the file written by the fixture.
  LevelSelectionManager::currentLevelIndex = 2;
  hub->StartCoroutine(Utilities::LoadScenesRoutine());
  Step();
  EXPECT_EQ(engine::SceneManager::GetSceneByName("S03L2"), nullptr);  // 0.1 s first
  // Loading may take several frames, so the test polls with a limit instead of counting steps.
  // Being loaded and being active are awaited separately, because a scene can be found before it
  // is the active one.
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetSceneByName("S03L2") != nullptr; }, 5));
  ASSERT_TRUE(RunUntil(
      [] {
        auto* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == "S03L2";
      },
      5));
  EXPECT_TRUE(LoggedPart("Load scene S03L2 (additive, active on load, priority 100)"));
}

}  // namespace
}  // namespace game
