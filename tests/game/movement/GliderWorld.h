/*
 * Builds a complete glider scene for each test and gives the tests the means to drive it. SetUp
 * wires the controller while its object is inactive, so a test can still change its fields before
 * StartRide switches it on. From then on PlaceCart moves the cart and runs frames for the ride to
 * react, while Hit carries an obstacle onto a wing with physics steps alone. Tests read the
 * outcome from the shared pointers at the end of the fixture and from the small panel and stand
 * checks. The case naming at the top serves the table-driven tests.
 */
#pragma once
// The glider ride built in code on the gameplay scene: a straight dolly track of 12 waypoints
// 10 apart along z, one cart as both `dolly` and `dollyCart` (its first child the seat with the
// two seated characters and the two stands), wings with trigger-ready colliders on a kinematic
// body, the ride camera with its follow-offset body, the tunnel panel's HUD and the level-complete
// text. The controller sits on its own object, as in the level.
#include <cctype>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/MainMenu/LevelSelectionManager.h"
#include "game/Movement/DollyCartWingController.h"
#include "game/Movement/GliderDeathTrigger.h"
#include "tests/game/gameplay/GameplayWorld.h"
#include "tests/support/PhysicsHelpers.h"

namespace movement_test {

// A table case's text as a test name: its words run together, capitalised.
inline std::string CaseName(const char* text) {
  // GoogleTest accepts only letters, digits and underscores in a parameter's name, and names must
  // be unique within a suite. "two obstacles in one second" becomes "TwoObstaclesInOneSecond";
  // texts that differ only in punctuation would collide.
  std::string name;
  bool upper = true;
  for (const char* c = text; *c; ++c) {
    // The cast matters: a negative char passed to isalnum or toupper is undefined behaviour.
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}
// Works for any case struct with a `name` that is a C string, so a new table needs just that
// field.
struct NamedCase {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return CaseName(info.param.name);
  }
};

// Holds the parameters that the tests read back from the riders. It defines no transitions, so
// setting a parameter does not change the state by itself.
constexpr const char* kRiderController = R"({
  "parameters": [{"name": "canHang", "type": "Bool"}, {"name": "canFall", "type": "Bool"},
                 {"name": "canWalk", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [
    {"name": "Sit", "length": 1, "loop": true}, {"name": "BigJump", "length": 1}]}]})";

class GliderWorld : public gameplay_test::GameplayWorld {
 protected:
  // Path positions run from 0 to 11, the last waypoint, which lies at z = 110.
  static constexpr int kWaypoints = 12;
  static constexpr float kSpacing = 10.f;

  // The base has to come first: the HUD is hung under the panels of its `ui`.
  void SetUp() override {
    GameplayWorld::SetUp();
    BuildHud();
    BuildRide();
  }

  engine::GameObject* Child(const char* name, engine::Transform* parent, bool active = true) {
    auto* go = Create(name, parent);
    go->SetActive(active);
    return go;
  }

  void BuildHud() {
    game::GameplayTunnelPanel* panel = ui->tunnelUIPanel.Get();
    engine::Transform* t = panel->transform();
    panel->JumpButton = Child("JumpButton", t);
    // The health bar and the damage image start hidden and the jump button shown, so a test can
    // tell that the ride changed them.
    panel->GliderHealthBar = Child("GliderHealthBar", t, false);
    auto* slider = Child("GliderHealthSlider", t);
    healthImage = slider->AddComponent<engine::Image>();
    panel->GliderHealthSlider = slider;
    panel->DamageImage = Child("DamageImage", t, false);
    auto* text = Child("LevelCompleteTxt", ui->levelCompletionPanel->transform());
    completeText = text->AddComponent<engine::Text>();
    text->AddComponent<engine::LocalizedText>();
    ui->LevelCompleteTxt = completeText;
  }

  engine::Animator* Rider(const char* name, engine::Transform* parent, engine::Vector3 local) {
    auto* go = Child(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorController::FromText(kRiderController, "Rider"));
    return a;
  }

  // Returns the object and hands the rigidbody out through `body`, because the ride is given both.
  engine::GameObject* Stand(const char* name, engine::Transform* seat, engine::Vector3 local, engine::Rigidbody*& body) {
    auto* go = Child(name, seat);
    go->transform()->SetLocalPosition(local);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({0.2f, 1.f, 0.2f});
    body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);  // as the level holds them before the ride sets up
    return go;
  }

  void BuildRide() {
    auto* trackObject = Create("Track");
    track = trackObject->AddComponent<engine::DollyPath>();
    std::vector<engine::DollyWaypoint> points;
    // Waypoint i lies at z = 10 * i without roll, so waypoint 7 is at z = 70.
    for (int i = 0; i < kWaypoints; ++i) points.push_back({{0.f, 0.f, kSpacing * static_cast<float>(i)}, 0.f});
    track->SetWaypoints(points);

    auto* cartObject = Create("Cart");
    cart = cartObject->AddComponent<engine::DollyCart>();
    cart->SetPath(track);
    // Positions count waypoints, not distance, so the same numbers serve PlaceCart and the ride's
    // waypoint indices. A speed of 4 is four waypoints a second.
    cart->SetPositionUnits(engine::PositionUnits::PathUnits);
    seat = Child("Seat", cartObject->transform())->transform();
    auto* body = Child("GliderBody", seat);
    // The obstacles are built without a rigidbody, so a wing's contact with one relies on this
    // body.
    auto* bodyRb = body->AddComponent<engine::Rigidbody>();
    bodyRb->SetIsKinematic(true);
    leftWing = Child("LeftWing", body->transform())->transform();
    rightWing = Child("RightWing", body->transform())->transform();
    // The wing boxes end at 1.5 on either side of the middle, so an obstacle one unit wide placed
    // on one wing cannot touch the other.
    leftWing->SetLocalPosition({-2.f, 0.f, 0.f});
    rightWing->SetLocalPosition({2.f, 0.f, 0.f});
    for (engine::Transform* w : {leftWing, rightWing}) w->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({1.f, 0.2f, 1.f});

    female = Rider("FemaleSeated", seat, {-0.5f, 0.f, 0.f});
    male = Rider("MaleSeated", seat, {0.5f, 0.f, 0.f});
    // The rider who falls needs a body. It is held still here, so that any movement or loss of the
    // kinematic state comes from the ride.
    maleBody = male->gameObject()->AddComponent<engine::Rigidbody>();
    maleBody->SetIsKinematic(true);
    maleBody->SetUseGravity(false);
    leftStand = Stand("LeftStand", seat, {-1.f, -1.f, 0.f}, leftStandRb);
    rightStand = Stand("RightStand", seat, {1.f, -1.f, 0.f}, rightStandRb);
    // The two seat marks repeat the riders' own starting offsets, so a rider put back on a mark
    // sits where the ride began.
    femaleSeat = Child("FemaleInitialPos", seat)->transform();
    femaleSeat->SetLocalPosition({-0.5f, 0.f, 0.f});
    maleSeat = Child("MaleInitialPosition", seat)->transform();
    maleSeat->SetLocalPosition({0.5f, 0.f, 0.f});
    leftHang = Child("LeftHang", leftWing)->transform();
    rightHang = Child("RightHang", rightWing)->transform();

    auto* camObject = Create("RideCamera");
    camObject->SetActive(false);
    rideCamera = camObject->AddComponent<engine::VirtualCamera>();
    offsetBody = camObject->AddComponent<engine::FollowOffsetBody>();
    offsetBody->SetFollowOffset({0.f, 3.f, -8.f});

    auto* rideObject = Create("GliderRide");
    // Switched off before the component is added, so the controller does not set up until its
    // references below are filled in.
    rideObject->SetActive(false);
    ride = rideObject->AddComponent<game::DollyCartWingController>();
    ride->dolly = cart;
    ride->dollyCart = cart;
    ride->dollyTrack = track;
    ride->Female = female->gameObject();
    ride->Male = male->gameObject();
    ride->FemaleInitialPos = femaleSeat;
    ride->MaleInitialPosition = maleSeat;
    ride->leftWing = leftWing;
    ride->rightWing = rightWing;
    ride->leftStand = leftStand;
    ride->rightStand = rightStand;
    ride->leftStandRb = leftStandRb;
    ride->rightStandRb = rightStandRb;
    ride->leftCharacterAnimator = female;
    ride->rightCharacterAnimator = male;
    ride->leftHangTarget = leftHang;
    ride->rightHangTarget = rightHang;
    ride->rightCharacterRb = maleBody;
    ride->virtualCamera = rideCamera;
    // With the detach at 5 the stands shake at waypoint 4, and the fall comes at 9. Tests use the
    // stretch between them for a cart that is past one event and short of the other, so changing
    // either index shifts their positions.
    ride->detachWaypointIndex = 5;
    ride->fallWaypointIndex = 9;
    // Off by default, so that a wing's rotation has no noise in it unless a test asks for it.
    ride->enableShake = false;
  }

  // Switches the ride on (it sets up at its first frame) and starts it as the boarding does.
  void StartRide(float speed = 0.f) {
    // The order counts: the first frame lets the controller set up, and only then come the speed
    // and Travel. At the default speed of 0 the cart stays at the start until a test places it.
    ride->gameObject()->SetActive(true);
    Step();
    cart->SetSpeed(speed);
    ride->Travel();
    Step();
  }

  // Puts the cart at a track position (path units); the ride sees it from the next frame on.
  void PlaceCart(float pathUnits) {
    cart->SetPosition(pathUnits);
    // Two frames, so that it does not matter whether the cart or the ride updates first within a
    // frame.
    Step(2);
  }

  // An obstacle volume far off the track, moved onto a wing to hit it.
  game::GliderDeathTrigger* Obstacle(const char* name) {
    auto* go = Create(name);
    go->transform()->SetPosition({100.f, 100.f, 100.f});
    // The collider goes on before the script, so it is already there when the script starts.
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1.f, 1.f, 1.f});
    return go->AddComponent<game::GliderDeathTrigger>();
  }

  // Moving away again with its own physics steps ends the contact, so the next call is a fresh
  // entry. The wing's place is read once, so the cart should be standing still.
  void Hit(game::GliderDeathTrigger* obstacle, engine::Transform* wing) {
    obstacle->transform()->SetPosition(wing->position());
    testing_support::StepPhysics(engine(), 2);
    obstacle->transform()->SetPosition({100.f, 100.f, 100.f});
    testing_support::StepPhysics(engine(), 2);
  }

  bool FailedPanelShown() const { return ui->levelFailedPanel->gameObject()->activeSelf(); }
  bool CompletePanelShown() const { return ui->levelCompletionPanel->gameObject()->activeSelf(); }
  // All three must hold: a stand back under the seat whose body still moves freely or falls does
  // not count as seated.
  bool Seated(engine::GameObject* stand, engine::Rigidbody* body) const {
    return stand->transform()->parent() == seat && body->isKinematic() && !body->useGravity();
  }

  // Set by SetUp and not owned here. A pointer is good only as long as its object lives, so a test
  // that destroys the ride must not use `ride` afterwards.
  engine::DollyPath* track = nullptr;
  engine::DollyCart* cart = nullptr;
  engine::Transform* seat = nullptr;
  engine::Transform* leftWing = nullptr;
  engine::Transform* rightWing = nullptr;
  engine::Animator* female = nullptr;
  engine::Animator* male = nullptr;
  engine::Rigidbody* maleBody = nullptr;
  engine::GameObject* leftStand = nullptr;
  engine::GameObject* rightStand = nullptr;
  engine::Rigidbody* leftStandRb = nullptr;
  engine::Rigidbody* rightStandRb = nullptr;
  engine::Transform* femaleSeat = nullptr;
  engine::Transform* maleSeat = nullptr;
  engine::Transform* leftHang = nullptr;
  engine::Transform* rightHang = nullptr;
  engine::VirtualCamera* rideCamera = nullptr;
  engine::FollowOffsetBody* offsetBody = nullptr;
  game::DollyCartWingController* ride = nullptr;
  engine::Image* healthImage = nullptr;
  engine::Text* completeText = nullptr;
};

}  // namespace movement_test
