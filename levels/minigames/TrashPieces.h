#pragma once
// The three kinds of thrown pieces. A paper ball of level 470 counts when let go near its target
// point and simply vanishes into the bin. The trash of levels 508 and 533 counts when let go over
// the bin's opening and is thrown: it moves above the bin, then drops into it, seen only through
// the bin's mask; level 508's trash is hidden once in, level 533's stays there.

#include <cstdint>

#include "engine/core/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "levels/minigames/ThrowablePiece.h"

namespace game {

class HPaperTrash : public ThrowablePiece {
public:
    /// The drop point.
    engine::Ref<engine::Transform> target;
    /// Shown once the paper is in.
    engine::Ref<engine::GameObject> placeHolder;
    /// World units; a release must be strictly closer to the target.
    float dropDistance = 0.5f;

    /// The sorting counter of every paper ball.
    static inline int32_t maxLayer = kFirstLayer;

    [[nodiscard]] engine::Vector3 ThrowPoint() const override { return target->position(); }

protected:
    [[nodiscard]] int32_t& SortingCounter() override { return maxLayer; }
    [[nodiscard]] bool IsOverBin() override;
    void Throw() override;

private:
    static inline engine::StaticReset<int32_t> maxLayerReset{maxLayer};
};

/// The thrown trash of levels 508 and 533.
class BinTrash : public ThrowablePiece {
public:
    /// The bin's opening.
    engine::Ref<engine::Collider2D> sizeBin;
    /// The resting point inside the bin.
    engine::Ref<engine::Transform> placeHolder;
    /// The tilt while held, degrees.
    float rotateToThrow = 0;
    /// Above the bin, where the throw begins.
    engine::Ref<engine::Transform> targetToStartThrow;

    [[nodiscard]] engine::Vector3 ThrowPoint() const override { return sizeBin->bounds().center; }
    /// Masked by the bin, it drops in (0.2 s).
    void StartThrow();

protected:
    [[nodiscard]] float PickAngle() const override { return rotateToThrow; }
    [[nodiscard]] bool IsOverBin() override;
    void Throw() override;
    /// Hidden once in the bin, or left there.
    [[nodiscard]] virtual bool HidesInBin() const = 0;
};

class HTrash508 : public BinTrash {
public:
    /// The sorting counter of every level-508 trash.
    static inline int32_t layer = kFirstLayer;

protected:
    [[nodiscard]] int32_t& SortingCounter() override { return layer; }
    [[nodiscard]] bool HidesInBin() const override { return true; }

private:
    static inline engine::StaticReset<int32_t> layerReset{layer};
};

class HTrash533 : public BinTrash {
public:
    /// The sorting counter of every level-533 trash.
    static inline int32_t layer = kFirstLayer;

protected:
    [[nodiscard]] int32_t& SortingCounter() override { return layer; }
    [[nodiscard]] bool HidesInBin() const override { return false; }

private:
    static inline engine::StaticReset<int32_t> layerReset{layer};
};

}  // namespace game
