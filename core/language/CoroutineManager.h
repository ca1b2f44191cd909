#pragma once
// A host of frame-stepped routines for plain objects of the menus; its routines stop when it is
// destroyed.

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class CoroutineManager : public engine::Behaviour {
public:
    /// The single instance, set when it wakes.
    static inline engine::Ref<CoroutineManager> Instance;

    void StartCoroutineFromOtherClass(engine::Routine routine);
    engine::Coroutine StartCoroutineFromOtherClassReturn(engine::Routine routine);
    void StopCoroutineFromOtherClass(const engine::Coroutine& routine);

    void Awake() override;

private:
    static inline engine::StaticReset instanceReset{Instance};
};

}  // namespace game
