#pragma once

namespace game {

// The start-up road: the logo, initialization and loading screens, the scene loader, the intro
// video, the persistent managers and the scene start order.
void RegisterStartupTypes();

}  // namespace game
