#pragma once
// Shortcuts: the short ways many components take to the gameplay hub's managers, the saved record
// and a few null-safe object steps. Each reach returns null when the scene has no such object, so
// callers work in menus and in partial test scenes alike.
#include <algorithm>
#include <cstddef>

#include "engine/character/CharacterController.h"
#include "engine/character/CharacterInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenClip.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Common/GameData.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerData.h"
#include "game/Gameplay/UI/GamePlayPanel.h"

namespace game {

inline FiniteStateHandler* Hub() { return FiniteStateHandler::instance.Get(); }

inline PlayerStateManager* Players() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->playerStateManager.Get() : nullptr;
}

inline PlayerData* Player1Data() {
  PlayerStateManager* players = Players();
  return players ? &players->player1Data : nullptr;
}

inline GameplayUIStateManager* Screen() {
  FiniteStateHandler* hub = Hub();
  return hub ? hub->gameplayUIStateManager.Get() : nullptr;
}

inline GamePlayPanel* Panel() {
  GameplayUIStateManager* screen = Screen();
  return screen ? screen->gameplayUIPanel.Get() : nullptr;
}

inline engine::Button* ActionButton() {
  GameplayUIStateManager* screen = Screen();
  return screen ? screen->triggerActionButton.Get() : nullptr;
}

// The button that switches between the two characters.
inline engine::Button* SwitchButton() {
  GamePlayPanel* panel = Panel();
  return panel ? panel->ControlChangeButton.Get() : nullptr;
}

inline GameData* Record() {
  JsonHandler* handler = JsonHandler::instance.Get();
  return handler ? &handler->_gameData : nullptr;
}

inline void SaveRecord() {
  if (JsonHandler* handler = JsonHandler::instance.Get()) handler->SaveJsonData();
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.Get()) g->SetActive(on);
}

// Movement and input of one character, both on or both off.
inline void SetControllers(PlayerData* data, bool on) {
  if (!data) return;
  if (data->controller) data->controller->SetEnabled(on);
  if (data->input) data->input->SetEnabled(on);
}

// Plays the tween clip an object carries, if it has one.
inline void PlayClip(engine::GameObject* object) {
  if (!object) return;
  if (auto* clip = object->GetComponent<engine::TweenClip>()) clip->Play();
}
inline void PlayClip(const engine::Ref<engine::GameObject>& object) { PlayClip(object.Get()); }

// The horizontal part of a direction, at unit length (zero for a vertical one).
inline engine::Vector3 FlatDirection(const engine::Vector3& v) { return engine::Vec3::Normalize({v.x, 0.f, v.z}); }

// An index kept inside a list of `count` entries; 0 for an empty list.
inline int ClampIndex(int index, size_t count) { return count ? std::clamp(index, 0, static_cast<int>(count) - 1) : 0; }

inline void SetMaterial(const engine::Ref<engine::MeshRenderer>& renderer, const engine::Ref<engine::Material>& material) {
  if (renderer && material) renderer->SetMaterial(material.Get());
}

}  // namespace game
