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
    // Sorting groups kept per collider; deeper nestings are looked up each time.
    static constexpr uint32_t kKeptGroups = 3;
    // A collider as it ranks. Its key's levels are its sorting groups, outermost first, then its
    // renderer (or the collider itself when it has none); layers and orders are read from those
    // objects as levels are compared, and distances, which walk the hierarchy, only when layer
    // and order tie, each kept once measured.
    struct Ranked {
        Collider2D* collider;
        const Renderer* renderer;
        uint64_t creation;  // the collider's
        const SortingGroup* const* groups;
        uint32_t groupCount;
        uint32_t measured;  // bit i: depths[i] is measured
        float depths[kKeptGroups + 2];  // the first levels', then the collider's
    };
    // What a level sorts by, read from its object.
    struct Key {
        int layerId;
        int order;
        uint64_t creation;
    };
    struct GroupAt {
        const Transform* transform;
        const SortingGroup* group;
    };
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

    /// The collider ready to rank; its groups stay valid until the next chain is made.
    [[nodiscard]] Ranked RankOf(Collider2D& collider);
    /// Valid until the next call.
    [[nodiscard]] ChainView ChainOf(const Collider2D& collider);
    /// Looks the collider's chain up in the hierarchy and keeps it in `slot` when it fits.
    [[gnu::noinline]] ChainView MakeChain(const Collider2D& collider, Chain& slot);
    /// The collider's slot: its chain kept at `revision`, else the empty slot where it goes.
    [[nodiscard]] Chain& SlotOf(const Collider2D& collider, uint64_t revision);
    /// Moves the chains kept at `revision` into a table of `room` slots.
    void Rehash(size_t room, uint64_t revision);
    [[nodiscard]] const SortingGroup* ActiveGroupOn(const Transform& transform);
    // As a level: the collider itself, which decides between colliders that share a renderer.
    static constexpr uint32_t kSelf = UINT32_MAX;
    /// The object of the collider's level k, measured at its transform.
    [[nodiscard]] static const Component& EntityAt(const Ranked& ranked, uint32_t k);
    [[nodiscard]] static Key KeyAt(const Ranked& ranked, uint32_t k);
    /// The distance of the collider's level k along the query's view, kept once measured.
    [[nodiscard]] float Depth(Ranked& ranked, uint32_t k);
    /// Readies the kept chains for a query of that many colliders.
    void MakeRoom(size_t colliders);
    /// Whether a is drawn after (over) b.
    [[nodiscard]] bool Above(Ranked& a, Ranked& b);

    const Camera* camera_ = nullptr;  // the query's, until its view is taken
    Vector3 eye_;
    Vector3 forward_;
    // Reused between queries so that a warm dispatch allocates nothing.
    std::vector<const SortingGroup*> found_;  // the groups of the collider being looked up
    std::vector<const SortingGroup*> bestFound_;  // those of the topmost so far, when not kept
    std::vector<Ranked> ranked_;  // a sort's colliders
    std::vector<const SortingGroup*> spilled_;  // a sort's groups that are not kept
    std::vector<GroupAt> recentGroups_;  // parents shared by the colliders of one query
    // By a hash of the collider's address, probed in turn from there; at most half full of
    // chains of the current revision, so that a probe soon meets a free slot.
    std::vector<Chain> chains_;
    size_t kept_ = 0;              // chains in chains_ of keptRevision_
    uint64_t keptRevision_ = 0;
};

}  // namespace engine
