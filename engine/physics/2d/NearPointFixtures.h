#pragma once
// The fixtures around the point of the last moving query (a pointer that drags a little each
// frame). While Box2D's tree is as it was when they were gathered and the point stays inside
// their area, they stand in for a walk of the tree: every fixture whose shape holds a point of
// the area is among them, so the same shape tests over them find the same fixtures. Their boxes
// are copied, so that those away from the point are passed over without loading the fixture.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

class b2Fixture;
class b2World;

namespace engine {

class NearPointFixtures {
public:
    /// Whether the kept fixtures stand for the tree of `treeRevision` at the point.
    [[nodiscard]] bool Covers(Vector2 point, uint64_t treeRevision) const {
        return revision_ != 0 && revision_ == treeRevision && area_.Holds(point);
    }
    /// Keeps the fixtures whose tree boxes meet the square around the point.
    void Gather(const b2World& world, Vector2 point, uint64_t treeRevision);
    /// Calls `visit(fixture)` for each kept fixture whose box holds the point, in gathering order.
    template <typename Visit>
    void ForEachAt(Vector2 point, Visit&& visit) const {
        for (const Kept& k : kept_)
            if (k.box.Holds(point)) visit(k.fixture);
    }

private:
    struct Box {
        Vector2 min, max;
        [[nodiscard]] bool Holds(Vector2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };
    struct Kept {
        Box box;  // the fixture's box as gathered, all its pieces, with a margin
        b2Fixture* fixture;
    };

    std::vector<Kept> kept_;
    std::vector<b2Fixture*> found_;  // scratch of Gather
    Box area_;
    uint64_t revision_ = 0;  // 0: nothing gathered yet
};

}  // namespace engine
