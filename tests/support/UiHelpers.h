#pragma once
// UI helpers for tests: build a canvas and widgets in code, and drive the pointer through
// engine::PointerDriver with gtest-friendly results.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// A root object carrying a Canvas.
engine::GameObject* MakeCanvas(const std::string& name = "Canvas");

// An object under `parent` with a RectTransform of `size` and a widget W.
template <class W>
W* MakeWidget(const std::string& name, engine::GameObject* parent, engine::Vector2 size = {100.f, 100.f}) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  return go->AddComponent<W>();
}

// Success when the driver delivered; otherwise the driver's reason.
::testing::AssertionResult Delivered(const engine::PointerDriver::Result& r);

inline ::testing::AssertionResult Click(const std::string& path) { return Delivered(engine::PointerDriver::Click(path)); }
inline ::testing::AssertionResult Drag(const std::string& path, engine::Vector2 delta, int moves = 1) {
  return Delivered(engine::PointerDriver::Drag(path, delta, moves));
}

}  // namespace testing_support
