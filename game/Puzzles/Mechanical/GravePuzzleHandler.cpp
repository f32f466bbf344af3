/*
 * Compares each roller's reading with its target number and raises OnCompletion when all of them
 * match. ActiveRoller chooses the roller; later readings and number effects go through
 * currentRollerProperties, so they touch only the chosen one. PuzzleCompletionMethod is a separate
 * entry point that starts the finishing coroutine, which releases both controls, then opens the
 * door and reveals the gem and its holder.
 */
#include "game/Puzzles/Mechanical/GravePuzzleHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Movement/PullyRotatorController.h"
#include "game/Movement/PushingObject.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

namespace {
constexpr float kEndWait = 1.f;
constexpr float kDoorWait = 2.f;
constexpr float kGemWait = 2.f;

// Accepts null, so the finish can pass its optional references without checking them first.
void DisableBox(engine::Component* on) {
  if (!on) return;
  if (auto* box = on->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}
}  // namespace

// Returns null until a roller has been chosen or when the index is out of range. The result points
// into rollerProperties, so it must not be kept across a change to that vector's size.
RollerProperties* GravePuzzleHandler::currentRollerProperties() {
  if (!currentRoller || *currentRoller < 0 || *currentRoller >= static_cast<int>(rollerProperties.size())) return nullptr;
  return &rollerProperties[static_cast<size_t>(*currentRoller)];
}

void GravePuzzleHandler::ActiveRoller(int index) {
  // A bad index leaves the earlier selection and its highlight as they were.
  if (index < 0 || index >= static_cast<int>(rollerProperties.size())) {
    engine::Log::Warning("[GravePuzzleHandler] no roller {0}", index);
    return;
  }
  // All highlights go off first, so the previous roller's does not stay lit beside the new one.
  for (auto& roller : rollerProperties) PuzzleSteps::SetActive(roller.Highlighter, false);
  _currentRollerIndex = index;
  currentRoller = index;
  RollerProperties& roller = rollerProperties[static_cast<size_t>(index)];
  // Hands the roller's object to the controller; OnValueMatch later reads it back from there to
  // know what to turn.
  if (pullyRotatorController) pullyRotatorController->currentObject = roller.RollerObject;
  PuzzleSteps::SetActive(roller.Highlighter, true);
  engine::Log::Info("ActiveRoller");
}

void GravePuzzleHandler::ActiveRollerCountDeduction(int number) {
  RollerProperties* roller = currentRollerProperties();
  if (!roller) return;  // a reading before the selector chose a roller has nothing to compare with
  // The match follows the latest reading: with a target of 7, readings 6, 7 and 8 give false, true
  // and false. A roller can therefore lose a match it had.
  const bool match = number == roller->valueToMatch;
  roller->CanNumberMatch = match;
  PuzzleSteps::SetActive(roller->SmokeParticle, match);
  if (roller->animator) roller->animator->Play(match ? "EmissionIntensityGlowEffect" : "EmissionIntensityUnGlowEffect");
  CheckPuzzleCompletion();
}

// One unmatched roller is enough to clear the flag and return before the event, so the rollers
// have to match at the same time, not one after another.
void GravePuzzleHandler::CheckPuzzleCompletion() {
  for (const auto& roller : rollerProperties) {
    if (!roller.CanNumberMatch) {
      IsPuzzleCompletion = false;
      return;
    }
    IsPuzzleCompletion = true;
  }
  if (IsPuzzleCompletion) OnCompletion.Invoke();
}

void GravePuzzleHandler::HandleAudio() { PlaySound(CounterAudioClip.Get()); }

void GravePuzzleHandler::PuzzleCompletionMethod() { StartCoroutine(PuzzleCompletion()); }

// The waits add up: the controls are disabled after 1 s, the door and gem follow at 3 s, and the
// holder appears at 5 s, when control is given back.
engine::Routine GravePuzzleHandler::PuzzleCompletion() {
  PuzzleSteps::BeginCutscene();
  PuzzleCompleteHandleAudio();
  FiniteStateHandler* hub = FiniteStateHandler::instance.Get();
  PlayerStateManager* players = hub ? hub->playerStateManager.Get() : nullptr;
  engine::GameObject* girl = players ? players->player1.Get() : nullptr;
  engine::GameObject* boy = players ? players->player2.Get() : nullptr;
  DisableBox(pullyRotatorController.Get());
  DisableBox(pushingObject.Get());
  // Both release routines run side by side and are not awaited. The components stay enabled for
  // kEndWait, which gives the releases a second to work before they are switched off.
  if (pullyRotatorController) StartCoroutine(pullyRotatorController->PullyControllerDisable(boy));
  if (pushingObject) StartCoroutine(pushingObject->DisablePushingObject(girl));
  co_await engine::WaitForSeconds(kEndWait);
  if (pullyRotatorController) pullyRotatorController->SetEnabled(false);
  if (pushingObject) pushingObject->SetEnabled(false);
  co_await engine::WaitForSeconds(kDoorWait);
  if (graveDoor) graveDoor->Play();
  PuzzleSteps::SetActive(gem, true);
  PuzzleSteps::SetActive(GemPartical, true);
  co_await engine::WaitForSeconds(kGemWait);
  PuzzleSteps::SetActive(gemHolder, true);
  // The gem can only be carried in her hands: her inputs stay on when she is the one controlled;
  // otherwise they are left off and the switch back to her restores them.
  hub = FiniteStateHandler::instance.Get();
  if (girl) Utilities::FreezCharacterMovement(girl, PuzzleSteps::IsControlled(girl));
  if (hub) hub->OnClickPlayerControlEnable();
}

void GravePuzzleHandler::OnValueMatch(int valueOfMatch) {
  engine::Transform* turned = pullyRotatorController ? pullyRotatorController->currentObject.Get() : nullptr;
  if (turned) {
    // The step is scaled by frame time, so numberMatchSpeed acts as a rate only when this is
    // called once per frame.
    turned->Rotate(Utilities::GetRotationVector(objectDirection), numberMatchSpeed * engine::Time::deltaTime());
    if (auto* clip = turned->GetComponent<engine::TweenClip>()) {
      clip->PlayById("0");
      clip->PlayById("1");
    }
  }
  RollerProperties* roller = currentRollerProperties();
  // The value doubles as an index into the effects: with ten entries, 0 to 9 light one and 10
  // lights none. The turning above has already happened by then.
  if (!roller || valueOfMatch < 0 || valueOfMatch >= static_cast<int>(roller->CountingObjectPartical.size())) return;
  if (auto& effect = roller->CountingObjectPartical[static_cast<size_t>(valueOfMatch)]) effect->gameObject()->SetActive(true);
}

// OnValueMatch only switches effects on, so this is what clears them, for the chosen roller alone;
// other rollers keep theirs.
void GravePuzzleHandler::valueNotMatch() {
  RollerProperties* roller = currentRollerProperties();
  if (!roller) return;
  for (auto& effect : roller->CountingObjectPartical)
    if (effect) effect->gameObject()->SetActive(false);
}

void GravePuzzleHandler::PuzzleCompleteHandleAudio() { PuzzleSteps::PlaySound("DraggingStone", 1.f, 1.f, true); }

// Without a source or a clip this stays silent, so both references are optional.
void GravePuzzleHandler::PlaySound(engine::AudioClip* clip) {
  if (gravePuzzleAudioSource && clip) gravePuzzleAudioSource->PlayOneShot(clip);
}

void GravePuzzleHandler::Bind(engine::ClassBinder<GravePuzzleHandler>& b) {
  using G = GravePuzzleHandler;
  b.Field("pullyRotatorController", &G::pullyRotatorController)
      .Field("pushingObject", &G::pushingObject)
      .Field("rollerProperties", &G::rollerProperties)
      .Field("numberMatchSpeed", &G::numberMatchSpeed)
      .Field("objectDirection", &G::objectDirection)
      .Field("_currentRollerIndex", &G::_currentRollerIndex)
      .Field("gravePuzzleAudioSource", &G::gravePuzzleAudioSource)
      .Field("CounterAudioClip", &G::CounterAudioClip)
      .Field("graveDoor", &G::graveDoor)
      .Field("gem", &G::gem)
      .Field("gemHolder", &G::gemHolder)
      .Field("GemPartical", &G::GemPartical)
      .Field("IsPuzzleCompletion", &G::IsPuzzleCompletion)
      .Field("OnCompletion", &G::OnCompletion)
      .Method("ActiveRoller", &G::ActiveRoller)
      .Method("ActiveRollerCountDeduction", &G::ActiveRollerCountDeduction)
      .Method("CheckPuzzleCompletion", &G::CheckPuzzleCompletion)
      .Method("PuzzleCompletionMethod", &G::PuzzleCompletionMethod)
      .Method("OnValueMatch", &G::OnValueMatch)
      .Method("valueNotMatch", &G::valueNotMatch)
      .Method("PuzzleCompleteHandleAudio", &G::PuzzleCompleteHandleAudio);
}

}  // namespace game
