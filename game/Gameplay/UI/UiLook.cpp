/*
 * Applies alpha, colour, activity and click sounds to the target it is given; an alpha change
 * reads the whole colour and writes it back, so red, green and blue stay as they were.
 */
#include "game/Gameplay/UI/UiLook.h"

#include "game/Gameplay/Common/AudioManager.h"

namespace game {

void UiLook::SetAlpha(engine::Graphic* g, float alpha) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = alpha;
  g->SetColor(c);
}

void UiLook::SetColor(engine::Graphic* g, engine::Color c) {
  if (g) g->SetColor(c);
}

void UiLook::SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* g = obj.Get()) g->SetActive(on);
}

void UiLook::PlayClick(const std::string& sound) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sound, AudioSourceType::Sound, false, 1.f, 1.f);
}

}  // namespace game
