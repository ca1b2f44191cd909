#pragma once
// Placeholder 3D geometry: a box in its object's space, drawn through a MeshRenderer on the same
// object (added when missing). The faces turned towards the camera are filled flat, each shaded
// by its angle to a fixed light from above, so edges show; with an enabled OutlineEffect on the
// object the silhouette gets its outline. A face with a corner behind the camera's near plane is
// left out. Boxes are sorted against other renderers as a whole (farther first), with no depth
// test between them.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class MeshRenderer;
class RenderContext;

class BoxMesh : public Component {
public:
    /// Local units (the transform's scale applies on top).
    Vector3 center;
    Vector3 size{1, 1, 1};
    Color color = Color::white();

    [[nodiscard]] MeshRenderer* meshRenderer() const { return renderer_.get(); }
    /// Call after changing `center` or `size` at run time, so that culling sees the new extent.
    void UpdateBounds();

protected:
    void EngineAwake() override;
    void EngineDestroy() override;

private:
    void Draw(RenderContext& context) const;
    Ref<MeshRenderer> renderer_;
};

}  // namespace engine
