#pragma once
// The pixel sizes of the sprites of one run, read from content/sprites.json on first use:
//   {"sprites": [{"name": "Icon_Shirt_01", "width": 128, "height": 128}, ...]}
// An image takes its native size from here. A name listed twice keeps its first entry (warned);
// a missing or malformed file logs an error and leaves the library empty.
#include <map>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"

namespace engine {

class SpriteLibrary : public EngineSystem {
 public:
  static constexpr const char* kFile = "sprites.json";

  // None for a sprite the library does not list.
  static std::optional<Vector2> SizeOf(const std::string& sprite);

 private:
  void LoadOnce();
  bool loaded_ = false;
  std::map<std::string, Vector2> sizes_;
};

}  // namespace engine
