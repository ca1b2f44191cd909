/*
 * Builds sprites over a texture rectangle and derives their geometry from it. Construction turns
 * the normalised pivot into pixels, then Init checks the scale and makes the default physics
 * outline from bounds(). Drawing code later combines bounds() or the pixel rect with uvRect(),
 * which reads the texture's size at the time of the call. The texture may be borrowed or owned,
 * and the destructor handles an owned one that died earlier.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/render/RuntimeAssets.h"

namespace engine {

Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
               std::string name)
    : Object(std::move(name)),
      texture_(texture),
      rect_(rect),
      pivot_(pivot.x * rect.width, pivot.y * rect.height),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
    Init();
}

// The delegated constructor runs while the parameter still owns the texture, so the texture is
// freed if Init throws; ownership moves to the member only after that succeeds.
Sprite::Sprite(std::unique_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border, std::string name)
    : Sprite(texture.get(), rect, pivot, pixelsPerUnit, border, std::move(name)) {
    ownedTexture_ = std::move(texture);
}

Sprite::~Sprite() {
    // An owned texture that was destroyed on its own has already been deleted.
    if (!texture_) (void)ownedTexture_.release();
}

void Sprite::Init() {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(pixelsPerUnit_ > 0.0f))
        throw std::invalid_argument("Sprite pixelsPerUnit must be positive");
    const Bounds b = bounds();
    const Vector3 lo = b.min(), hi = b.max();
    physicsShapes_ = {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                       Vector4 border) {
    return RuntimeAssets::Current().Adopt(
        std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit, border));
}

Bounds Sprite::bounds() const {
    const Vector3 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f};
    // The centre is the rect's middle measured from the pivot. A 64 by 32 rect at 32 pixels per
    // unit with its pivot at (0, 0) gives size (2, 1) and centre (1, 0.5).
    const Vector3 center{(rect_.width * 0.5f - pivot_.x) / pixelsPerUnit_,
                         (rect_.height * 0.5f - pivot_.y) / pixelsPerUnit_, 0.0f};
    return {center, size};
}

Rect Sprite::uvRect() const {
    const Texture2D* tex = texture();
    // Falls back to the full texture range, which also avoids dividing by a zero width or height.
    if (!tex || tex->width() == 0 || tex->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

int Sprite::GetPhysicsShape(int index, std::vector<Vector2>& points) const {
    if (index < 0 || index >= GetPhysicsShapeCount())
        throw std::out_of_range("no such physics shape");
    points = physicsShapes_[static_cast<size_t>(index)];
    return static_cast<int>(points.size());
}

int Sprite::GetPhysicsShapePointCount(int index) const {
    if (index < 0 || index >= GetPhysicsShapeCount())
        throw std::out_of_range("no such physics shape");
    return static_cast<int>(physicsShapes_[static_cast<size_t>(index)].size());
}

void Sprite::OverridePhysicsShape(std::vector<std::vector<Vector2>> shapes) {
    physicsShapes_ = std::move(shapes);
}

}  // namespace engine
