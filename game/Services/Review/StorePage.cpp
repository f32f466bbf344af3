/*
 * The address is built anew on each call, and Open passes it to the platform.
 */
#include "game/Services/Review/StorePage.h"

#include "engine/device/Application.h"
#include "engine/device/Network.h"

namespace game::StorePage {

std::string Url() { return kAppPageAddress + engine::Application::identifier(); }

void Open() { engine::Network::OpenURL(Url()); }

}  // namespace game::StorePage
