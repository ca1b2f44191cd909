#pragma once
// Orders the 2D colliders under one point as their pictures are drawn, topmost first. A collider
// stands for the renderer on its object (a SpriteRenderer before any other), or, when its object
// has none, on the nearest parent that has one; those renderers compare as the render system
// draws them: sorting layer, sorting groups, order in layer, distance, creation. Colliders that
// share a renderer, or have none (they sort as a Default-layer renderer of order 0), are then
// taken nearer the camera first, then newest first.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Collider2D;
class Component;
class Renderer;
class SortingGroup;
class Transform;

class Collider2DOrder {
public:
    /// A collider with the renderer whose drawing order it takes (null when it has none).
    struct Pick {
        Collider2D* collider = nullptr;
        const Renderer* renderer = nullptr;
    };
    /// The collider drawn on top of the others; an empty pick for an empty list. The list may
    /// name a collider more than once.
    [[nodiscard]] Pick Topmost(std::span<Collider2D* const> colliders, const Camera& camera);
    /// Sorts the colliders topmost first.
    void Sort(std::vector<Collider2D*>& colliders, const Camera& camera);

    /// The renderer whose drawing order the collider takes; nullptr when it has none.
    [[nodiscard]] static Renderer* RendererOf(const Collider2D& collider);

private:
    // One level of a sort key: the outermost sorting group first, the renderer last. Distances
    // are measured only when layer and order tie, since a world position walks the hierarchy.
    struct Level {
        int layer;
        int order;
        float depth;  // NaN until measured
        uint64_t creation;
        const Component* entity;  // the group, renderer or collider; measured at its transform
    };
    struct Item {
        Collider2D* collider;
        const Renderer* renderer;
        uint32_t first;
        uint32_t count;
        Level self;  // the collider itself, for colliders that share a renderer
    };
    struct GroupAt {
        const Transform* transform;
        const SortingGroup* group;
    };
    // Sorting groups kept per collider; deeper nestings are looked up each time.
    static constexpr uint32_t kKeptGroups = 3;
    // What a collider sorts by, as the hierarchy stood at `revision` (0: an empty slot): the
    // objects and the collider's creation, which never changes; layers and orders are read when
    // compared. One cache line each, so that a kept collider costs the pick one line of its own.
    struct alignas(64) Chain {
        const Collider2D* collider = nullptr;
        uint64_t revision = 0;
        const Renderer* renderer = nullptr;
        uint64_t colliderCreation = 0;
        uint32_t groupCount = 0;
        const SortingGroup* groups[kKeptGroups] = {};  // outermost first
    };
    struct ChainView {
        const Renderer* renderer;
        uint64_t colliderCreation;
        std::span<const SortingGroup* const> groups;  // outermost first
    };

    void Build(std::span<Collider2D* const> colliders, const Camera& camera);
    /// Valid until the next call.
    [[nodiscard]] ChainView ChainOf(const Collider2D& collider);
    /// Looks the collider's chain up in the hierarchy and keeps it in `slot` when it fits.
    [[gnu::noinline]] ChainView MakeChain(const Collider2D& collider, Chain& slot);
    /// The collider's slot: its chain kept at `revision`, else the empty slot where it goes.
    [[nodiscard]] Chain& SlotOf(const Collider2D& collider, uint64_t revision);
    /// Moves the chains kept at `revision` into a table of `room` slots.
    void Rehash(size_t room, uint64_t revision);
    [[nodiscard]] const SortingGroup* ActiveGroupOn(const Transform& transform);
    [[nodiscard]] float Depth(Level& level);
    /// Readies the kept chains for a query of that many colliders.
    void MakeRoom(size_t colliders);
    /// Whether a is drawn after (over) b.
    [[nodiscard]] bool Above(Item& a, Item& b);

    const Camera* camera_ = nullptr;  // the query's, until its view is taken
    Vector3 eye_;
    Vector3 forward_;
    // Reused between queries so that a warm dispatch allocates nothing.
    std::vector<Level> levels_;
    std::vector<const SortingGroup*> found_;  // the groups of the collider being looked up
    std::vector<Item> items_;
    std::vector<GroupAt> recentGroups_;  // parents shared by the colliders of one query
    // By a hash of the collider's address, probed in turn from there; at most half full of
    // chains of the current revision, so that a probe soon meets a free slot.
    std::vector<Chain> chains_;
    size_t kept_ = 0;              // chains in chains_ of keptRevision_
    uint64_t keptRevision_ = 0;
};

}  // namespace engine
