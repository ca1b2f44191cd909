/*
 * Handles what all renderers share: joining and leaving the render system, sorting layer names,
 * visibility and materials. The material state is a pair: sharedMaterial_ is what gets drawn with,
 * and instance_ is set once material() has made a private copy, at which point both refer to that
 * copy. Assigning another material destroys the copy.
 */
#include "engine/render/Renderer.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer::~Renderer() {
    // The reference reads null if the copy was already destroyed elsewhere, so it is not destroyed
    // twice.
    if (Material* own = instance_.get()) Object::DestroyImmediate(own);
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerId_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
}

Bounds Renderer::bounds() const {
    // A point at the object's position, for renderers that do not override this.
    return {transform()->position(), Vector3::zero()};
}

bool Renderer::isVisible() const {
    RenderSystem* system = RenderSystem::Find();
    if (!system || !isActiveAndEnabled()) return false;
    const Bounds b = bounds();
    for (const Camera* camera : system->cameras())
        if (RenderSystem::BoundsInView(*camera, b)) return true;
    return false;
}

void Renderer::SetSharedMaterial(Material* material) {
    // Giving back the renderer's own copy keeps it; null always clears to the default look.
    if (material && material == instance_.get()) return;
    // Runs before the new assignment, since nothing else tracks the private copy for this
    // renderer.
    if (Material* own = instance_.get()) Object::DestroyImmediate(own);
    instance_.Reset();
    sharedMaterial_ = material;
}

Material* Renderer::material() {
    if (Material* own = instance_.get()) return own;
    const Material* source = sharedMaterial_.get();
    auto copy = source ? std::make_unique<Material>(*source) : std::make_unique<Material>();
    copy->SetName((source ? source->name() : std::string("Default")) + " (Instance)");
    instance_ = RuntimeAssets::Current().Adopt(std::move(copy));
    // Makes sharedMaterial() return the copy too, so later edits through either getter reach the
    // same object.
    sharedMaterial_ = instance_;
    return instance_.get();
}

void Renderer::EngineEnable() {
    RenderSystem::Current().AddRenderer(this);
}

void Renderer::EngineDisable() {
    // Uses Find, not Current, so that disabling during shutdown neither creates a render system
    // nor throws without an App.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveRenderer(this);
}

}  // namespace engine
