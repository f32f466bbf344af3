/*
 * Builds a root canvas of fixed size and turns pointer results into gtest results.
 */
#include "tests/support/UiHelpers.h"

#include "engine/ui/Canvas.h"

namespace testing_support {

engine::GameObject* MakeCanvas(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.f, 1080.f});
  go->AddComponent<engine::Canvas>();
  return go;
}

::testing::AssertionResult Delivered(const engine::PointerDriver::Result& r) {
  if (r.ok()) return ::testing::AssertionSuccess();
  // Carries the driver's reason into the test output, where a bare false would hide it.
  return ::testing::AssertionFailure() << r.message;
}

}  // namespace testing_support
