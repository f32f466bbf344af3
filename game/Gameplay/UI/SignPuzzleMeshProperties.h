#pragma once
// One ring of a ring puzzle as the ring control pad sees it: what turns, the collider its
// alignment sensor sits on, the highlight of the selected ring and the ring's two flags.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/render/MeshRenderer.h"

namespace game {

struct SignPuzzleMeshProperties {
  engine::Ref<engine::MeshRenderer> PuzzleMesh;
  engine::Ref<engine::BoxCollider> Collider;
  engine::Ref<engine::GameObject> Highlighter;
  bool _isAlign = false;
  bool _isRotate = false;

  static void Bind(engine::ClassBinder<SignPuzzleMeshProperties>& b) {
    using P = SignPuzzleMeshProperties;
    b.Field("PuzzleMesh", &P::PuzzleMesh)
        .Field("Collider", &P::Collider)
        .Field("Highlighter", &P::Highlighter)
        .Field("_isAlign", &P::_isAlign)
        .Field("_isRotate", &P::_isRotate);
  }
};

}  // namespace game
