/*
 * Compares each listed statue's angle with its target and, the first time all are within
 * tolerance, raises the event and starts the level's completion sequence. Start gives each listed
 * controller a reference to this object, through which it can ask for the check. Statues and
 * target angles are matched by index, and the first statue that fails ends the check.
 */
#include "game/Puzzles/Light/StatuePuzzleCompletor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/Gameplay/LevelHandler/LevelCompletion.h"
#include "game/Movement/ObjectController.h"

namespace game {

namespace {

float ToSigned180(float angle) {
  // fmod keeps the sign of its input, so a negative result gets a turn added: -359 becomes -179,
  // then 181, and comes out as 1. An input of 180 comes out as -180.
  float a = std::fmod(angle + 180.f, 360.f);
  if (a < 0.f) a += 360.f;
  return a - 180.f;
}

float AngleAbout(const engine::Transform& t, Axis axis) {
  engine::Vector3 e = t.localEulerAngles();
  switch (axis) {
    case Axis::X: return e.x;
    case Axis::Y: return e.y;
    case Axis::Z: return e.z;
    default: return 0.f;
  }
}

}  // namespace

void StatuePuzzleCompletor::Start() {
  for (auto& c : controller)
    if (c) c->puzzleCompletor = engine::Ref<StatuePuzzleCompletor>(this);
}

void StatuePuzzleCompletor::CheckPuzzleCompletion() {
  if (puzzleCompleted) return;
  for (size_t i = 0; i < statues.size(); ++i) {
    if (!statues[i]) return;
    if (i >= targetAngles.size()) {
      engine::Log::Error("[StatuePuzzleCompletor] Statue {0} has no target angle", i);
      return;
    }
    // The shortest way round: 179.5 and -179.5 stand 1 degree apart, not 359.
    if (std::fabs(ToSigned180(AngleAbout(*statues[i], checkAxis) - targetAngles[i])) > tolerance) return;
  }
  // Set before the event is raised, so a listener that calls the check again returns at once and
  // completion runs a single time.
  puzzleCompleted = true;
  OnPuzzleComplete.Invoke();
  if (puzzlecompletion) StartCoroutine(puzzlecompletion->LevelCompletionSequence());  // hosted here: it ends with this puzzle
  engine::Log::Error("Puzzle Completed!");
}

void StatuePuzzleCompletor::Bind(engine::ClassBinder<StatuePuzzleCompletor>& b) {
  using S = StatuePuzzleCompletor;
  b.Field("statues", &S::statues)
      .Field("targetAngles", &S::targetAngles)
      .Field("checkAxis", &S::checkAxis)
      .Field("tolerance", &S::tolerance)
      .Field("puzzleCompleted", &S::puzzleCompleted)
      .Field("OnPuzzleComplete", &S::OnPuzzleComplete)
      .Field("puzzlecompletion", &S::puzzlecompletion)
      .Field("controller", &S::controller)
      .Method("CheckPuzzleCompletion", &S::CheckPuzzleCompletion);
}

}  // namespace game
