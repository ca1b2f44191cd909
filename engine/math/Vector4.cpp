/*
 * Instantiates the shared templates for Vector4, with w taking part in lengths and dot products
 * like the other components.
 */
#include "engine/math/Vector4.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) {
    return detail::Project(vector, onNormal);
}

}  // namespace engine
