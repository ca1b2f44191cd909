#pragma once
// The mouse cursor's lock and visibility, as development tools set them. There is no pointer
// to draw on a phone; the desktop window reads these.

#include "engine/core/Statics.h"

namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;

private:
    static inline StaticReset<CursorLockMode> lockStateReset{lockState};
    static inline StaticReset<bool> visibleReset{visible};
};

}  // namespace engine
