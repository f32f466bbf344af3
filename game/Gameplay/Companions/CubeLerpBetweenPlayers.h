#pragma once
// CubeLerpBetweenPlayers: carries its object to the newly controlled character whenever control
// changes. Over a long distance it arcs there, over a short one it jumps there at once; either way
// the world is grey and the gameplay panel hidden until the travel ends.
//
// The travel's fraction grows with game time, so a pause holds it. A change of control during a
// travel starts a new one from where the object is. A travel of zero length (the object already
// at the destination) ends at once: it has no fraction and would otherwise never give the panel
// back.
#include "engine/character/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/ColourGrading.h"
#include "game/Gameplay/UI/GameplayUIEnum.h"

namespace game {

class CubeLerpBetweenPlayers : public engine::Script {
 public:
  engine::Ref<engine::FollowCamera> thirdPersonCamera;  // not used
  engine::Ref<engine::Transform> player1;
  engine::Ref<engine::Transform> player2;
  float baseLerpSpeed = 0.5f;
  float heightMultiplier = 2.f;
  float maxHeightOffset = 10.f;
  float switchSpeedMultiplier = 0.1f;
  float switchDistanceThreshold = 5.f;
  engine::Event<> OnSwitchingComplete;
  engine::Quaternion targetRotation{1.f, 0.f, 0.f, 0.f};
  bool isSwitching = false;
  engine::Vector3 startPosition{0.f};
  engine::Vector3 targetPosition{0.f};
  float journeyLength = 0.f;
  float startTime = 0.f;
  engine::ColourGrading* colorAdjustments = nullptr;  // not used
  GameplayUIEnum previousPlayerControl = GameplayUIEnum::Player1Control;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void HandleSwitchingComplete();

  // The travel's fraction now; 1 for a travel of zero length.
  float Fraction() const;

  static void Bind(engine::ClassBinder<CubeLerpBetweenPlayers>& b);

 private:
  void BeginTravel(GameplayUIEnum control);
  void Travel();
  void EndTravel();

  engine::EventHandle completeHandle_ = 0;
};

}  // namespace game
