#pragma once
// Named shader values by property id (see Shader::PropertyToID): the storage behind materials,
// property blocks and the global shader state. Integers are kept as floats, as shaders see them.

#include <unordered_map>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class PropertyBag {
public:
    void SetFloat(int id, float value) { values_[id] = value; }
    void SetColor(int id, Color value) { values_[id] = value; }
    void SetVector(int id, Vector4 value) { values_[id] = value; }
    void SetTexture(int id, Texture* value) { values_[id] = Ref<Texture>(value); }

    /// Missing values, or values of another kind, read as zero (a null texture).
    [[nodiscard]] float GetFloat(int id) const { return Read<float>(id); }
    [[nodiscard]] Color GetColor(int id) const { return Read<Color>(id); }
    [[nodiscard]] Vector4 GetVector(int id) const { return Read<Vector4>(id); }
    [[nodiscard]] Texture* GetTexture(int id) const { return Read<Ref<Texture>>(id).get(); }

    [[nodiscard]] bool Has(int id) const { return values_.contains(id); }
    [[nodiscard]] bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    using Value = std::variant<float, Color, Vector4, Ref<Texture>>;
    template <typename T>
    T Read(int id) const {
        auto it = values_.find(id);
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }
    std::unordered_map<int, Value> values_;
};

}  // namespace engine
