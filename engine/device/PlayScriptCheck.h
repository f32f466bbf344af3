#pragma once
// What a play script names, checked before it plays: the scenes it loads and waits for, the keys
// it taps, the device changes it makes, and the objects it clicks or holds. An object is looked
// for in the scenes the script is in by then: the project's first scene and every scene a step
// before it loaded or waited for (objects kept across loads stay findable), then in the templates
// (copies made while playing, "Name(Clone)"). The scenes are built, never run, in the current
// Engine.
#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/device/PlayScript.h"
#include "engine/device/ScriptInputDriver.h"

namespace engine {

class PlayScriptCheck {
 public:
  // Every fault, each naming the step. The script begins in `firstScene` (empty: the project's
  // first scene).
  static std::vector<std::string> Faults(const PlayScript& script, const DeviceProfile& profile,
                                         const ScriptInputDriver& input, const std::string& firstScene = {});
};

}  // namespace engine
