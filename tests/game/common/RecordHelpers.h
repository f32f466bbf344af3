#pragma once
// Helpers for the saved-record tests: the simulated phone's hardware and a record owner as the
// first scene makes it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "game/Gameplay/Common/JsonHandler.h"

namespace common_test {

struct Hardware {
  std::string model;
  int memoryMB;
  std::string gpu;
  std::string processor;
};

inline const Hardware kHighPhone{"Pixel 9", 8192, "Adreno (TM) 740", "Qualcomm Snapdragon 8 Gen 2"};
inline const Hardware kMediumPhone{"Galaxy S21", 6144, "Mali-G78", "Exynos 2100"};
inline const Hardware kLowEndPhone{"Galaxy A03", 3072, "Mali-G52", "Unisoc T606"};

inline void UseHardware(const Hardware& h) {
  auto& hw = engine::Device::profile().hardware;
  hw.model = h.model;
  hw.systemMemoryMB = h.memoryMB;
  hw.graphicsDeviceName = h.gpu;
  hw.processorType = h.processor;
}

inline game::Currency Health(int maxCount, int count = 0) {
  game::Currency c;
  c.Type = game::Currency::currencyType::Health;
  c.MaxCount = maxCount;
  c.SetCount(count);
  return c;
}

constexpr int kNoHealth = -1;

// A record owner whose scene gave it a health counter of `healthMax` (none for kNoHealth); it
// loads on its first frame.
inline game::JsonHandler* AddHandler(engine::GameObject* go, int healthMax = 100) {
  auto* h = go->AddComponent<game::JsonHandler>();
  if (healthMax != kNoHealth) h->_gameData.Currencies = {Health(healthMax)};
  return h;
}

}  // namespace common_test
