#pragma once
// The root of every engine object that can be destroyed. Objects are reached across frames only
// through Ref<T>, which tests as null once its target is gone.

#include <cstdint>
#include <string>

namespace engine {

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique among live objects of this run; restarts with every App.
    [[nodiscard]] int32_t GetInstanceID() const { return instanceId_; }
    [[nodiscard]] virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// Registry slot and generation, the identity a Ref keeps.
    [[nodiscard]] uint32_t RegistrySlot() const { return slot_; }
    [[nodiscard]] uint32_t RegistryGeneration() const { return generation_; }

    /// Destroys at the end of the frame (after `delay` seconds of scaled time when positive).
    static void Destroy(Object* object, float delay = 0.f);
    /// Destroys now; hooks run inside the call.
    static void DestroyImmediate(Object* object);
    /// Moves a scene object's root into the scene that survives single scene loads.
    static void DontDestroyOnLoad(Object* object);

    /// True once Destroy was called (the object may still exist until the end of the frame).
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    /// Called by the world before the object is deleted; overridden by scene objects.
    virtual void DestroyNow() { delete this; }

private:
    friend class ObjectWorld;
    std::string name_;
    int32_t instanceId_;
    uint32_t slot_;
    uint32_t generation_;
    bool destroyRequested_ = false;
};

}  // namespace engine
