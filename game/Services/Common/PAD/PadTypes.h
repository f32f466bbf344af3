#pragma once

namespace game {

// Season asset-pack delivery: the download manager, the migration cleaner and the older static
// downloader.
void RegisterPadTypes();

}  // namespace game
