#pragma once
// The queue of the home room's objects waiting in the unpacking boxes, in the order they come out.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class BoxUnpackManager : public engine::Behaviour {
public:
    /// The manager made last.
    static inline engine::Ref<BoxUnpackManager> instance;

    /// The room's objects in the order they come out.
    std::vector<engine::Ref<engine::GameObject>> itemUnpacks;
    /// Read by nothing.
    engine::Ref<engine::GameObject> firstBoxUnpack;
    /// The objects still waiting, oldest first.
    std::deque<engine::Ref<engine::GameObject>> queueItemUnpacks;

    /// Objects waiting in the last manager's queue; 0 without one.
    [[nodiscard]] static int32_t GetTotalItem();
    /// Takes the next waiting object off the queue; none when the queue is empty.
    engine::Ref<engine::GameObject> GetNextItem();

    /// Fills the queue from itemUnpacks.
    void Start() override;

private:
    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
