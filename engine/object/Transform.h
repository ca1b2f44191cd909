#pragma once
// Position, rotation and scale in a hierarchy. World values are derived from the parent chain
// on every read, so they are always current. Every change of a local value or of the parent
// tells the TransformObservers of the transform and of its descendants.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/TransformObserver.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        Changed();
    }
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation_ = value;
        Changed();
    }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) {
        localScale_ = value;
        Changed();
    }
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& value);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The world scale along this object's own axes; approximate only where turned, stretched
    /// parents skew it.
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Directions ignore scale; vectors do not.
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns forward toward the point, with up as close to worldUp as possible.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    [[nodiscard]] Transform* parent() const { return parent_; }
    /// Reparents; with worldPositionStays the world pose is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* root() const;
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by name or by a path of names separated by "/".
    [[nodiscard]] Transform* Find(const std::string& path) const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class TransformObserver;
    /// Tells the observers of this transform and of everything below it.
    void Changed() {
        if (observedBelow_ != 0) TellObservers();
    }
    void TellObservers();
    /// Adds to the count of observed transforms below this one and each parent.
    void CountObserved(int32_t delta);
    /// Leaves the parent's children (or the scene's roots) and the parent's observed count.
    void Unlink();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformObserver* observers_ = nullptr;
    uint32_t observedBelow_ = 0;  // observers of this transform and of its descendants
};

}  // namespace engine
