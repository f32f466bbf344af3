#pragma once
// The probe both the internet checker and the no-internet panel run: HTTP GETs to three public
// web sites, in a fixed order, each with its own time-out, until one answers with success.
// Keeping one list in one place is what lets the two agree on what "connected" means.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace game::InternetProbe {

const std::vector<std::string>& Sites();

// Tries the sites in order; a failed request logs the warning "Ping failed to {0}: {1}" and the
// next site is tried. On return `answered` holds the site that answered, or is empty. The caller
// awaits it directly, so `answered` outlives the routine.
engine::Routine PingSites(int timeoutSeconds, std::string& answered);

}  // namespace game::InternetProbe
