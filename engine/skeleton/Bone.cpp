/*
 * Turns a bone's local position, rotation and scale into a cached 2x2 matrix plus translation in
 * skeleton space. The world getters and point conversions read only that cache, so a changed local
 * value shows up there after the next UpdateWorldTransform, parent first.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::skeleton {

Bone::Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
    const float radians = rotation * Mathf::Deg2Rad;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Rotation times scale, each column one bone axis: 90 degrees with scaleX 2 gives la 0 and lc
    // 2.
    const float la = cosine * scaleX, lb = -sine * scaleY;
    const float lc = sine * scaleX, ld = cosine * scaleY;
    if (!parent_) {
        a_ = la, b_ = lb, c_ = lc, d_ = ld;
        worldX_ = x, worldY_ = y;
        return;
    }
    const Bone& p = *parent_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
}

float Bone::worldRotation() const {
    return std::atan2(c_, a_) * Mathf::Rad2Deg;
}
// A column's length carries no sign: a root with scaleX -2 reports 2.
float Bone::worldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}
float Bone::worldScaleY() const {
    return std::sqrt(b_ * b_ + d_ * d_);
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    const float determinant = a_ * d_ - b_ * c_;
    // A bone scaled to nothing has no inverse; everything maps to its origin.
    if (determinant == 0) return Vector2::zero();
    // Remove the translation, then apply the inverse matrix: unrotated scales 2 and 3 map offset
    // (4, 3) to (2, 1).
    const float dx = world.x - worldX_, dy = world.y - worldY_;
    return {(d_ * dx - b_ * dy) / determinant, (a_ * dy - c_ * dx) / determinant};
}

}  // namespace engine::skeleton
