#pragma once
// The gameplay scene of TaskWorld with a tutorial manager of our own (switched off until a test
// starts it): its panels and marks, a dialogue box, a text with its ticker and a hand on a
// 1080 x 1920 screen, one record per step (two buttons each: one it frees, one it locks), and
// player 1 with a push controller.
#include <map>

#include "engine/camera/CameraBrain.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Tutorial/TutorialHandController.h"
#include "game/Gameplay/Tutorial/TutorialManager.h"
#include "game/Gameplay/UI/TickerText.h"
#include "game/Movement/vPushActionController.h"
#include "tests/game/tasks/TaskWorld.h"

namespace tasks_test {

// What a trigger is to a step's start: the component its routine runs on.
struct StepCaller : engine::Script {};

class TutorialWorld : public TaskWorld {
 protected:
  void SetUp() override {
    TaskWorld::SetUp();
    record->_gameData.IsTutorialComplete = true;  // a fresh record: the tutorial is to be played
    engine::Object::DestroyImmediate(ui->TutorialManager->gameObject());
    push = p1->gameObject()->AddComponent<game::vPushActionController>();
    hub->cameraBrain = Create("Brain")->AddComponent<engine::CameraBrain>();
    ui->OnBoardingPanel = Create("OnBoarding", canvas->transform());
    ui->OnBoardingPanel->SetActive(false);
    switchButton = Button("Switch");
    ui->gameplayUIPanel->ControlChangeButton = switchButton;

    tutorialObject = Create("Tutorial");
    tutorialObject->SetActive(false);
    tm = tutorialObject->AddComponent<game::TutorialManager>();
    ui->TutorialManager = tm;
    tm->BlackPanel = Mark("BlackPanel");
    tm->TextCompletionCheck = Mark("TextCompletionCheck");
    tm->Joystick = Mark("Joystick", true);
    tm->ClimbHereText = Mark("ClimbHere");
    tm->SuperJumpPanel = Mark("SuperJumpPanel");
    tm->FreezAbilityPanal = Mark("FreezePanel");
    tm->SmashAbilityPanal = Mark("SmashPanel");
    tm->SpecialJumpCamera = Mark("SpecialJumpCamera");
    tm->SpecialJumpPortal = Mark("Portal", true);
    tm->HintSystemTrigger = Mark("HintBookObject");
    tm->SpecialJumpButton = Button("SuperJumpButton")->gameObject();
    tm->FreezeEffectButton = Button("FreezeButton")->gameObject();
    tm->SmashEffectButton = Button("SmashButton")->gameObject();
    tm->AnimationPoint = Create("ShowcasePoint")->transform();
    tm->AnimationPoint->SetPosition({5.f, 0.f, 5.f});

    screen = Create("Screen");
    auto* screenRect = screen->AddComponent<engine::RectTransform>();
    screenRect->SetSizeDelta({1080.f, 1920.f});
    dialogue = Rect("Dialogue", screen);
    auto* textObject = Create("Text", screen->transform());
    textObject->AddComponent<engine::RectTransform>();
    text = textObject->AddComponent<engine::Text>();
    ticker = textObject->AddComponent<game::TickerText>();
    ticker->uiText = text;
    textObject->SetActive(false);
    dialogue->gameObject()->SetActive(false);
    tm->DescriptionDialogue = dialogue;
    tm->DescriptionText = text;
    auto* handRect = Rect("Hand", screen);
    handRect->gameObject()->AddComponent<game::TutorialHandController>();
    handRect->gameObject()->SetActive(false);
    tm->Hand = handRect->gameObject();
    spots = Create("Spots", screen->transform());
    spots->AddComponent<engine::RectTransform>()->SetSizeDelta({1080.f, 1920.f});

    for (int s = 0; s <= 18; ++s) AddRecord(game::TutorialStateName(static_cast<game::TutorialState>(s)));
    AddRecord("FemaleFreeze");
    AddRecord("FemaleSmash");
  }

  void AddRecord(const std::string& name) {
    game::Tutorial t;
    t.Name = name;
    t.DialogueShows = t.HandShows = true;
    t.DialogueShownPositions = Rect(name + "Dialogue", spots);
    t.HandPositions = Rect(name + "Hand", spots);
    t.IntractableButons.emplace_back(freed[name] = Button(name + "Freed", false));
    t.NotIntractableButons.emplace_back(locked[name] = Button(name + "Locked", true));
    t.canShowGhostTutorial = true;
    t.GhostTutorial = ghosts[name] = Mark(name + "Ghost");
    tm->Tutorials.push_back(t);
  }

  engine::GameObject* Mark(const std::string& name, bool on = false) {
    auto* g = Create(name, canvas->transform());
    g->SetActive(on);
    return g;
  }
  engine::Button* Button(const std::string& name, bool interactable = true) {
    auto* b = Create(name, canvas->transform())->AddComponent<engine::Button>();
    b->SetInteractable(interactable);
    return b;
  }
  engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent) {
    return Create(name, parent->transform())->AddComponent<engine::RectTransform>();
  }

  // The manager's start runs on the next frame; with `quietStart` its first step shows nothing.
  void StartTutorial(bool quietStart = true) {
    if (quietStart) tm->IsJoystick = false;
    tutorialObject->SetActive(true);
    Step();
  }

  // A step started as a trigger starts it: the routine runs on the caller.
  void Begin(game::TutorialState state, bool show = true) {
    if (!caller) caller = Create("Caller")->AddComponent<StepCaller>();
    caller->StartCoroutine(tm->OnTutorialStart(state, show));
  }

  bool Shown(const std::string& record) const {
    return dialogue->gameObject()->activeSelf() && tm->Tutorials[static_cast<size_t>(tm->tutorialCount)].Name == record;
  }
  bool ButtonsApplied(const std::string& record) {
    return freed[record]->interactable() && !locked[record]->interactable();
  }
  int Ftue(int step, const std::string& status) {
    return Events("ftue_step", "step_num", std::to_string(step), status);
  }

  game::TutorialManager* tm = nullptr;
  engine::GameObject* tutorialObject = nullptr;
  game::vPushActionController* push = nullptr;
  engine::Button* switchButton = nullptr;
  engine::GameObject* screen = nullptr;
  engine::GameObject* spots = nullptr;
  engine::RectTransform* dialogue = nullptr;
  engine::Text* text = nullptr;
  game::TickerText* ticker = nullptr;
  StepCaller* caller = nullptr;
  std::map<std::string, engine::Button*> freed, locked;
  std::map<std::string, engine::GameObject*> ghosts;
};

}  // namespace tasks_test
