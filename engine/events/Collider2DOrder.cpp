#include "engine/events/Collider2DOrder.h"

#include <algorithm>
#include <bit>

#include "engine/object/CachedCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// How many recently looked-up parents a query remembers; colliders under one point are mostly
// siblings, and a short window keeps the lookup cheap however many colliders there are.
constexpr size_t kRecentGroups = 16;
// Room for the sorting chains of half this many colliders at first, and at most (powers of two).
// The room grows as a finger sweeps a room of many.
constexpr size_t kFirstChains = 64;
constexpr size_t kMostChains = 4096;

const SortingGroup* GroupOn(const GameObject& go) {
    for (const Component* c : go.components())
        if (const auto* group = CachedCast<const SortingGroup>(c))
            if (group->isActiveAndEnabled()) return group;
    return nullptr;
}

}  // namespace

Renderer* Collider2DOrder::RendererOf(const Collider2D& collider) {
    for (const Transform* t = collider.transform(); t; t = t->parent()) {
        Renderer* any = nullptr;
        for (Component* c : t->gameObject()->components()) {
            auto* renderer = CachedCast<Renderer>(c);
            if (!renderer) continue;
            if (CachedCast<SpriteRenderer>(renderer)) return renderer;
            if (!any) any = renderer;
        }
        if (any) return any;
    }
    return nullptr;
}

const SortingGroup* Collider2DOrder::ActiveGroupOn(const Transform& transform) {
    const size_t from =
        recentGroups_.size() > kRecentGroups ? recentGroups_.size() - kRecentGroups : 0;
    for (size_t i = recentGroups_.size(); i-- > from;)
        if (recentGroups_[i].transform == &transform) return recentGroups_[i].group;
    const SortingGroup* group = GroupOn(*transform.gameObject());
    recentGroups_.push_back({&transform, group});
    return group;
}

Collider2DOrder::Chain& Collider2DOrder::SlotOf(const Collider2D& collider, uint64_t revision) {
    const auto bits = static_cast<unsigned>(std::countr_zero(chains_.size()));
    const uint64_t hash = (reinterpret_cast<uintptr_t>(&collider) >> 4) * 0x9E3779B97F4A7C15ull;
    const size_t last = chains_.size() - 1;
    for (size_t i = hash >> (64 - bits);; i = (i + 1) & last) {
        Chain& slot = chains_[i];
        if (slot.revision != revision || slot.collider == &collider) return slot;
    }
}

Collider2DOrder::ChainView Collider2DOrder::ChainOf(const Collider2D& collider) {
    Chain& slot = SlotOf(collider, keptRevision_);
    if (slot.revision != keptRevision_) return MakeChain(collider, slot);
    return {slot.renderer, slot.colliderCreation, {slot.groups, slot.groupCount}};
}

Collider2DOrder::ChainView Collider2DOrder::MakeChain(const Collider2D& collider, Chain& slot) {
    const Renderer* renderer = RendererOf(collider);
    const Transform* drawn = renderer ? renderer->transform() : collider.transform();
    // Groups from the innermost outwards, then reversed so that the outermost decides first.
    found_.clear();
    for (const Transform* t = drawn; t; t = t->parent())
        if (const SortingGroup* group = t == drawn ? GroupOn(*t->gameObject()) : ActiveGroupOn(*t))
            found_.push_back(group);
    std::reverse(found_.begin(), found_.end());
    if (found_.size() > kKeptGroups || 2 * (kept_ + 1) > chains_.size())
        return {renderer, collider.creationIndex(), found_};
    slot = {&collider, keptRevision_, renderer, collider.creationIndex(),
            static_cast<uint32_t>(found_.size())};
    std::copy(found_.begin(), found_.end(), slot.groups);
    ++kept_;
    return {slot.renderer, slot.colliderCreation, {slot.groups, slot.groupCount}};
}

void Collider2DOrder::Rehash(size_t room, uint64_t revision) {
    std::vector<Chain> old = std::move(chains_);
    chains_.assign(room, Chain{});
    kept_ = 0;
    for (const Chain& chain : old)
        if (chain.revision == revision) {
            SlotOf(*chain.collider, revision) = chain;
            ++kept_;
        }
}

const Component& Collider2DOrder::EntityAt(const Ranked& ranked, uint32_t k) {
    if (k < ranked.groupCount) return *ranked.groups[k];
    if (k == kSelf || !ranked.renderer) return *ranked.collider;
    return *ranked.renderer;
}

Collider2DOrder::Key Collider2DOrder::KeyAt(const Ranked& ranked, uint32_t k) {
    if (k < ranked.groupCount) {
        const SortingGroup& group = *ranked.groups[k];
        return {group.sortingLayerID(), group.sortingOrder, group.creationIndex()};
    }
    if (const Renderer* renderer = ranked.renderer)
        return {renderer->sortingLayerID(), renderer->sortingOrder, renderer->creationIndex()};
    return {0, 0, ranked.creation};  // a Default-layer renderer of order 0
}

float Collider2DOrder::Depth(Ranked& ranked, uint32_t k) {
    const uint32_t slot = k == kSelf ? kKeptGroups + 1 : k;
    const uint32_t bit = slot <= kKeptGroups + 1 ? 1u << slot : 0;
    if (ranked.measured & bit) return ranked.depths[slot];
    if (camera_) {  // the view is taken at the first tie of a query
        eye_ = camera_->viewPosition();
        forward_ = camera_->viewForward();
        camera_ = nullptr;
    }
    const float depth =
        Vector3::Dot(EntityAt(ranked, k).transform()->position() - eye_, forward_);
    if (bit) {
        ranked.depths[slot] = depth;
        ranked.measured |= bit;
    }
    return depth;
}

void Collider2DOrder::MakeRoom(size_t colliders) {
    recentGroups_.clear();  // a new query: remembered parents may have changed since
    if (const uint64_t revision = HierarchyRevision::current(); revision != keptRevision_) {
        keptRevision_ = revision;  // every chain kept is out of date
        kept_ = 0;
    }
    // Room for the query's colliders beside those kept, the table at most half full; once it
    // can grow no more, the chains are made anew.
    if (2 * (kept_ + colliders) <= chains_.size()) return;
    size_t room = std::max(kFirstChains, chains_.size());
    while (room < kMostChains && 2 * (kept_ + colliders) > room) room *= 2;
    if (room != chains_.size()) {
        Rehash(room, keptRevision_);
    } else if (2 * (kept_ + colliders) > room) {
        chains_.assign(room, Chain{});
        kept_ = 0;
    }
}

Collider2DOrder::Ranked Collider2DOrder::RankOf(Collider2D& collider) {
    const ChainView chain = ChainOf(collider);
    Ranked ranked;  // the distances are left to be measured
    ranked.collider = &collider;
    ranked.renderer = chain.renderer;
    ranked.creation = chain.colliderCreation;
    ranked.groups = chain.groups.data();
    ranked.groupCount = static_cast<uint32_t>(chain.groups.size());
    ranked.measured = 0;
    return ranked;
}

bool Collider2DOrder::Above(Ranked& a, Ranked& b) {
    // Level by level: the groups, outermost first, then what is drawn.
    const uint32_t levels = std::min(a.groupCount, b.groupCount) + 1;
    for (uint32_t k = 0; k < levels; ++k) {
        if (&EntityAt(a, k) == &EntityAt(b, k)) continue;  // the same sorting group: look inside
        const Key x = KeyAt(a, k), y = KeyAt(b, k);
        if (x.layerId != y.layerId) {
            const int xLayer = SortingLayer::GetLayerValueFromID(x.layerId);
            const int yLayer = SortingLayer::GetLayerValueFromID(y.layerId);
            if (xLayer != yLayer) return xLayer > yLayer;
        }
        if (x.order != y.order) return x.order > y.order;
        const float xDepth = Depth(a, k), yDepth = Depth(b, k);
        if (xDepth != yDepth) return xDepth < yDepth;
        return x.creation > y.creation;
    }
    if (a.groupCount != b.groupCount) return a.groupCount > b.groupCount;
    // One renderer stands for both colliders.
    const float aDepth = Depth(a, kSelf), bDepth = Depth(b, kSelf);
    if (aDepth != bDepth) return aDepth < bDepth;
    return a.creation > b.creation;
}

Collider2DOrder::Pick Collider2DOrder::Topmost(std::span<Collider2D* const> colliders,
                                               const Camera& camera) {
    if (colliders.empty()) return {};
    MakeRoom(colliders.size());
    camera_ = &camera;
    // Ranked as they come against the topmost so far, which keeps its groups out of found_.
    Ranked ranked[2];
    Ranked* best = &ranked[0];
    Ranked* next = &ranked[1];
    const auto keep = [this](Ranked& top) {
        if (top.groups != found_.data()) return;
        found_.swap(bestFound_);
        top.groups = bestFound_.data();
    };
    *best = RankOf(*colliders.front());
    keep(*best);
    for (Collider2D* collider : colliders.subspan(1)) {
        if (collider == best->collider) continue;
        *next = RankOf(*collider);
        if (!Above(*next, *best)) continue;
        std::swap(best, next);
        keep(*best);
    }
    return {best->collider, best->renderer};
}

void Collider2DOrder::Sort(std::vector<Collider2D*>& colliders, const Camera& camera) {
    if (colliders.size() < 2) return;
    MakeRoom(colliders.size());
    camera_ = &camera;
    ranked_.clear();
    spilled_.clear();
    for (Collider2D* collider : colliders) {
        ranked_.push_back(RankOf(*collider));
        Ranked& ranked = ranked_.back();
        if (ranked.groups != found_.data()) continue;
        spilled_.insert(spilled_.end(), found_.begin(), found_.end());
        ranked.groups = nullptr;  // placed below, once spilled_ has stopped growing
    }
    const SortingGroup* const* spilled = spilled_.data();
    for (Ranked& ranked : ranked_)
        if (!ranked.groups) {
            ranked.groups = spilled;
            spilled += ranked.groupCount;
        }
    std::sort(ranked_.begin(), ranked_.end(), [this](Ranked& a, Ranked& b) { return Above(a, b); });
    for (size_t i = 0; i < ranked_.size(); ++i) colliders[i] = ranked_[i].collider;
}

}  // namespace engine
