#pragma once
// Owns the textures, sprites, materials and render targets that the game makes while it runs,
// as a collected engine would: each lives until Object::Destroy/DestroyImmediate or the end of
// the App. Nothing here is shared between Apps.

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"

namespace engine {

class RuntimeAssets : public AppService {
public:
    RuntimeAssets() = default;
    ~RuntimeAssets() override;
    RuntimeAssets(const RuntimeAssets&) = delete;
    RuntimeAssets& operator=(const RuntimeAssets&) = delete;

    /// The running App's store; throws std::logic_error when no App runs.
    static RuntimeAssets& Current();

    /// Takes ownership and returns the object, valid until destroyed.
    template <typename T>
    T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.release();
        Keep(raw);
        return raw;
    }
    /// Live objects held (tests).
    [[nodiscard]] size_t LiveCount() const;

private:
    void Keep(Object* object);
    std::vector<Ref<Object>> objects_;
    size_t compactAt_ = 64;
};

}  // namespace engine
