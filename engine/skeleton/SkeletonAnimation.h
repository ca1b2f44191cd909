#pragma once
// A skeleton drawn in the world by the MeshRenderer of its object (added in Awake when missing),
// which also gives it its place in the sorting order. Its tint is the skeleton's `color`.

#include "engine/object/Behaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonComponent.h"

namespace engine {

class RenderContext;

class SkeletonAnimation final : public SkeletonComponent<SkeletonAnimation, Behaviour> {
public:
    /// The renderer that draws this skeleton; null before Awake.
    [[nodiscard]] MeshRenderer* meshRenderer() const { return meshRenderer_.get(); }

protected:
    void EngineAwake() override;
    void EngineDestroy() override;

private:
    friend class SkeletonComponent<SkeletonAnimation, Behaviour>;
    void OnSkeletonPosed();
    void Draw(RenderContext& context) const;

    Ref<MeshRenderer> meshRenderer_;
};

}  // namespace engine
