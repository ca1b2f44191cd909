#pragma once
// What a 3D collision message carries. Transient: read it inside the handler and keep nothing
// but copies of the values.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    /// World point of contact.
    Vector3 point;
    /// Unit normal pointing from the other collider towards the one receiving the message.
    Vector3 normal;
    /// Distance between the surfaces here; negative while they overlap.
    float separation = 0;
};

struct Collision {
    /// The other object's collider.
    Collider* collider = nullptr;
    /// The other collider's body, or nullptr.
    Rigidbody* rigidbody = nullptr;
    /// Empty in exit messages.
    std::vector<ContactPoint> contacts;
    /// The other body's velocity minus the receiving body's, world units per second; on enter,
    /// as it was before the step resolved the impact.
    Vector3 relativeVelocity;

    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    /// An index outside 0..contactCount-1 throws std::out_of_range.
    [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    /// The other collider's object and transform (nullptr when it was destroyed meanwhile).
    [[nodiscard]] GameObject* gameObject() const;
    [[nodiscard]] Transform* transform() const;
};

}  // namespace engine
