#pragma once
// ClimbController: the ledge climbing of a climbing body, run as the ledge action of the
// VaultingController (its check is ClimbCheck, its frame step ClimbUpdate).
//
// From the ground, jump grabs the ledge face ahead and drop lowers the body over the edge it
// stands on; both pick the nearest grab point of the ledge and hold the body. A move (grab, drop,
// hop, climb-up) is an animator state: while it plays the body is pinned to its target by target
// matching and turned to `targetRot`; when the state starts blending out the move settles
// (`onLedge`). Settled, each frame shimmies by the stick, keeps the body at the hang distance
// from the face, switches braced/free hang as the wall under it comes and goes, and reads jump
// and drop for climb-up, hops along the point graph, or letting go. The body is released only by
// the animation events of the climbing clips (EnableController), never here.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Humanoid.h"
#include "engine/physics/RayHit.h"
#include "engine/reflect/ClassBinder.h"
#include "game/Movement/Climbing/ClimbState.h"
#include "game/Movement/Climbing/Neighbour.h"
#include "game/Movement/Climbing/Point.h"

namespace game::Climbing {

class ThirdPersonController;
class DetectionCharacterController;
class AnimationCharacterController;

class ClimbController : public engine::Script {
 public:
  bool debug = false;
  ClimbState curClimbState = ClimbState::None;
  bool active = false;
  bool ledgeFound = false;
  bool wallFound = false;
  bool reachedEnd = false;
  bool onLedge = false;
  bool toLedge = false;
  bool jumping = false;
  float startTime = 0.f;
  float endTime = 0.f;
  float rotTime = 0.f;
  float horizontalMovement = 0.f;
  float smallHopMaxDistance = 0.35f;
  float distanceToLedgeBraced = 0.3f;
  float distanceToLedgeFree = 0.1f;
  engine::Ref<ThirdPersonController> characterController;
  engine::Ref<DetectionCharacterController> characterDetection;
  engine::Ref<AnimationCharacterController> characterAnimation;
  engine::Ref<engine::GameObject> curLedge;
  engine::Ref<Point> targetPoint;
  engine::Ref<Point> currentPoint;
  engine::Vector3 target{0.f, 0.f, 0.f};
  engine::Quaternion targetRot{1.f, 0.f, 0.f, 0.f};
  engine::Vector3 curOriginGrabOffset{0.f, 0.f, 0.f};
  engine::Vector3 HandPosition{0.f, 0.f, 0.f};
  engine::Vector3 leftHandPosition{0.f, 0.f, 0.f}, rightHandPosition{0.f, 0.f, 0.f};
  engine::Vector3 leftFootPosition{0.f, 0.f, 0.f}, rightFootPosition{0.f, 0.f, 0.f};
  engine::Vector3 FreeHangOffset{0.f, 0.f, 0.f};
  engine::Vector3 BracedHangOffset{0.f, 0.f, 0.f};
  engine::Vector3 originHandIKBracedOffset{0.f, 0.f, 0.f};
  engine::Vector3 originHandIKFreeOffset{0.f, 0.f, 0.f};
  engine::Vector3 originFootIKOffset{0.f, 0.f, 0.f};
  float IKHandRayLength = 0.5f;
  float IKFootRayLength = 0.5f;
  engine::Ref<engine::Transform> LHand, RHand, LFoot, RFoot;
  std::string LHandAnimVariableName = "LHandCurve";
  std::string RHandAnimVariableName = "RHandCurve";
  std::string LFootAnimVariableName = "LeftFootCurve";
  std::string RFootAnimVariableName = "RightFootCurve";

  bool ClimbCheck();
  bool ClimbUpdate();
  void onAnimatorIK(int layerIndex);
  void ClimbMovement(const engine::Vector2& direction);
  // The neighbour of `from` nearest in angle (below 40 degrees) to `inputDirection`; below only
  // with `drop`, never more than 0.6 below without. `xDistance` gets its sideways offset.
  const Neighbour* CandidatePointOnDirection(const engine::Vector3& inputDirection, const Point* from,
                                             const std::vector<Neighbour>& candidatePoints, float& xDistance,
                                             bool drop) const;

  void Start() override;

  static void Bind(engine::ClassBinder<ClimbController>& b);

 private:
  engine::Vector3 ReachLedge(const engine::RayHit& hit);
  bool CheckValidMovement(float translation);
  void IKSolver();
  void ChangeBracedFreeHang();
  engine::Routine StartHang();
  bool ClimbFromLedge();
  void JumpToLedge(float horizontal, float vertical, bool drop);
  void LetGo();
  void Settle();
  void CalculateIKPositions(engine::AvatarIKGoal goal, const engine::Vector3& target) const;
  engine::Animator* animator() const;
};

}  // namespace game::Climbing
