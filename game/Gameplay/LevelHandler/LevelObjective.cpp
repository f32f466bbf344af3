/*
 * Binds the objective text so content can replace the default.
 */
#include "game/Gameplay/LevelHandler/LevelObjective.h"

namespace game {

void LevelObjective::Bind(engine::ClassBinder<LevelObjective>& b) { b.Field("objective", &LevelObjective::objective); }

}  // namespace game
