#pragma once
// A posed bone. Local values are relative to the parent bone; world values are in skeleton space
// (the space of the component's transform) and are current after UpdateWorldTransform.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class Bone {
public:
    /// parent must outlive the bone and be updated before it.
    Bone(const BoneData& data, Bone* parent);

    [[nodiscard]] const BoneData& data() const { return *data_; }
    [[nodiscard]] const std::string& name() const { return data_->name; }
    [[nodiscard]] Bone* parent() const { return parent_; }

    float x = 0;  ///< local position, skeleton units
    float y = 0;
    float rotation = 0;  ///< local, degrees counter-clockwise
    float scaleX = 1;
    float scaleY = 1;

    [[nodiscard]] float worldX() const { return worldX_; }
    [[nodiscard]] float worldY() const { return worldY_; }
    /// Degrees counter-clockwise of the bone's x axis in skeleton space.
    [[nodiscard]] float worldRotation() const;
    [[nodiscard]] float worldScaleX() const;
    [[nodiscard]] float worldScaleY() const;

    /// Recomputes the world values from the local ones and the parent's world values.
    void UpdateWorldTransform();
    void SetToSetupPose();

    /// A point of the bone's own space in skeleton space, and back.
    [[nodiscard]] Vector2 LocalToWorld(Vector2 local) const;
    [[nodiscard]] Vector2 WorldToLocal(Vector2 world) const;

private:
    const BoneData* data_;
    Bone* parent_;
    // World transform: [a b; c d] then the translation.
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    float worldX_ = 0, worldY_ = 0;
};

}  // namespace engine::skeleton
