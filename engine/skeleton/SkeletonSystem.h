#pragma once
// Advances every active skeleton component once a frame in the Animate phase: its animation
// state on scaled time × the component's time scale, then the pose, the after-pose hook, the
// world transforms and the after-update hook. Components take part from their Awake to their
// destruction, in creation order; one made during the pass first runs in the next frame.

#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"

namespace engine {

class Behaviour;

/// A component whose skeleton the SkeletonSystem advances.
class SkeletonDriven {
public:
    /// deltaTime: scaled seconds of this frame.
    virtual void AdvanceSkeleton(float deltaTime) = 0;

protected:
    ~SkeletonDriven() = default;
};

class SkeletonSystem : public AppService {
public:
    /// Order of the system within FramePhase::Animate.
    static constexpr int kAnimateOrder = 20;

    SkeletonSystem();
    [[nodiscard]] static SkeletonSystem& Current();

    /// owner is the component that is `driven`; it is advanced while active and enabled.
    void Add(Behaviour* owner, SkeletonDriven* driven);
    void Remove(const SkeletonDriven* driven);

private:
    void AdvanceAll();

    struct Entry {
        Ref<Behaviour> owner;
        SkeletonDriven* driven;  // null once removed during a pass
    };
    std::vector<Entry> entries_;
    bool advancing_ = false;
};

}  // namespace engine
