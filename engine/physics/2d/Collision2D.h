#pragma once
// What a 2D collision message carries. Transient: read it inside the handler and keep nothing
// but copies of the values.

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    /// World point of contact.
    Vector2 point;
    /// Unit normal pointing from the other collider towards the one receiving the message.
    Vector2 normal;
    /// Distance between the surfaces at this point; negative while they overlap.
    float separation = 0;
};

struct Collision2D {
    /// The other object's collider (the one this object touched).
    Collider2D* collider = nullptr;
    /// The receiving object's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's body, or nullptr.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving collider's body, or nullptr.
    Rigidbody2D* otherRigidbody = nullptr;
    /// Empty in exit messages.
    std::vector<ContactPoint2D> contacts;
    /// The other body's velocity minus the receiving body's, world units per second; on enter,
    /// as it was before the step resolved the impact.
    Vector2 relativeVelocity;

    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    /// An index outside 0..contactCount-1 throws std::out_of_range.
    [[nodiscard]] const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    /// The other collider's object and transform (nullptr when it was destroyed meanwhile).
    [[nodiscard]] GameObject* gameObject() const;
    [[nodiscard]] Transform* transform() const;
};

}  // namespace engine
