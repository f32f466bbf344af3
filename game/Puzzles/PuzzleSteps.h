#pragma once
// PuzzleSteps: the steps the puzzles share, so that none repeats them: the cutscene bracket around
// a scripted shot, the walk-on to a point, looped and one-off sounds on the Sound source, the ways a
// solved puzzle opens the level's exit, the milestone pair and tween clips played by id. Every call
// skips what the scene lacks (no hub, no sound player, no level): puzzles are tested on small
// scenes and a missing optional part must never stop a level.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
class Animator;
class Button;
}

namespace game {

class PlayerData;

class PuzzleSteps {
 public:
  PuzzleSteps() = delete;

  static constexpr float kWalkOnSeconds = 0.8f;

  // The cutscene bracket: controls away (the time scale is left alone) ...
  static void BeginCutscene();
  // ... and back: the shot's camera off, the controls of the last controlled player back.
  static void EndCutscene(const engine::Ref<engine::GameObject>& camera = {});

  // The walk-on: rotation (shortest way) and position to the target's, both over `seconds`.
  static void WalkOnto(engine::Transform* body, const engine::Transform* target, float seconds = kWalkOnSeconds);

  // A sound once on the Sound source (a repeat while it still plays is dropped when `canRepeat`).
  static void PlaySound(const std::string& name, float volume, float pitch = 1.f, bool canRepeat = false);
  // A looped sound while a stick is deflected: played again only once the source is idle; the
  // source stops when the deflection ends.
  static void LoopSound(bool deflected, const std::string& name, float volume, float pitch = 1.f);
  static void StopSound();

  // Exit opening by the level's completion trigger (the current level through the hub).
  static void OpenLevelExit();

  // The milestone pair: a progression event, then the funnel's interaction with the joined name
  // "Level_<n>_Objective_<k>_<Name>"; n is read now, the level index counted from 1.
  static void SendMilestone(const std::string& objective);
  static std::string LevelPart();

  // A tween clip of an object played by id; nothing without the object or the clip.
  static void PlayClip(const engine::Ref<engine::GameObject>& object, const std::string& id);

  // The shared action button and the players, through the hub.
  static engine::Button* ActionButton();
  static void ShowActionButton(bool show);
  static PlayerData* DataOf(engine::GameObject* player);
  static bool IsControlled(engine::GameObject* player);
  static engine::GameObject* Player2();
  // The character's animator, on its object or below it.
  static engine::Animator* AnimatorOf(engine::GameObject* player);

  static void SetActive(const engine::Ref<engine::GameObject>& object, bool on);
  static std::vector<engine::Renderer*> Renderers(const std::vector<engine::Ref<engine::Renderer>>& refs);
};

}  // namespace game
