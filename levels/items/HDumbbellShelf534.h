#pragma once
// A shelf of the level-534 gym. It takes the colour of the first dumbbell placed on it, and
// from then on receives only dumbbells of that colour.

#include <cstdint>

#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

enum class DumbbelType : int32_t { None = 0, Green = 1, Orange = 2, Yellow = 3 };

class HDumbbellShelf534 : public HUMonoBehavior {
public:
    /// None until authored or until the first dumbbell placed on it colours it.
    DumbbelType dumbbelType = DumbbelType::None;

    /// Set on its first frame; until then it takes part in no nearest search.
    [[nodiscard]] bool IsDone() const { return isDone_; }
    [[nodiscard]] DumbbelType TargetDumbbell() const { return dumbbelType; }
    void SetTargetDumbbell(DumbbelType type) { dumbbelType = type; }

    void Start() override { isDone_ = true; }

private:
    bool isDone_ = false;
};

}  // namespace game
