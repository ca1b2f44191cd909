/*
 * Keeps one process-wide bag of shader values, reached by integer id or by name. Name overloads
 * turn the name into an id and forward to the id overloads, so both ways reach the same entry. Ids
 * outlive an App, while the values are registered for reset.
 */
#pragma once
// Shader property ids and the global shader state that every material sees.

#include <string>

#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/PropertyBag.h"

namespace engine {

// Has only static members, so it is used without an instance.
class Shader {
public:
    /// The same id for the same name for the whole process (never 0), so ids cached in
    /// class-wide fields stay right across Apps.
    [[nodiscard]] static int PropertyToID(const std::string& name);

    // Ints are stored as floats and share their entry with SetGlobalFloat: a 3 set here reads as
    // 3.0 there. Whole numbers are exact up to 16777216; 16777217 reads back as 16777216.
    static void SetGlobalInt(int id, int value) { globals.SetFloat(id, static_cast<float>(value)); }
    static void SetGlobalFloat(int id, float value) { globals.SetFloat(id, value); }
    static void SetGlobalColor(int id, Color value) { globals.SetColor(id, value); }
    static void SetGlobalVector(int id, Vector4 value) { globals.SetVector(id, value); }
    static void SetGlobalTexture(int id, Texture* value) { globals.SetTexture(id, value); }
    // Looks the name up in a hash map on each call. Code that runs every frame can keep the id
    // from PropertyToID and use the overload above.
    static void SetGlobalInt(const std::string& name, int value) {
        SetGlobalInt(PropertyToID(name), value);
    }
    static void SetGlobalFloat(const std::string& name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalColor(const std::string& name, Color value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static void SetGlobalVector(const std::string& name, Vector4 value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static void SetGlobalTexture(const std::string& name, Texture* value) {
        SetGlobalTexture(PropertyToID(name), value);
    }

    /// Unset values read as zero.
    [[nodiscard]] static int GetGlobalInt(int id) { return static_cast<int>(globals.GetFloat(id)); }
    // Also reads what SetGlobalInt stored. In the other direction GetGlobalInt drops the fraction,
    // so 2.9 reads as 2 and -2.9 as -2.
    [[nodiscard]] static float GetGlobalFloat(int id) { return globals.GetFloat(id); }
    [[nodiscard]] static Color GetGlobalColor(int id) { return globals.GetColor(id); }
    [[nodiscard]] static Vector4 GetGlobalVector(int id) { return globals.GetVector(id); }
    [[nodiscard]] static Texture* GetGlobalTexture(int id) { return globals.GetTexture(id); }
    // Asking for a name not seen before gives it an id for the rest of the process, even though no
    // value is set.
    [[nodiscard]] static int GetGlobalInt(const std::string& name) {
        return GetGlobalInt(PropertyToID(name));
    }
    [[nodiscard]] static float GetGlobalFloat(const std::string& name) {
        return GetGlobalFloat(PropertyToID(name));
    }
    [[nodiscard]] static Color GetGlobalColor(const std::string& name) {
        return GetGlobalColor(PropertyToID(name));
    }
    [[nodiscard]] static Vector4 GetGlobalVector(const std::string& name) {
        return GetGlobalVector(PropertyToID(name));
    }
    [[nodiscard]] static Texture* GetGlobalTexture(const std::string& name) {
        return GetGlobalTexture(PropertyToID(name));
    }

private:
    // Inline, so every source file that includes this header shares the one bag.
    static inline PropertyBag globals;
    // Declared after `globals`, which it refers to, so that the bag is constructed first.
    static inline StaticReset<PropertyBag> globalsReset{globals};
};

}  // namespace engine
