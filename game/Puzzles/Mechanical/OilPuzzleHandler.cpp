/*
 * Starts the season-end timeline and gives the game back when it stops. ActivateSeasonEndTimeline
 * prepares the director and shows its object; the director's stopped event then leads through
 * OnTimelineStopped to AfterTimeline, which restores players and controls. The subscription lasts
 * from OnEnable to OnDisable, so this component must be enabled when the timeline stops.
 */
#include "game/Puzzles/Mechanical/OilPuzzleHandler.h"

#include "engine/core/Log.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "game/Puzzles/Mechanical/TrapSteps.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void OilPuzzleHandler::OnEnable() {
  if (!seasonEndTimelineObje) return;
  // Remembers which director was subscribed to, so OnDisable unsubscribes from that one even if
  // the public field has changed since.
  subscribed_ = seasonEndTimelineObje;
  engine::Ref<OilPuzzleHandler> self(this);
  // The callback holds a Ref and tests it before the call, rather than relying on a bare this.
  subscription_ = seasonEndTimelineObje->stopped.Subscribe([self](engine::TimelineDirector* director) {
    if (self) self->OnTimelineStopped(director);
  });
}

void OilPuzzleHandler::OnDisable() {
  if (subscribed_) subscribed_->stopped.Unsubscribe(subscription_);
  subscribed_.Reset();
}

void OilPuzzleHandler::ActivateSeasonEndTimeline() {
  if (!seasonEndTimeline || !seasonEndTimelineObje) {
    engine::Log::Warning("[OilPuzzleHandler] The season-end timeline object or its director is not assigned.");
    return;
  }
  // Speed is set on the rebuilt graph and before the object is shown, so playback begins at the
  // slower rate. At 0.8x, a 40 s timeline takes 40 / 0.8 = 50 s.
  seasonEndTimelineObje->RebuildGraph();
  seasonEndTimelineObje->SetSpeed(kTimelineSpeed);
  seasonEndTimeline->SetActive(true);
  engine::Log::Info("[OilPuzzleHandler] The season-end timeline is active and will play at 0.8x speed.");
}

void OilPuzzleHandler::OnTimelineStopped(engine::TimelineDirector* director) {
  // Ignores a stop from a director that is no longer the assigned one.
  if (director != seasonEndTimelineObje.Get()) return;
  engine::Log::Info("✅ Timeline finished! Starting post-timeline logic...");
  StartCoroutine(AfterTimeline());
}

engine::Routine OilPuzzleHandler::AfterTimeline() {
  if (GameplayUIStateManager* ui = TrapSteps::UI()) ui->FadeInOutEffect(0.5f, ImageFadeEffect::FadeIn);
  // Gives way only briefly and does not sit out the 0.5 s fade, so the players return while it is
  // still running.
  co_await engine::WaitForSeconds(0.0001f);
  if (PlayerStateManager* players = TrapSteps::Players()) {
    PuzzleSteps::SetActive(players->player1, true);
    // Player 2 is moved before being switched on; player 1 comes back wherever it was left.
    if (players->player2 && _playerTransforPos)
      players->player2->transform()->SetPositionAndRotation(_playerTransforPos->position(),
                                                            _playerTransforPos->rotation());
    PuzzleSteps::SetActive(players->player2, true);
  }
  if (FiniteStateHandler* hub = FiniteStateHandler::instance.Get()) hub->OnClickPlayerControlEnable();
  engine::Log::Info("🎮 Player control re-enabled after timeline.");
  PuzzleSteps::SetActive(seasonEndTimeline, false);
  engine::Log::Info("[OilPuzzleHandler] The season-end timeline object is hidden.");
}

void OilPuzzleHandler::Bind(engine::ClassBinder<OilPuzzleHandler>& b) {
  using O = OilPuzzleHandler;
  b.Field("seasonEndTimelineObje", &O::seasonEndTimelineObje)
      .Field("seasonEndTimeline", &O::seasonEndTimeline)
      .Field("_playerTransforPos", &O::_playerTransforPos)
      .Method("ActivateSeasonEndTimeline", &O::ActivateSeasonEndTimeline);
}

}  // namespace game
