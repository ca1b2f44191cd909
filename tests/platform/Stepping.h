#pragma once
#include <functional>

#include "engine/task/Task.h"
#include "engine/testing/World.h"

namespace platform::testing {

/// Steps 60 Hz frames until the condition holds; false when it still fails after `maxFrames`.
inline bool StepUntil(engine::testing::World& world, const std::function<bool()>& condition, int maxFrames = 1200) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        world.Step();
    }
    return condition();
}

template <typename T>
bool StepUntilDone(engine::testing::World& world, const engine::Task<T>& task, int maxFrames = 1200) {
    return StepUntil(world, [&] { return task.IsCompleted(); }, maxFrames);
}

}  // namespace platform::testing
