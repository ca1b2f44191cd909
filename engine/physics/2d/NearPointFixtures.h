#pragma once
// The fixtures a moving point query (a pointer that drags a little each frame) needs, kept while
// Box2D's tree is as it was when they were gathered. First those around the last point: while
// the point stays inside their area they stand in for a walk of the tree, since every fixture
// whose shape holds a point of the area is among them. Once the point has left the area a few
// times over an unchanged tree (or at the first gathering, when the tree before it served many
// queries unchanged, or there was none), every fixture of the world, sorted into a grid of
// cells, so that a query looks at one cell wherever the point goes. Each fixture is kept flat (its
// box, its collider's layer and trigger flag, its shape's test), so those the point misses cost a
// box test and no load of the fixture, body, collider or object.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/2d/FixtureCopy.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;

class NearPointFixtures {
public:
    /// Whether the kept fixtures stand for the tree of `treeRevision` at the point.
    [[nodiscard]] bool Covers(Vector2 point, uint64_t treeRevision) const {
        return revision_ != 0 && revision_ == treeRevision && (whole_ || area_.Holds(point));
    }
    /// Keeps the fixtures around the point, or those of the whole world when the tree has not
    /// changed over the last few gatherings. Call only while the world is unlocked and synced.
    void Gather(b2World& world, Vector2 point, uint64_t treeRevision);
    /// Appends the collider of each kept fixture whose shape holds the point and that a query of
    /// `mask` reports (its layer, and triggers unless `hitTriggers` is false), in keeping order.
    void CollectAt(Vector2 point, int32_t mask, bool hitTriggers, std::vector<Collider2D*>& out);
    /// Whether the kept fixtures are the whole world's.
    [[nodiscard]] bool keepsWholeWorld() const { return whole_; }

private:
    struct Box {
        Vector2 min, max;
        [[nodiscard]] bool Holds(Vector2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };
    // Line-aligned; a polygon's corners make it two lines, but a hit on an upright box reads only
    // the first.
    struct alignas(64) Kept {
        Collider2D* collider;
        uint32_t layerBit;  // 0 for a layer no mask holds
        bool trigger;
        FixtureCopy shape;
    };
    struct CellEntry {
        Box box;  // the fixture's box as gathered, all its pieces, with a margin
        uint32_t kept;
    };

    /// Keeps the fixture unless it holds no point; false when it was left out.
    bool Keep(b2Fixture& fixture, Box& box);
    void GatherAround(b2World& world, Vector2 point);
    /// False (nothing changed) when the world's fixtures do not fit a grid of a sensible size.
    bool GatherWholeWorld(b2World& world);
    [[nodiscard]] int CellOf(Vector2 point) const;

    std::vector<Kept> kept_;
    std::vector<Box> keptBoxes_;        // scratch of GatherWholeWorld, one per kept fixture
    std::vector<CellEntry> entries_;    // by cell
    std::vector<uint32_t> cellStarts_;  // cell k's entries are [cellStarts_[k], cellStarts_[k+1])
    std::vector<uint32_t> cellFill_;    // scratch of GatherWholeWorld
    std::vector<b2Fixture*> found_;     // scratch of GatherAround
    Box area_;                          // around the point, or the grid's bounds
    Vector2 cellsPerUnit_;
    int columns_ = 1, rows_ = 1;
    bool whole_ = false;
    uint64_t revision_ = 0;  // 0: nothing gathered yet
    int gatheringsOnRevision_ = 0;
    int queriesOnRevision_ = 0;
    bool stillBefore_ = true;  // the tree before this one served many queries (or there was none)
};

}  // namespace engine
