/*
 * Polls the screen manager's lastplayerControl each frame and, when it differs from the remembered
 * value, moves this object to the matching character. Update starts a travel with BeginTravel and
 * advances it with Travel in the same frame, until EndTravel raises OnSwitchingComplete, to which
 * Start has subscribed the handler that gives the gameplay panel back. The destination is read
 * once at the start, so a character that walks on meanwhile is not chased.
 */
#include "game/Gameplay/Companions/CubeLerpBetweenPlayers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Gameplay/Utilities/Utilities.h"

namespace game {

namespace {

GameplayUIStateManager* ScreenManager() {
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

}  // namespace

void CubeLerpBetweenPlayers::Start() {
  // Taking the current control as already seen keeps the first Update from starting a travel.
  if (GameplayUIStateManager* ui = ScreenManager()) previousPlayerControl = ui->lastplayerControl;
  else engine::Log::Warning("[CubeLerpBetweenPlayers] No gameplay screen: the switch transition stays idle");
  if (engine::Transform* p1 = player1.Get()) transform()->SetPosition(p1->position());
  targetRotation = transform()->rotation();
  completeHandle_ = OnSwitchingComplete.Subscribe([this] { HandleSwitchingComplete(); });
}

void CubeLerpBetweenPlayers::OnDestroy() {
  // The handler captures this, so it must not stay subscribed once the object is gone.
  if (completeHandle_) OnSwitchingComplete.Unsubscribe(completeHandle_);
  completeHandle_ = 0;
}

void CubeLerpBetweenPlayers::Update() {
  GameplayUIStateManager* ui = ScreenManager();
  if (ui && ui->lastplayerControl != previousPlayerControl) BeginTravel(ui->lastplayerControl);
  if (isSwitching) Travel();
}

void CubeLerpBetweenPlayers::BeginTravel(GameplayUIEnum control) {
  previousPlayerControl = control;
  isSwitching = true;
  if (GameplayUIStateManager* ui = ScreenManager()) ui->DisableGameplayUI();
  startTime = engine::Time::time();
  startPosition = transform()->position();
  engine::Transform* destination = control != GameplayUIEnum::Player1Control ? player2.Get() : player1.Get();
  if (destination) {
    targetPosition = destination->position();
    targetRotation = destination->rotation();
  } else {
    engine::Log::Warning("[CubeLerpBetweenPlayers] The character to travel to is not set");
    targetPosition = startPosition;
  }
  journeyLength = engine::Vec3::Distance(startPosition, targetPosition);
}

// journeyLength cancels out, so the duration does not depend on distance: with the defaults the
// fraction grows by 0.5 * 0.1 = 0.05 a second, which takes a long travel 20 s to reach 1 and a
// short one 10 s to reach 0.5.
float CubeLerpBetweenPlayers::Fraction() const {
  if (journeyLength <= 0.f) return 1.f;
  return ((engine::Time::time() - startTime) * baseLerpSpeed * (journeyLength * switchSpeedMultiplier)) /
         journeyLength;
}

void CubeLerpBetweenPlayers::Travel() {
  if (journeyLength <= 0.f) {
    EndTravel();
    return;
  }
  const float f = Fraction();
  // Judged anew each frame from the gap between the two characters, not from journeyLength.
  const bool far = player1 && player2 &&
                   engine::Vec3::Distance(player1->position(), player2->position()) > switchDistanceThreshold;
  engine::Vector3 position = targetPosition;
  bool done = f >= 0.5f;
  if (far) {
    // The lift is zero at f = 0 and f = 1 and full at 0.5: with the defaults a journey of 4 rises
    // by 8, while one of 20 would rise by 40 and is held to 10.
    const float arc = std::sin(f * engine::Mathf::PI) * std::min(journeyLength * heightMultiplier, maxHeightOffset);
    position = engine::Vec3::Lerp(startPosition, targetPosition, engine::Mathf::Clamp01(f)) + engine::Vector3(0, arc, 0);
    done = f >= 1.f;
  }
  Utilities::SetEnviormentGrayScale(-100.f);
  transform()->SetPosition(position);
  transform()->SetRotation(engine::Quat::Slerp(transform()->rotation(), targetRotation, f));
  if (done) EndTravel();
}

void CubeLerpBetweenPlayers::EndTravel() {
  Utilities::SetEnviormentGrayScale(0.f);
  isSwitching = false;
  OnSwitchingComplete.Raise();
}

void CubeLerpBetweenPlayers::HandleSwitchingComplete() {
  if (GameplayUIStateManager* ui = ScreenManager()) ui->EnableGameplayUI();
}

void CubeLerpBetweenPlayers::Bind(engine::ClassBinder<CubeLerpBetweenPlayers>& b) {
  using C = CubeLerpBetweenPlayers;
  b.Field("thirdPersonCamera", &C::thirdPersonCamera)
      .Field("player1", &C::player1)
      .Field("player2", &C::player2)
      .Field("baseLerpSpeed", &C::baseLerpSpeed)
      .Field("heightMultiplier", &C::heightMultiplier)
      .Field("maxHeightOffset", &C::maxHeightOffset)
      .Field("switchSpeedMultiplier", &C::switchSpeedMultiplier)
      .Field("switchDistanceThreshold", &C::switchDistanceThreshold)
      .Method("HandleSwitchingComplete", &C::HandleSwitchingComplete);
}

}  // namespace game
