// fuzz_seeds <dir>: writes the seed inputs of the fuzz targets whose input is not a content file
// as it stands, all derived from content/: per device profile, its remote values in the remote
// configuration target's form, and the saved record and prefs store the game writes when it
// first starts on that device.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Prefs.h"
#include "engine/scene/Content.h"
#include "fuzz/FuzzWorld.h"
#include "game/Gameplay/Common/JsonHandler.h"
#include "game/Services/RemoteConfig/RemoteConfig.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Value(const engine::DeviceProfile& p, const std::string& key) {
  auto it = p.remoteConfig.values.find(key);
  return it == p.remoteConfig.values.end() ? std::string() : it->second;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <dir>\n");
    return 2;
  }
  const fs::path out(argv[1]);
  fuzzing::Prepare();
  for (const auto& entry : fs::directory_iterator(engine::Content::PathOf("devices"))) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    engine::DeviceProfile profile = engine::DeviceProfile::LoadFile(entry.path().string());

    using game::RemoteConfig;
    const std::string rest = std::string(1, '\0') + Value(profile, RemoteConfig::kInappKey) + '\0' +
                             Value(profile, RemoteConfig::kLevelsKey);
    for (const char* key : {RemoteConfig::kAdsKey, RemoteConfig::kAdsTestKey})
      Write(out / "remote_config" / (name + "_" + key), Value(profile, key) + rest);

    fuzzing::FuzzWorld world(false);
    engine::Device::Use(profile);
    engine::GameObject::Create("Record")->AddComponent<game::JsonHandler>();
    world.Step();
    Write(out / "saved_record" / name, engine::Prefs::GetString(game::JsonHandler::kPrefsKey));
    world.prefs().Flush();
    Write(out / "prefs_store" / name, world.prefs().MemoryDisk());
  }
  return 0;
}
