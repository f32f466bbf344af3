/*
 * Gives the shared gameplay flags their storage and one call that puts them back to their starting
 * values. The flags are plain statics with no change notification, so code that depends on one has
 * to read it again.
 */
#include "game/Gameplay/AppConstant.h"

namespace game {

bool AppConstant::IsCutscenePLaying = false;
bool AppConstant::IsTriggered = false;
bool AppConstant::IsMaleTriggerInSnapCamera = false;
bool AppConstant::IsFemaleTriggerInSnapCamera = false;
bool AppConstant::IsLevelCompletorButton = false;
bool AppConstant::IsPlayerInAction = false;
bool AppConstant::IsPlayerIntractWithObject = false;
bool AppConstant::IsPlayerControlEnable = false;
bool AppConstant::IsHintShowByBook = false;
bool AppConstant::IsHintWatchedForHint = false;
bool AppConstant::IsGhostParticleCollect = false;
bool AppConstant::IsRotatingObjectTrigger = false;
bool AppConstant::IsWaterFreezed = false;
bool AppConstant::IsPlayerStillTriggered = false;
bool AppConstant::IsSwapingComplete = false;
bool AppConstant::canPauseInPuzzle = false;

// The flags are listed by hand, so a new one must be added here as well or it keeps its value into
// the next run. IsAdsInit is not in the list: it refers to the ad manager's own flag and is left
// as it is.
void AppConstant::Reset() {
  IsCutscenePLaying = IsTriggered = IsMaleTriggerInSnapCamera = IsFemaleTriggerInSnapCamera = false;
  IsLevelCompletorButton = IsPlayerInAction = IsPlayerIntractWithObject = IsPlayerControlEnable = false;
  IsHintShowByBook = IsHintWatchedForHint = IsGhostParticleCollect = false;
  IsRotatingObjectTrigger = IsWaterFreezed = IsPlayerStillTriggered = IsSwapingComplete = false;
  canPauseInPuzzle = false;
}

}  // namespace game
