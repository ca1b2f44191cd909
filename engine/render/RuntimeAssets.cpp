/*
 * Tracks adopted objects through references that turn null when an object is destroyed early, and
 * deletes the survivors when the store goes.
 */
#include "engine/render/RuntimeAssets.h"

#include <algorithm>

namespace engine {

RuntimeAssets::~RuntimeAssets() {
    // Destroyed objects already deleted themselves; only the live ones remain ours.
    for (Ref<Object>& ref : objects_)
        if (Object* o = ref.get()) delete o;
}

RuntimeAssets& RuntimeAssets::Current() {
    return App::Current().Service<RuntimeAssets>();
}

void RuntimeAssets::Keep(Object* object) {
    // Dead references are swept only at a threshold, which keeps adding cheap on average. If 50 of
    // 64 are live, the next sweep is at 100; if 10 are, it stays at 64.
    if (objects_.size() >= compactAt_) {
        std::erase_if(objects_, [](const Ref<Object>& ref) { return ref.get() == nullptr; });
        compactAt_ = std::max<size_t>(64, objects_.size() * 2);
    }
    objects_.emplace_back(object);
}

size_t RuntimeAssets::LiveCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(),
                      [](const Ref<Object>& ref) { return ref.get() != nullptr; }));
}

}  // namespace engine
