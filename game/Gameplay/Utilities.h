#pragma once
// The gameplay helpers live in Gameplay/Utilities; this path is kept for the code that includes it.
#include "game/Gameplay/Utilities/Utilities.h"
