#pragma once
// OilPuzzleHandler: the season-end timeline of the oil tank. Shown, it plays at 0.8x; when it
// stops, the screen fades and both players come back, player 2 at its spot, with the controls.
#include "engine/anim/TimelineDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class OilPuzzleHandler : public engine::Script {
 public:
  static constexpr double kTimelineSpeed = 0.8;

  engine::Ref<engine::TimelineDirector> seasonEndTimelineObje;
  engine::Ref<engine::GameObject> seasonEndTimeline;
  engine::Ref<engine::Transform> _playerTransforPos;

  void OnEnable() override;
  void OnDisable() override;
  void ActivateSeasonEndTimeline();

  static void Bind(engine::ClassBinder<OilPuzzleHandler>& b);

 private:
  void OnTimelineStopped(engine::TimelineDirector* director);
  engine::Routine AfterTimeline();
  engine::EventHandle subscription_{};
  engine::Ref<engine::TimelineDirector> subscribed_;
};

}  // namespace game
