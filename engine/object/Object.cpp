/*
 * Gives each object its identity on construction and passes destruction requests to the current
 * ObjectWorld, which decides when hooks run and memory is freed.
 */
#include "engine/object/Object.h"

#include "engine/core/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {
int32_t nextInstanceId = 1;
const StaticReset instanceIdReset{nextInstanceId};
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId++) {
    const auto entry = ObjectRegistry::Add(this);
    slot_ = entry.slot;
    generation_ = entry.generation;
}

// Frees the slot, so a Ref still holding the old generation tests as null from here on.
Object::~Object() { ObjectRegistry::Remove(slot_); }

void Object::Destroy(Object* object, float delay) { ObjectWorld::Current().RequestDestroy(object, delay); }

void Object::DestroyImmediate(Object* object) { ObjectWorld::Current().DestroyImmediate(object); }

void Object::DontDestroyOnLoad(Object* object) {
    // Accepts a GameObject or one of its components; null and other kinds of Object fall through
    // to the silent return.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    go->MoveToScene(ObjectWorld::Current().Scenes().DontDestroyScene());
}

}  // namespace engine
