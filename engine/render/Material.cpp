/*
 * Copies, overwrites and resets materials. The shader name and the values change together, while
 * CopyPropertiesFromMaterial and ClearProperties leave the object's name alone.
 */
#include "engine/render/Material.h"

#include <memory>

#include "engine/render/RuntimeAssets.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), shaderName_(std::move(shaderName)) {}

Material::Material(const Material& source)
    : Object(source.name()), ShaderValues(source), shaderName_(source.shaderName_) {}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    shaderName_ = source.shaderName_;
    values_ = source.values_;
}

void Material::ClearProperties() {
    shaderName_ = kDefaultShader;
    values_.Clear();
}

Material* Material::Instantiate(const Material& source) {
    // Ownership passes to the run-time assets, so the caller must not delete the result.
    return RuntimeAssets::Current().Adopt(std::make_unique<Material>(source));
}

}  // namespace engine
