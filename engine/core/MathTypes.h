#pragma once
// Vector types of the engine: GLM underneath, left-handed, y up, z forward, angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // w, x, y, z storage; construct with Quaternion(w, x, y, z)
using Matrix4x4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1
}  // namespace engine
