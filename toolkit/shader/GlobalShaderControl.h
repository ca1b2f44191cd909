#pragma once
// Global shader values authored in lists: the owner calls Apply when they should take effect.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace game {

/// One global shader property of kind T: its name, the value to write and the engine's id for
/// the name, looked up on first use (0 until then) and reused afterwards.
template <typename T>
class ShaderProperty {
public:
    virtual ~ShaderProperty() = default;

    std::string name;
    T value{};
    int32_t _id = 0;

    /// Writes `value` into the global shader state under the property's id.
    void Apply() {
        if (_id == 0) _id = engine::Shader::PropertyToID(name);
        Apply(_id, value);
    }
    virtual void Apply(int32_t id, const T& value) = 0;
};

class ShaderPropertyInt : public ShaderProperty<int32_t> {
public:
    using ShaderProperty::Apply;
    void Apply(int32_t id, const int32_t& v) override { engine::Shader::SetGlobalInt(id, v); }
};

class ShaderPropertyFloat : public ShaderProperty<float> {
public:
    using ShaderProperty::Apply;
    void Apply(int32_t id, const float& v) override { engine::Shader::SetGlobalFloat(id, v); }
};

class ShaderPropertyColor : public ShaderProperty<engine::Color> {
public:
    using ShaderProperty::Apply;
    void Apply(int32_t id, const engine::Color& v) override { engine::Shader::SetGlobalColor(id, v); }
};

class ShaderPropertyVector4 : public ShaderProperty<engine::Vector4> {
public:
    using ShaderProperty::Apply;
    void Apply(int32_t id, const engine::Vector4& v) override { engine::Shader::SetGlobalVector(id, v); }
};

/// The texture is not owned.
class ShaderPropertyTexture : public ShaderProperty<engine::Ref<engine::Texture>> {
public:
    using ShaderProperty::Apply;
    void Apply(int32_t id, const engine::Ref<engine::Texture>& v) override {
        engine::Shader::SetGlobalTexture(id, v.get());
    }
};

class GlobalShaderControl : public engine::Behaviour {
public:
    std::vector<ShaderPropertyInt> propertyInts;
    std::vector<ShaderPropertyFloat> propertyFloats;
    std::vector<ShaderPropertyColor> propertyColors;
    std::vector<ShaderPropertyVector4> propertyVector4s;
    std::vector<ShaderPropertyTexture> propertyTextures;

    /// Every property, ints first, then floats, colours, vectors and textures, each list in order.
    void Apply();
};

}  // namespace game
