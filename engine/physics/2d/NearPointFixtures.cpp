#include "engine/physics/2d/NearPointFixtures.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

// Half the side of the gathered square, world units: a finger dragging an item moves a fraction
// of this per frame, and a room's one-unit items keep the square's fixtures few.
constexpr float kReach = 1.0f;
// Added round each kept box, so that rounding never leaves out a shape that holds the point on
// its very edge (a circle's box has no margin of its own).
constexpr float kMargin = b2_linearSlop;

struct Gatherer final : b2QueryCallback {
    explicit Gatherer(std::vector<b2Fixture*>& out) : out(out) {}
    std::vector<b2Fixture*>& out;
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }
};

}  // namespace

void NearPointFixtures::Gather(const b2World& world, Vector2 point, uint64_t treeRevision) {
    area_ = {point - Vector2{kReach, kReach}, point + Vector2{kReach, kReach}};
    b2AABB area;
    area.lowerBound.Set(area_.min.x, area_.min.y);
    area.upperBound.Set(area_.max.x, area_.max.y);
    found_.clear();
    Gatherer gatherer(found_);
    world.QueryAABB(&gatherer, area);
    kept_.clear();
    for (b2Fixture* fixture : found_) {
        // A fixture of several pieces comes once per piece, each time boxed whole.
        b2AABB box = fixture->GetAABB(0);
        for (int32 k = 1; k < fixture->GetShape()->GetChildCount(); ++k)
            box.Combine(fixture->GetAABB(k));
        kept_.push_back({{{box.lowerBound.x - kMargin, box.lowerBound.y - kMargin},
                          {box.upperBound.x + kMargin, box.upperBound.y + kMargin}},
                         fixture});
    }
    revision_ = treeRevision;
}

}  // namespace engine
