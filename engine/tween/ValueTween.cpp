/*
 * Instantiates ValueTween once for the four value types its header declares extern.
 */
#include "engine/tween/ValueTween.h"

namespace engine {

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;

}  // namespace engine
