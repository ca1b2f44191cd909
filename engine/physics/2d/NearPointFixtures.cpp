#include "engine/physics/2d/NearPointFixtures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2DCallbacks.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

// Half the side of the square gathered round a point, world units: a finger dragging an item
// moves a fraction of this per frame, and a room's one-unit items keep the square's fixtures few.
constexpr float kReach = 1.0f;
// Added round each kept box, so that rounding never leaves out a shape that holds the point on
// its very edge (a circle's box has no margin of its own).
constexpr float kMargin = b2_linearSlop;
// Squares gathered over one unchanged tree before the whole world is kept instead: a finger
// that keeps leaving the square over a still room pays for one pass over every fixture once.
constexpr int kGatheringsBeforeWholeWorld = 3;
// Queries over one tree that make it worth keeping the whole world at the first gathering over
// the next one (about half a second of a finger's frames): a room that held still is likely to
// again, while one that changes every frame would pay for the pass every frame.
constexpr int kQueriesOfAStillTree = 30;
// A box over more cells than this is tested by every query rather than listed in each cell.
constexpr int kLargeSpan = 16;
// Grids wider or taller than this are made coarser.
constexpr float kMaxCellsAcross = 1024;

struct Gatherer final : b2QueryCallback {
    explicit Gatherer(std::vector<b2Fixture*>& out) : out(out) {}
    std::vector<b2Fixture*>& out;
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }
};

// The grid coordinate of x along one axis, not yet rounded down; the same sum for boxes and
// points, so that a point inside a box always falls in one of the box's cells.
float CellCoordinate(float x, float origin, float cellsPerUnit) {
    return (x - origin) * cellsPerUnit;
}
// Rounded down; x is never below the grid's origin, so truncation is enough.
int CellOfCoordinate(float x, float origin, float cellsPerUnit) {
    return static_cast<int>(CellCoordinate(x, origin, cellsPerUnit));
}

}  // namespace

bool NearPointFixtures::Keep(b2Fixture& fixture, Box& box) {
    Collider2D* collider = ColliderOf(&fixture);
    if (!collider) return false;  // left by a collider gone while the world was locked
    const FixtureCopy shape(fixture);
    if (!shape.CanHold()) return false;
    // A fixture of several pieces is boxed whole.
    b2AABB aabb = fixture.GetAABB(0);
    for (int32 k = 1; k < fixture.GetShape()->GetChildCount(); ++k)
        aabb.Combine(fixture.GetAABB(k));
    box = {{aabb.lowerBound.x - kMargin, aabb.lowerBound.y - kMargin},
           {aabb.upperBound.x + kMargin, aabb.upperBound.y + kMargin}};
    const int layer = collider->gameObject()->layer;
    const uint32_t layerBit = layer >= 0 && layer < LayerMask::kLayerCount ? 1u << layer : 0;
    kept_.push_back({collider, layerBit, collider->isTrigger, shape});
    return true;
}

void NearPointFixtures::Gather(b2World& world, Vector2 point, uint64_t treeRevision) {
    if (treeRevision != revision_) {
        stillBefore_ = revision_ == 0 || queriesOnRevision_ >= kQueriesOfAStillTree;
        queriesOnRevision_ = 0;
        gatheringsOnRevision_ = 0;
        revision_ = treeRevision;
    }
    ++gatheringsOnRevision_;
    if ((stillBefore_ || gatheringsOnRevision_ > kGatheringsBeforeWholeWorld) &&
        GatherWholeWorld(world))
        return;
    GatherAround(world, point);
}

void NearPointFixtures::GatherAround(b2World& world, Vector2 point) {
    whole_ = false;
    area_ = {point - Vector2{kReach, kReach}, point + Vector2{kReach, kReach}};
    b2AABB area;
    area.lowerBound.Set(area_.min.x, area_.min.y);
    area.upperBound.Set(area_.max.x, area_.max.y);
    found_.clear();
    Gatherer gatherer(found_);
    world.QueryAABB(&gatherer, area);
    kept_.clear();
    entries_.clear();
    Box box;
    const b2Fixture* last = nullptr;
    for (b2Fixture* fixture : found_) {
        // A fixture of several pieces comes once per piece.
        if (fixture == last) continue;
        last = fixture;
        if (Keep(*fixture, box)) entries_.push_back({box, static_cast<uint32_t>(kept_.size() - 1)});
    }
    columns_ = rows_ = 1;
    const auto count = static_cast<uint32_t>(entries_.size());
    cellStarts_.assign({0, count, count});  // one cell, and no large boxes
}

bool NearPointFixtures::GatherWholeWorld(b2World& world) {
    kept_.clear();
    keptBoxes_.clear();
    Box box;
    Box bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    float extents = 0;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;  // out of the tree
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!Keep(*fixture, box)) continue;
            keptBoxes_.push_back(box);
            bounds = {Vector2::Min(bounds.min, box.min), Vector2::Max(bounds.max, box.max)};
            extents += std::max(box.max.x - box.min.x, box.max.y - box.min.y);
        }
    }
    const auto n = static_cast<float>(keptBoxes_.size());
    const float width = bounds.max.x - bounds.min.x, height = bounds.max.y - bounds.min.y;
    if (keptBoxes_.empty() || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(extents))
        return false;
    // Cells about the size of a fixture, and not many more cells than fixtures.
    const float cell = std::max({extents / n, std::sqrt(width * height / n),
                                 width / kMaxCellsAcross, height / kMaxCellsAcross});
    if (!(cell > 0) || !std::isfinite(1 / cell)) return false;
    area_ = bounds;
    cellsPerUnit_ = {1 / cell, 1 / cell};
    columns_ = CellOfCoordinate(bounds.max.x, bounds.min.x, cellsPerUnit_.x) + 1;
    rows_ = CellOfCoordinate(bounds.max.y, bounds.min.y, cellsPerUnit_.y) + 1;
    const int large = columns_ * rows_;

    // Counted, then placed: each box in every cell it covers, or in the large list.
    struct Span {
        int x0, y0, x1, y1;
    };
    const auto spanOf = [this](const Box& b) {
        return Span{CellOfCoordinate(b.min.x, area_.min.x, cellsPerUnit_.x),
                    CellOfCoordinate(b.min.y, area_.min.y, cellsPerUnit_.y),
                    CellOfCoordinate(b.max.x, area_.min.x, cellsPerUnit_.x),
                    CellOfCoordinate(b.max.y, area_.min.y, cellsPerUnit_.y)};
    };
    const auto isLarge = [](const Span& s) {
        return (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > kLargeSpan;
    };
    cellStarts_.assign(static_cast<size_t>(large) + 2, 0);
    for (const Box& b : keptBoxes_) {
        const Span s = spanOf(b);
        if (isLarge(s)) {
            ++cellStarts_[static_cast<size_t>(large) + 1];
            continue;
        }
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                ++cellStarts_[static_cast<size_t>(y * columns_ + x) + 1];
    }
    for (size_t k = 1; k < cellStarts_.size(); ++k) cellStarts_[k] += cellStarts_[k - 1];
    entries_.resize(cellStarts_.back());
    std::vector<uint32_t>& next = cellFill_;
    next.assign(cellStarts_.begin(), cellStarts_.end() - 1);
    for (uint32_t i = 0; i < keptBoxes_.size(); ++i) {
        const Box& b = keptBoxes_[i];
        const Span s = spanOf(b);
        if (isLarge(s)) {
            entries_[next[static_cast<size_t>(large)]++] = {b, i};
            continue;
        }
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                entries_[next[static_cast<size_t>(y * columns_ + x)]++] = {b, i};
    }
    whole_ = true;
    return true;
}

int NearPointFixtures::CellOf(Vector2 point) const {
    const float x = CellCoordinate(point.x, area_.min.x, cellsPerUnit_.x);
    const float y = CellCoordinate(point.y, area_.min.y, cellsPerUnit_.y);
    if (!(x >= 0 && x < static_cast<float>(columns_) && y >= 0 && y < static_cast<float>(rows_)))
        return -1;
    return static_cast<int>(y) * columns_ + static_cast<int>(x);
}

void NearPointFixtures::CollectAt(Vector2 point, int32_t mask, bool hitTriggers,
                                  std::vector<Collider2D*>& out) {
    ++queriesOnRevision_;
    // Read through locals: `out` could alias the members as far as the compiler knows, and
    // would have them reloaded after every hit.
    const CellEntry* entries = entries_.data();
    const Kept* kept = kept_.data();
    const uint32_t* starts = cellStarts_.data();
    // The point's cell (the one cell round the last point), then the boxes too large for cells,
    // in one loop: the large list is most often empty.
    const size_t large = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    const int cell = whole_ ? CellOf(point) : 0;
    uint32_t e = cell >= 0 ? starts[cell] : 0;
    uint32_t end = cell >= 0 ? starts[cell + 1] : 0;
    for (bool inLarge = false;; inLarge = true) {
        for (; e < end; ++e) {
            if (!entries[e].box.Holds(point)) continue;
            const Kept& k = kept[entries[e].kept];
            if ((k.layerBit & static_cast<uint32_t>(mask)) && (hitTriggers || !k.trigger) &&
                k.shape.Holds(point))
                out.push_back(k.collider);
        }
        if (inLarge) return;
        e = starts[large];
        end = starts[large + 1];
    }
}

}  // namespace engine
