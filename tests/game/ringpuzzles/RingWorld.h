/*
 * Builds the shared fixture for the ring puzzle tests by wiring a complete pad into the gameplay
 * screen and then running one second of the world. Tests make rings with MakeRing, hand them to
 * the pad, and act through Down, Up and Click, which call the controls' events directly. ZOf, Lit
 * and ButtonsShown read the outcome back from the scene objects. Derived fixtures are constructed
 * after that first second, so they add their objects to a world already running.
 */
#pragma once
// The puzzle hub with the gameplay screen's ring control pad (its four button objects, the two
// hold-to-turn controls, the selection buttons, the overlay and the pad's action button), the
// sounds the pad plays, and helpers to make rings with their alignment sensors.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/Gameplay/UI/GameplayPanels.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace game {

class RingWorld : public PuzzleWorld {
 protected:
  RingWorld() {
    // Each clip goes into both the list and the dictionary, under the same names that tests later
    // pass to Sounds.
    for (const char* name : {"platform_loop", "UI_Click_1", "Door Open Successfully"}) {
      engine::AudioClip* clip = engine::AudioClip::Create(name, 0.4f);
      audio->audioClips.emplace_back(clip);
      audio->audioClipDictionary[name] = clip;
    }
    auto* padObject = Create("SignMatchPanel");
    // The panel is inactive before the pad is added, so the pad doesn't start until a test shows
    // the panel, and by then its fields are filled in.
    padObject->SetActive(false);
    pad = padObject->AddComponent<SignMatchUIPanel>();
    // The loop runs over the addresses of the pad's fields, so each one receives its own new
    // object.
    for (auto* ref : {&pad->_rightChangeCircleBtn, &pad->_leftChangeCircleBtn, &pad->_clockwiseBtn, &pad->_anticlockwiseBtn})
      *ref = Create("PadButton", padObject->transform());
    cw = Create("Clockwise", padObject->transform());
    acw = Create("Anticlockwise", padObject->transform());
    pad->clockWiseButton = cw->AddComponent<engine::EventTrigger>();
    pad->antiClockWiseButton = acw->AddComponent<engine::EventTrigger>();
    // The turn controls carry a button as well as an event trigger: the pad's turning uses press
    // and release, while other puzzles bind to the click.
    cwButton = cw->AddComponent<engine::Button>();
    acwButton = acw->AddComponent<engine::Button>();
    auto* up = Create("Up", padObject->transform());
    auto* down = Create("Down", padObject->transform());
    pad->upBtn = up->AddComponent<engine::Button>();
    pad->downBtn = down->AddComponent<engine::Button>();
    upTrigger = up->AddComponent<engine::EventTrigger>();
    downTrigger = down->AddComponent<engine::EventTrigger>();
    pad->telescopeViewImg = Create("TelescopeView", padObject->transform());
    pad->telescopeViewImg->SetActive(false);
    padAction = Create("PadAction", padObject->transform())->AddComponent<engine::Button>();
    padAction->gameObject()->SetActive(false);
    pad->triggerActionButton = padAction;
    screen->signMatchUIPanel = pad;
    auto* cutscene = Create("Cutscene");
    cutscene->SetActive(false);
    screen->cutscenePanel = cutscene->AddComponent<CutsceneUI>();
    RunFor(1.0);  // the level's start hands the controls over first
  }

  struct Ring {
    engine::GameObject* mesh = nullptr;
    engine::GameObject* sensor = nullptr;
    engine::GameObject* highlighter = nullptr;
  };

  // A ring at the origin turning about Z, its sensor a child of it.
  template <class Sensor>
  SignPuzzleMeshProperties MakeRing(const char* name, Sensor** sensorOut = nullptr) {
    // The local Ring only gathers the objects while they are built; the caller gets the
    // properties, and the sensor component through sensorOut when that isn't null.
    Ring r;
    r.mesh = Create(name);
    auto* mesh = r.mesh->AddComponent<engine::MeshRenderer>();
    r.sensor = Create("Sensor", r.mesh->transform());
    auto* box = r.sensor->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* sensor = r.sensor->AddComponent<Sensor>();
    if (sensorOut) *sensorOut = sensor;
    r.highlighter = Create("Highlight", r.mesh->transform());
    // The highlight starts off, so Lit is false until something selects the ring.
    r.highlighter->SetActive(false);
    SignPuzzleMeshProperties p;
    p.PuzzleMesh = mesh;
    p.Collider = box;
    p.Highlighter = r.highlighter;
    // Rings can turn by default; a test that needs a locked one clears this before binding.
    p._isRotate = true;
    return p;
  }

  // Reads the world angle, where a ring turned below zero shows as a value just under 360, so -1
  // reads as 359.
  static float ZOf(const SignPuzzleMeshProperties& ring) { return ring.PuzzleMesh->transform()->eulerAngles().z; }
  static bool Lit(const SignPuzzleMeshProperties& ring) { return ring.Highlighter->activeSelf(); }

  void Down(engine::EventTrigger* t) { t->OnPointerEvent(engine::PointerEventType::PointerDown, {}); }
  void Up(engine::EventTrigger* t) { t->OnPointerEvent(engine::PointerEventType::PointerUp, {}); }
  // Invokes the listeners directly, without a pointer event, so it tests what is bound and not how
  // the button is pressed.
  static void Click(engine::Button* b) { b->onClick.Invoke(); }

  // One of the four button objects is read to stand for the group.
  bool ButtonsShown() const { return pad->_clockwiseBtn->activeSelf(); }

  SignMatchUIPanel* pad = nullptr;
  engine::GameObject* cw = nullptr;
  engine::GameObject* acw = nullptr;
  engine::Button* cwButton = nullptr;
  engine::Button* acwButton = nullptr;
  engine::EventTrigger* upTrigger = nullptr;
  engine::EventTrigger* downTrigger = nullptr;
  engine::Button* padAction = nullptr;
};

}  // namespace game
