#pragma once
// A polyline drawn as thick segments facing the camera; width and colour run from the first
// point to the last.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    /// World units, times widthMultiplier.
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// False: the positions are in the object's local space.
    bool useWorldSpace = true;

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count);
    /// An index out of range throws std::out_of_range.
    void SetPosition(int index, Vector3 position);
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    [[nodiscard]] const std::vector<Vector3>& positions() const { return positions_; }

    [[nodiscard]] Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    [[nodiscard]] Vector3 WorldPoint(int index) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
