// Camera utilities: the blocking-object fader, pinch zoom, camera zones and points, the switch.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Movement/CameraEnableTrigger.h"
#include "game/Movement/CameraTriggerPoint.h"
#include "game/Movement/FadeObjectBlockingObject.h"
#include "game/Movement/FadingObject.h"
#include "game/Movement/PinchZoom.h"
#include "game/Movement/SwitchCameras.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {
namespace {

// The camera at z = -10 looks past the origin to p1 at z = 10, so a wall on the z axis between
// them blocks the view. p2 stands 50 units to the side, which leaves its sight line clear of those
// walls.
class FaderTest : public PuzzleWorld {
 protected:
  FaderTest() {
    level->UsingFadeObjects = true;
    glass = engine::Material::Create("Transparent");
    auto* camObject = Create("GameplayCamera");
    camObject->transform()->SetPosition({0.f, 0.f, -10.f});
    camera = camObject->AddComponent<engine::Camera>();
    p1->transform()->SetPosition({0.f, 0.f, 10.f});
    p2->transform()->SetPosition({50.f, 0.f, 10.f});
  }

  // Each wall gets an opaque material of its own, so a fade on one cannot show on another and a
  // test can check that the same material comes back.
  FadingObject* Wall(const std::string& name, const engine::Vector3& at) {
    auto* go = Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::Material* own = engine::Material::Create("Lit");
    own->SetColor("_Color", engine::Color(1.f, 1.f, 1.f, 1.f));
    renderer->SetSharedMaterial(own);
    auto* fading = go->AddComponent<FadingObject>();
    fading->TransparentMaterial = glass;
    return fading;
  }
  // The fader's references are filled in right after it is added and before any step runs.
  FadeObjectBlockingObject* Fader() {
    auto* fader = Create("Fader")->AddComponent<FadeObjectBlockingObject>();
    fader->Camera = camera;
    fader->Player_1 = p1->transform();
    fader->Player_2 = p2->transform();
    return fader;
  }
  // Compares the material objects themselves, so it turns true at the swap, whatever the alpha has
  // reached.
  static bool Transparent(FadingObject* o) {
    return o->GetComponent<engine::Renderer>()->sharedMaterial() == o->TransparentMaterial.Get();
  }

  engine::Material* glass = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(FaderTest, AWallBlockingOneCheckTurnsTransparentAtOnceAndBackAboutASecondAfterTheNext) {
  FadingObject* wall = Wall("Wall", {0.f, 0.f, 0.f});
  Fader();
  Step(2);
  EXPECT_TRUE(Transparent(wall));
  // By now the fading object has stored its original material, which is kept here to compare after
  // the fade back.
  engine::Material* own = wall->Materials[0].Get();
  wall->transform()->SetPosition({0.f, 30.f, 0.f});  // out of the sight line before the next check
  RunFor(0.3);
  EXPECT_TRUE(Transparent(wall));
  // In all 1.2 s have passed since the wall moved, enough for the next check and the fade back to
  // full alpha.
  RunFor(0.9);
  EXPECT_FALSE(Transparent(wall));
  EXPECT_EQ(wall->GetComponent<engine::Renderer>()->sharedMaterial(), own);
  EXPECT_FLOAT_EQ(own->GetColor("_Color").a, 1.f);
}

TEST_F(FaderTest, TwoWallsLeavingInOneCheckBothFadeInAndTheControlledCharacterCounts) {
  FadingObject* a = Wall("A", {0.f, 0.f, -3.f});
  FadingObject* b = Wall("B", {0.f, 0.f, 3.f});
  auto* fader = Fader();
  Step(2);
  EXPECT_TRUE(Transparent(a));
  EXPECT_TRUE(Transparent(b));
  EXPECT_EQ(fader->ObjectsBlockingView.size(), 2u);
  // The line now runs to x = 50, z = 10. It passes the depth of A at x = 17.5 and that of B at x =
  // 32.5, so both walls stop blocking in the same check.
  Control(p2);  // player 2 stands off the line
  RunFor(0.15);
  EXPECT_TRUE(fader->ObjectsBlockingView.empty());
  // Each wall has its own running fade, and the entries must be gone once the fades end.
  EXPECT_EQ(fader->RunningCoroutines.size(), 2u);
  RunFor(1.2);
  EXPECT_FALSE(Transparent(a));
  EXPECT_FALSE(Transparent(b));
  EXPECT_TRUE(fader->RunningCoroutines.empty());
}

// A speed of 2 makes the fade last half a second, which is 15 steps at 30 a second.
TEST_F(FaderTest, FadeSpeedTwoAtThirtyStepsASecondTakesFifteenSteps) {
  FadingObject* wall = Wall("Wall", {0.f, 0.f, 0.f});
  auto* fader = Fader();
  fader->FadeSpeed = 2.f;
  // At 0.01 checks a second the next one is 100 s away, so no second check disturbs the count.
  fader->ChecksPerSecond = 0.01f;  // one check only
  Step(2);
  engine::Material* own = wall->Materials[0].Get();
  // Step k lands k - 1 waits after the check; the fade ends with the wait after step 15.
  RunFor(13.0 / 30.0);
  // After 13 waits step 14 has landed, one short of the target alpha.
  EXPECT_GT(own->GetColor("_Color").a, fader->FadedAlpha);
  RunFor(1.0 / 30.0);
  EXPECT_FLOAT_EQ(own->GetColor("_Color").a, fader->FadedAlpha);
  // Step 15 has reached the target, but the routine stays listed until its last wait is over.
  EXPECT_FALSE(fader->RunningCoroutines.empty());
  RunFor(1.0 / 30.0);
  EXPECT_TRUE(fader->RunningCoroutines.empty());
}

// Three faders are started in turn, each with a different level setup, because the choice is made
// at the start. The first finds its level through the loader, the second finds none and logs it,
// and the third finds a level that does not use fading.
TEST_F(FaderTest, ALevelOutsideTheArrayUsesTheLoadersCurrentLevelAndWithNeitherItSwitchesOff) {
  loader->levelArrayIndex = {};  // the level is not in the array, as in season 3
  FadingObject* wall = Wall("Wall", {0.f, 0.f, 0.f});
  auto* fader = Fader();
  Step(2);
  EXPECT_TRUE(Transparent(wall));
  EXPECT_TRUE(fader->enabled());

  // The array index is already empty, so clearing this pointer removes the last way to a level.
  loader->currentLevelHandler.Reset();
  auto* lost = Fader();
  Step(2);
  EXPECT_FALSE(lost->enabled());
  EXPECT_TRUE(LoggedPart("no current level"));

  level->UsingFadeObjects = false;
  loader->currentLevelHandler = level;
  auto* off = Fader();
  Step(2);
  EXPECT_FALSE(off->enabled());
}

class CameraHelpersTest : public PuzzleWorld {};

// The view widens by half a degree for each pixel the fingers close: 10 pixels take it from 35 to
// 40. The next 40 pixels would add 20 and give 60, but the limit holds it at 45.
TEST_F(CameraHelpersTest, PinchingTenPixelsCloserWidensTheViewByFiveDegreesUpToFortyFive) {
  auto* followObject = Create("Follow");
  auto* follow = followObject->AddComponent<engine::FollowCamera>();
  auto* renderCam = Create("Render", followObject->transform())->AddComponent<engine::Camera>();
  renderCam->SetFieldOfView(35.f);
  (void)follow;
  auto* zoom = followObject->AddComponent<PinchZoom>();
  Step();
  // The zoom finds the camera among its object's children by itself; nothing assigns it here.
  ASSERT_EQ(zoom->cam.Get(), renderCam);
  zoom->SetEnabled(false);  // its steps are taken by hand, once per frame
  engine::Input::TouchDown(0, {100.f, 100.f});
  engine::Input::TouchDown(1, {200.f, 100.f});
  // Both touches rest for a frame first, so the move that follows has an earlier position to be
  // measured from.
  Step();
  engine::Input::TouchMove(1, {190.f, 100.f});
  Step();
  zoom->FixedUpdate();
  EXPECT_NEAR(renderCam->fieldOfView(), 40.f, 1e-3f);
  engine::Input::TouchMove(1, {150.f, 100.f});
  Step();
  zoom->FixedUpdate();
  EXPECT_FLOAT_EQ(renderCam->fieldOfView(), 45.f);
}

TEST_F(CameraHelpersTest, ACameraPointSetsTheEnteringCharactersOffset) {
  auto* go = Create("Point");
  go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* point = go->AddComponent<CameraTriggerPoint>();
  point->_cameraOffset = {1.f, 2.f};
  Step();
  // The trigger is called by hand on player 1's handler, so the offset must land in player1Data
  // without any physics contact.
  h1->OnTriggerEnter(go->GetComponent<engine::BoxCollider>());
  EXPECT_EQ(players->player1Data.CameraOffset, engine::Vector2(1.f, 2.f));
  EXPECT_TRUE(Logged("Camera Trigger Point"));
}

TEST_F(CameraHelpersTest, ACameraZoneShowsItsCameraWhileATaggedCharacterStandsInside) {
  auto* go = Create("Zone");
  auto* zone = go->AddComponent<CameraEnableTrigger>();
  zone->_camera = Create("ZoneCam");
  zone->_camera->SetActive(false);
  // The zone looks at the tag of the collider's object, so it must be set before the body enters.
  p1->SetTag("Player");
  auto* body = p1->AddComponent<engine::BoxCollider>();
  zone->OnTriggerEnter(body);
  EXPECT_TRUE(zone->_camera->activeSelf());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Action);
  // The zone hands its camera to the character's data as well as switching it on, and the
  // character counts as in an action until it leaves.
  EXPECT_EQ(players->player1Data.virtualCamera.Get(), zone->_camera.Get());
  zone->OnTriggerExit(body);
  EXPECT_FALSE(zone->_camera->activeSelf());
  EXPECT_EQ(players->player1Data.playerActionState, PlayerActionState::Free);
}

// The chosen camera gets priority 1 and the other 0. A request for the camera already named in
// curCam changes nothing.
TEST_F(CameraHelpersTest, TheSwitchGivesOneCameraThePriorityUnlessItIsCurrent) {
  auto* sw = Create("Switch")->AddComponent<SwitchCameras>();
  sw->FreeLook = Create("Free")->AddComponent<engine::VirtualCamera>();
  sw->Slide = Create("Slide")->AddComponent<engine::VirtualCamera>();
  sw->SlideCam();
  EXPECT_EQ(sw->Slide->priority(), 1);
  EXPECT_EQ(sw->FreeLook->priority(), 0);
  // Naming the free camera as current by hand, while the slide camera still holds the priority,
  // shows that the call is skipped: the slide camera keeps its 1.
  sw->curCam = CameraType::Freelook;
  sw->FreeLookCam();
  EXPECT_EQ(sw->Slide->priority(), 1);
  // With no current camera the same request goes through and the priorities change places.
  sw->curCam = CameraType::None;
  sw->FreeLookCam();
  EXPECT_EQ(sw->FreeLook->priority(), 1);
  EXPECT_EQ(sw->Slide->priority(), 0);
}

}  // namespace
}  // namespace game
