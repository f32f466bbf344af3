/*
 * Builds the small scene the trigger tests share and wires it by hand in a constructor, so a
 * derived test starts with a running hub and player 1 in control. The constructor creates and
 * links the components first, then runs one step so their start code sees the finished links.
 * Tests then choose the controlled player, make an object, and hand its collider to a handler. The
 * outcome is read back from the object's call lists and from which buttons are shown.
 */
#pragma once
// A gameplay hub with two players, each with a trigger handler, the shared action button and the
// switch button, a saved record, and a scripted interactive object that counts its calls.
#include <vector>

#include "engine/character/FollowCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/AppConstant.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Gameplay/FiniteStateHandler.h"
#include "game/Gameplay/Player/PlayerStateManager.h"
#include "game/Gameplay/Triggers/ITriggerable.h"
#include "game/Gameplay/Triggers/TriggerHandler.h"
#include "game/Gameplay/UI/GamePlayPanel.h"
#include "game/Gameplay/UI/GameplayUIStateManager.h"
#include "tests/support/SimWorld.h"

namespace game {

class ScriptedTriggerable : public engine::Script, public ITriggerable {
 public:
  PlayerPerformTriggerAction who = PlayerPerformTriggerAction::Both;
  TriggerAction how = TriggerAction::GetButtonDown;
  // Callers are kept in order, so the size gives the number of calls and the elements tell which
  // player made them.
  std::vector<engine::GameObject*> performedBy;
  std::vector<engine::GameObject*> exitedBy;

  PlayerPerformTriggerAction PlayerTriggerAction() override { return who; }
  TriggerAction Action() override { return how; }
  void PerformAction(engine::GameObject* player) override { performedBy.push_back(player); }
  void PerformActionOnExit(engine::GameObject* player) override { exitedBy.push_back(player); }
};

class TriggerWorld : public testing_support::SimWorld {
 protected:
  TriggerWorld() {
    json = Create("Json")->AddComponent<JsonHandler>();
    hub = Create("Hub")->AddComponent<FiniteStateHandler>();
    players = Create("Players")->AddComponent<PlayerStateManager>();
    screen = Create("Screen")->AddComponent<GameplayUIStateManager>();
    panel = Create("Panel")->AddComponent<GamePlayPanel>();
    actionButton = Create("ActionButton")->AddComponent<engine::Button>();
    switchButton = Create("SwitchButton")->AddComponent<engine::Button>();
    hub->playerStateManager = players;
    hub->gameplayUIStateManager = screen;
    hub->midpoint = Create("Midpoint");
    hub->followCamera = Create("FollowCamera")->AddComponent<engine::FollowCamera>();
    screen->triggerActionButton = actionButton;
    screen->gameplayUIPanel = panel;
    panel->ControlChangeButton = switchButton;
    p1 = Create("Player1");
    p2 = Create("Player2");
    players->player1 = p1;
    players->player2 = p2;
    h1 = p1->AddComponent<TriggerHandler>();
    h2 = p2->AddComponent<TriggerHandler>();
    Step();  // starts: the record loads, the handlers hide the action button
    // This comes after the step because the record loads during it. False is the value under which
    // an action hides the switch button for a while.
    json->_gameData.IsTutorialComplete = false;  // tutorial played: the lock-out applies
    Control(p1);
  }

  void Control(engine::GameObject* player) {
    // Any pointer other than p2, null included, selects player 1.
    players->currentStateName = player == p2 ? GameplayUIEnum::Player2Control : GameplayUIEnum::Player1Control;
  }

  ScriptedTriggerable* MakeObject(PlayerPerformTriggerAction who, TriggerAction how, const char* name = "Object") {
    auto* go = Create(name);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* obj = go->AddComponent<ScriptedTriggerable>();
    // Both fields are set before the object is returned, and no step runs in here, so a handler
    // that is given the volume reads the final values.
    obj->who = who;
    obj->how = how;
    return obj;
  }

  static engine::Collider* VolumeOf(engine::Component* c) { return c->GetComponent<engine::BoxCollider>(); }

  // A press as the user makes it: only a shown button reacts.
  void Press() {
    // The listeners are invoked directly, so the checks on visibility and interactability have to
    // be made here.
    if (actionButton->gameObject()->activeInHierarchy() && actionButton->interactable()) actionButton->onClick.Invoke();
  }

  // These two read the button's own flag only, while Press also takes its parents into account.
  bool ActionShown() const { return actionButton->gameObject()->activeSelf(); }
  bool SwitchShown() const { return switchButton->gameObject()->activeSelf(); }

  JsonHandler* json = nullptr;
  FiniteStateHandler* hub = nullptr;
  PlayerStateManager* players = nullptr;
  GameplayUIStateManager* screen = nullptr;
  GamePlayPanel* panel = nullptr;
  engine::Button* actionButton = nullptr;
  engine::Button* switchButton = nullptr;
  engine::GameObject* p1 = nullptr;
  engine::GameObject* p2 = nullptr;
  TriggerHandler* h1 = nullptr;
  TriggerHandler* h2 = nullptr;
};

}  // namespace game
