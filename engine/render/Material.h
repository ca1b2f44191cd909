#pragma once
// A material: a shader name and its property values. Copying makes an independent material.

#include <string>

#include "engine/object/Object.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Material : public Object, public ShaderValues {
public:
    /// The sprite shader the renderers use when none is set.
    static constexpr const char* kDefaultShader = "Sprites/Default";
    /// The sprite shader that draws an outline of "_OutlineThickness" texture pixels in
    /// "_OutlineColor" around the sprite's shape (values from the property block, else the
    /// material).
    static constexpr const char* kOutlineShader = "Sprites/Outline";

    explicit Material(std::string shaderName = kDefaultShader, std::string name = {});
    /// Same shader and values, same name; later changes to either do not reach the other.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    /// A copy of `source`, owned by the App's run-time assets (see RuntimeAssets).
    static Material* Instantiate(const Material& source);

    /// Takes the source's shader and values in place of its own; the name stays.
    void CopyPropertiesFromMaterial(const Material& source);
    /// Back to the default shader without values.
    void ClearProperties();

    [[nodiscard]] const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

private:
    std::string shaderName_;
};

}  // namespace engine
