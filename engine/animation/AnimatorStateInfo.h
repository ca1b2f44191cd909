#pragma once
// What an animator tells of the state a layer is in.

#include <cstdint>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    /// Animator::StringToHash of the state's name.
    int32_t shortNameHash = 0;
    /// Animator::StringToHash of "<layer name>.<state name>".
    int32_t fullPathHash = 0;
    /// Passes of the state's clip so far: 0.5 is half way through the first, 2.25 a quarter into
    /// the third. It keeps growing after the end of a clip that does not loop.
    float normalizedTime = 0;
    /// Seconds of one pass of the clip at speed 1.
    float length = 0;
    /// The state's own speed (the animator's speed multiplies it).
    float speed = 1;
    bool loop = false;

    /// True when `name` is the state's name or its full path.
    [[nodiscard]] bool IsName(std::string_view name) const;
};

}  // namespace engine
