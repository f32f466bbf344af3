#pragma once
// The game's page in the app store: the store's app-page address followed by the identifier the
// platform reports at run time. Opened when the in-app review cannot run and by the update panel.
#include <string>

namespace game::StorePage {

inline constexpr const char* kAppPageAddress = "https://store.example/apps/details?id=";

std::string Url();
void Open();

}  // namespace game::StorePage
