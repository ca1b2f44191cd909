#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit). Its local
// space has the pivot at the origin; one texture pixel is 1 / pixelsPerUnit world units.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    /// rect in texture pixels; pivot normalised within rect ((0.5, 0.5) is the centre); border
    /// (left, bottom, right, top) in pixels, for sliced drawing. The texture is not owned.
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
           Vector4 border = {}, std::string name = {});
    /// The same, owning the texture (placeholder art, loaded files).
    Sprite(std::unique_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
           float pixelsPerUnit = 100.0f, Vector4 border = {}, std::string name = {});
    ~Sprite() override;

    /// A new sprite owned by the App's run-time assets (see RuntimeAssets).
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot,
                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    /// Null once the texture is destroyed.
    [[nodiscard]] Texture2D* texture() const { return texture_.get(); }
    /// Texture pixels.
    [[nodiscard]] Rect rect() const { return rect_; }
    /// The pivot in pixels from the rect's bottom-left corner.
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] Vector4 border() const { return border_; }
    /// Local units, pivot at the origin; zero depth.
    [[nodiscard]] Bounds bounds() const;
    /// The rect in 0..1 texture coordinates.
    [[nodiscard]] Rect uvRect() const;

    /// Physics outlines in local units; by default one: the rect's four corners,
    /// counter-clockwise from the bottom left.
    [[nodiscard]] int GetPhysicsShapeCount() const {
        return static_cast<int>(physicsShapes_.size());
    }
    /// Replaces `points` with outline `index` and returns its point count; an index out of range
    /// throws std::out_of_range.
    int GetPhysicsShape(int index, std::vector<Vector2>& points) const;
    [[nodiscard]] int GetPhysicsShapePointCount(int index) const;
    void OverridePhysicsShape(std::vector<std::vector<Vector2>> shapes);

private:
    void Init();
    std::unique_ptr<Texture2D> ownedTexture_;
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::vector<std::vector<Vector2>> physicsShapes_;
};

}  // namespace engine
