#pragma once
// One exit plate's ghost pair: the group's root and the two ghost figures.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class GhostLevelButtonProperties {
 public:
  std::string Name = "Group 1";
  engine::Ref<engine::GameObject> Parent;
  engine::Ref<engine::GameObject> FemaleGhost;
  engine::Ref<engine::GameObject> MaleGhost;

  static void Bind(engine::ClassBinder<GhostLevelButtonProperties>& b) {
    b.Field("Name", &GhostLevelButtonProperties::Name)
        .Field("Parent", &GhostLevelButtonProperties::Parent)
        .Field("FemaleGhost", &GhostLevelButtonProperties::FemaleGhost)
        .Field("MaleGhost", &GhostLevelButtonProperties::MaleGhost);
  }
};

}  // namespace game
