/*
 * Turns one ring of a ring puzzle for as long as a pad button is held. The press and release
 * handlers only set two direction flags; Update reads them and turns the ring that
 * CurrentCircleIndex selects. BindRings supplies the rings and the axis flags, while the up and
 * down buttons move the index and let OnCircleChange redraw the highlight. OnStartPuzzle plays a
 * highlight sweep over the rings with four of the buttons hidden.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "game/Gameplay/Utilities/Utilities.h"
#include "game/Puzzles/PuzzleSteps.h"

namespace game {

void SignMatchUIPanel::Start() {
  // Only the first start asks: the pad binds its own handlers at most once in its life.
  if (delayStartAsked_) return;
  delayStartAsked_ = true;
  Invoke("DelayStart", kDelayStartSeconds);
}

void SignMatchUIPanel::DelayStart() {
  if (!isChangeListner) return;
  // The handlers capture this reference and test it before each call, so an event that arrives
  // once it no longer tests true does nothing.
  engine::Ref<SignMatchUIPanel> self(this);
  Utilities::AddEvent(clockWiseButton.Get(), engine::PointerEventType::PointerDown, [self](const auto&) {
    if (self) self->OnPointerDownClockwise();
  });
  Utilities::AddEvent(clockWiseButton.Get(), engine::PointerEventType::PointerUp, [self](const auto&) {
    if (self) self->OnPointerUp();
  });
  Utilities::AddEvent(antiClockWiseButton.Get(), engine::PointerEventType::PointerDown, [self](const auto&) {
    if (self) self->OnPointerDownAntiClockwise();
  });
  Utilities::AddEvent(antiClockWiseButton.Get(), engine::PointerEventType::PointerUp, [self](const auto&) {
    if (self) self->OnPointerUp();
  });
  if (upBtn) upBtn->onClick.AddListener([self] {
      if (self) self->OnCircleChangeUpButton();
    });
  if (downBtn) downBtn->onClick.AddListener([self] {
      if (self) self->OnCircleChangeDownButton();
    });
}

void SignMatchUIPanel::Update() {
  if (isClockwiseRotating) Turn(true);
  else if (isAntiClockwiseRotating) Turn(false);
  else return;
  // Requested on each frame a direction flag is set, even when Turn leaves the ring alone;
  // OnPointerUp ends the sound.
  PuzzleSteps::PlaySound("platform_loop", 0.1f, 0.5f, true);
}

// Gives null when the index is outside the list, as with index 0 and no rings. The pointer goes
// into the vector itself, so don't keep it across a BindRings call.
game::SignPuzzleMeshProperties* SignMatchUIPanel::Selected() {
  const int count = static_cast<int>(SignPuzzleMeshProperties.size());
  if (CurrentCircleIndex < 0 || CurrentCircleIndex >= count) return nullptr;
  return &SignPuzzleMeshProperties[static_cast<size_t>(CurrentCircleIndex)];
}

void SignMatchUIPanel::Turn(bool clockwise) {
  game::SignPuzzleMeshProperties* ring = Selected();
  // A ring whose _isRotate is false stays where it is, so clearing that flag locks it.
  if (!ring || !ring->_isRotate || !ring->PuzzleMesh) return;
  engine::Transform* t = ring->PuzzleMesh->transform();
  const engine::Vector3 e = t->eulerAngles();
  float next = 0.f;
  if (x || y || z) {
    // If several axis flags are set, x wins over y and y over z.
    const float angle = x ? e.x : (y ? e.y : e.z);
    const float step = clockwise ? rotationStep : -rotationStep;
    // Adding 360 before fmod keeps the result from 0 up to 360 when the step is smaller than a
    // full turn: 2 with a step of -5 gives 357, and 358 with 5 gives 3. The step is applied once
    // per Update call.
    next = std::fmod(angle + step + 360.f, 360.f);
  }
  // The result always goes into Z, whichever flag chose the angle.
  t->SetEulerAngles(engine::Vector3(e.x, e.y, next));
}

void SignMatchUIPanel::OnPointerDownClockwise() {
  isClockwiseRotating = true;
  // Clearing the opposite flag lets the latest press win while both buttons are down.
  isAntiClockwiseRotating = false;
}

void SignMatchUIPanel::OnPointerDownAntiClockwise() {
  isAntiClockwiseRotating = true;
  isClockwiseRotating = false;
}

// Both buttons share this handler, so releasing either one stops the turn even if the other is
// still held.
void SignMatchUIPanel::OnPointerUp() {
  isClockwiseRotating = false;
  isAntiClockwiseRotating = false;
  PuzzleSteps::StopSound();
}

void SignMatchUIPanel::OnCircleChangeUpButton() {
  // The size becomes an int before 1 is taken off, so an empty list gives -1 and the test fails.
  // With three rings the index stops at 2, and a press there makes no click.
  if (CurrentCircleIndex < static_cast<int>(SignPuzzleMeshProperties.size()) - 1) OnCircleChange(++CurrentCircleIndex);
}

void SignMatchUIPanel::OnCircleChangeDownButton() {
  if (CurrentCircleIndex > 0) OnCircleChange(--CurrentCircleIndex);
}

// Moves the highlight only and never stores the index, which lets the start sweep pass over the
// rings without changing the selection. An index outside the list leaves all highlights off.
void SignMatchUIPanel::OnCircleChange(int index) {
  for (auto& ring : SignPuzzleMeshProperties) PuzzleSteps::SetActive(ring.Highlighter, false);
  if (index >= 0 && index < static_cast<int>(SignPuzzleMeshProperties.size()))
    PuzzleSteps::SetActive(SignPuzzleMeshProperties[static_cast<size_t>(index)].Highlighter, true);
  PuzzleSteps::PlaySound("UI_Click_1", 1.f);
}

void SignMatchUIPanel::ShowButtons(bool show) {
  for (auto* button : {&_rightChangeCircleBtn, &_leftChangeCircleBtn, &_clockwiseBtn, &_anticlockwiseBtn})
    PuzzleSteps::SetActive(*button, show);
}

engine::Routine SignMatchUIPanel::OnStartPuzzle() {
  ShowButtons(false);
  co_await engine::WaitForSeconds(0.5f);
  const int count = static_cast<int>(SignPuzzleMeshProperties.size());
  for (int i = 0; i < count; ++i) {
    OnCircleChange(i);
    co_await engine::WaitForSeconds(0.2f);
  }
  co_await engine::WaitForSeconds(0.2f);
  // The way back leaves out both end rings: four rings light up as 0, 1, 2, 3, then 2, 1. Each
  // step also plays the click.
  for (int i = count - 2; i >= 1; --i) {
    OnCircleChange(i);
    co_await engine::WaitForSeconds(0.2f);
  }
  // Puts the highlight back on the ring that the pad really turns.
  if (count > 0) OnCircleChange(CurrentCircleIndex);
  ShowButtons(true);
}

void SignMatchUIPanel::BindRings(const std::vector<game::SignPuzzleMeshProperties>& rings, bool useX, bool useY,
                                 bool useZ) {
  SignPuzzleMeshProperties = rings;
  x = useX;
  y = useY;
  z = useZ;
  const int count = static_cast<int>(rings.size());
  // A selection past the end moves to the last ring, so 5 with three rings becomes 2; an empty
  // list gives 0. The highlight is not redrawn here.
  if (CurrentCircleIndex >= count) CurrentCircleIndex = count > 0 ? count - 1 : 0;
  if (CurrentCircleIndex < 0) CurrentCircleIndex = 0;
}

void SignMatchUIPanel::Bind(engine::ClassBinder<SignMatchUIPanel>& b) {
  using P = SignMatchUIPanel;
  // Start passes "DelayStart" to Invoke as a string, so keep that text and the entry below the
  // same.
  b.Base<UIBaseState>()
      .Field("SignPuzzleMeshProperties", &P::SignPuzzleMeshProperties)
      .Field("CurrentCircleIndex", &P::CurrentCircleIndex)
      .Field("_rightChangeCircleBtn", &P::_rightChangeCircleBtn)
      .Field("_leftChangeCircleBtn", &P::_leftChangeCircleBtn)
      .Field("_clockwiseBtn", &P::_clockwiseBtn)
      .Field("_anticlockwiseBtn", &P::_anticlockwiseBtn)
      .Field("x", &P::x)
      .Field("y", &P::y)
      .Field("z", &P::z)
      .Field("rotationStep", &P::rotationStep)
      .Field("isClockwiseRotating", &P::isClockwiseRotating)
      .Field("isAntiClockwiseRotating", &P::isAntiClockwiseRotating)
      .Field("clockWiseButton", &P::clockWiseButton)
      .Field("antiClockWiseButton", &P::antiClockWiseButton)
      .Field("upBtn", &P::upBtn)
      .Field("downBtn", &P::downBtn)
      .Field("isChangeListner", &P::isChangeListner)
      .Field("telescopeViewImg", &P::telescopeViewImg)
      .Field("triggerActionButton", &P::triggerActionButton)
      .Method("DelayStart", &P::DelayStart)
      .Method("OnPointerDownClockwise", &P::OnPointerDownClockwise)
      .Method("OnPointerDownAntiClockwise", &P::OnPointerDownAntiClockwise)
      .Method("OnPointerUp", &P::OnPointerUp)
      .Method("OnCircleChangeUpButton", &P::OnCircleChangeUpButton)
      .Method("OnCircleChangeDownButton", &P::OnCircleChangeDownButton)
      .Method("OnCircleChange", &P::OnCircleChange);
}

}  // namespace game
