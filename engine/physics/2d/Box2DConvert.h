/*
 * Copies vectors component by component in both directions, maps body types towards Box2D only,
 * and gives the factors for converting angles by multiplication.
 */
#pragma once
// Conversions between the engine's 2D types and Box2D's.

#include <box2d/box2d.h>

#include "engine/math/Vector2.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        break;
    }
    // Static and a value outside the enum both end here.
    return b2_staticBody;
}
constexpr float kDegreesPerRadian = 57.29577951308232f;
constexpr float kRadiansPerDegree = 1.0f / kDegreesPerRadian;

}  // namespace engine
