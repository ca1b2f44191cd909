/*
 * Stores shader property values in one PropertyBag and gives two ways in: an integer id, or a name
 * that Shader::PropertyToID turns into an id. The name overloads hold no state of their own; they
 * resolve the id and call the id overload, so both forms reach the same entry. Integers share the
 * float storage, so a number set with SetInt can be read with GetFloat. Code that uses a property
 * often can keep its id and skip the name lookup.
 */
#pragma once
// The property setters and getters that materials and property blocks share, by id or by name.

#include <string>

#include "engine/render/PropertyBag.h"
#include "engine/render/Shader.h"

namespace engine {

class ShaderValues {
public:
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    // Stored as a float, which holds whole numbers exactly up to 16777216 in magnitude; larger
    // ones may be rounded.
    void SetInt(int id, int value) { values_.SetFloat(id, static_cast<float>(value)); }
    void SetColor(int id, Color value) { values_.SetColor(id, value); }
    void SetVector(int id, Vector4 value) { values_.SetVector(id, value); }
    void SetTexture(int id, Texture* value) { values_.SetTexture(id, value); }
    void SetFloat(const std::string& name, float value) {
        SetFloat(Shader::PropertyToID(name), value);
    }
    void SetInt(const std::string& name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(const std::string& name, Color value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetVector(const std::string& name, Vector4 value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetTexture(const std::string& name, Texture* value) {
        SetTexture(Shader::PropertyToID(name), value);
    }

    /// Unset values read as zero.
    [[nodiscard]] float GetFloat(int id) const { return values_.GetFloat(id); }
    // The cast drops the fraction towards zero: a stored 2.9 reads as 2 and -2.9 as -2.
    [[nodiscard]] int GetInt(int id) const { return static_cast<int>(values_.GetFloat(id)); }
    [[nodiscard]] Color GetColor(int id) const { return values_.GetColor(id); }
    [[nodiscard]] Vector4 GetVector(int id) const { return values_.GetVector(id); }
    [[nodiscard]] Texture* GetTexture(int id) const { return values_.GetTexture(id); }
    [[nodiscard]] float GetFloat(const std::string& name) const {
        return GetFloat(Shader::PropertyToID(name));
    }
    [[nodiscard]] int GetInt(const std::string& name) const {
        return GetInt(Shader::PropertyToID(name));
    }
    [[nodiscard]] Color GetColor(const std::string& name) const {
        return GetColor(Shader::PropertyToID(name));
    }
    [[nodiscard]] Vector4 GetVector(const std::string& name) const {
        return GetVector(Shader::PropertyToID(name));
    }
    [[nodiscard]] Texture* GetTexture(const std::string& name) const {
        return GetTexture(Shader::PropertyToID(name));
    }

    /// True once the property has been given a value.
    [[nodiscard]] bool HasProperty(int id) const { return values_.Has(id); }
    [[nodiscard]] bool HasProperty(const std::string& name) const {
        return HasProperty(Shader::PropertyToID(name));
    }

    // Read-only view of the whole bag; the reference is valid only as long as this object lives.
    [[nodiscard]] const PropertyBag& values() const { return values_; }

protected:
    PropertyBag values_;
};

}  // namespace engine
