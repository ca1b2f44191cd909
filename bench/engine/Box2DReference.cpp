/*
 * Finds the box under a point by letting Box2D's tree report candidates and keeping the best by a
 * given comparison. The constructor gives each box a body with one fixture whose user data is the
 * box's index, so a reported fixture leads back to its values. Both picks share one query and
 * differ only in the comparison they pass.
 */
#include "Box2DReference.h"

namespace pairs {
namespace {

/// Keeps the best box under the point by `Better`.
template <typename Better>
struct Pick final : b2QueryCallback {
    Pick(const std::vector<ReferenceBox>& boxes, b2Vec2 point, int32_t mask, Better better)
        : boxes(boxes), point(point), mask(mask), better(better) {}
    const std::vector<ReferenceBox>& boxes;
    b2Vec2 point;
    int32_t mask;
    Better better;
    int best = -1;
    bool ReportFixture(b2Fixture* fixture) override {
        const auto index = static_cast<int>(fixture->GetUserData().pointer);
        const ReferenceBox& box = boxes[static_cast<size_t>(index)];
        // The tree's bounds are padded, so a reported fixture can still miss the point and needs
        // the exact test. A layer is a bit number: layer 3 passes a mask of 8, not one of 4.
        if ((mask & (1 << box.layer)) && fixture->TestPoint(point) &&
            (best < 0 || better(box, boxes[static_cast<size_t>(best)])))
            best = index;
        // True keeps the query going, since a later fixture may beat the current best.
        return true;
    }
};

template <typename Better>
int Query(b2World& world, const std::vector<ReferenceBox>& boxes, b2Vec2 point, int32_t mask,
          Better better) {
    Pick<Better> pick(boxes, point, mask, better);
    b2AABB box;
    box.lowerBound = point;
    box.upperBound = point;
    world.QueryAABB(&pick, box);
    return pick.best;
}

}  // namespace

Box2DReference::Box2DReference(std::span<const ReferenceBox> boxes)
    : boxes_(boxes.begin(), boxes.end()) {
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const ReferenceBox& box = boxes_[i];
        b2BodyDef body;
        body.position.Set(box.x, box.y);
        b2PolygonShape shape;
        shape.SetAsBox(box.width / 2, box.height / 2);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.userData.pointer = i;
        world_.CreateBody(&body)->CreateFixture(&fixture);
    }
}

int Box2DReference::Topmost(b2Vec2 point, int32_t layerMask) {
    return Query(world_, boxes_, point, layerMask,
                 [](const ReferenceBox& a, const ReferenceBox& b) { return a.rank > b.rank; });
}

int Box2DReference::Nearest(b2Vec2 point, int32_t layerMask) {
    // Fixtures are reported in tree order, not creation order: ties go to the lower index.
    return Query(world_, boxes_, point, layerMask, [](const ReferenceBox& a, const ReferenceBox& b) {
        // Both references lie in the same vector, so the lower address is the lower index.
        return a.z != b.z ? a.z < b.z : &a < &b;
    });
}

}  // namespace pairs
