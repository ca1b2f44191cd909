#include "engine/events/Collider2DOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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

constexpr float kUnmeasured = std::numeric_limits<float>::quiet_NaN();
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

float Collider2DOrder::Depth(Level& level) {
    if (!std::isnan(level.depth)) return level.depth;
    if (camera_) {  // the view is taken at the first tie of a query
        eye_ = camera_->viewPosition();
        forward_ = camera_->viewForward();
        camera_ = nullptr;
    }
    level.depth = Vector3::Dot(level.entity->transform()->position() - eye_, forward_);
    return level.depth;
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

void Collider2DOrder::Build(std::span<Collider2D* const> colliders, const Camera& camera) {
    items_.clear();
    levels_.clear();
    MakeRoom(colliders.size());
    camera_ = &camera;
    const int defaultLayer = SortingLayer::GetLayerValueFromID(0);
    for (Collider2D* collider : colliders) {
        const ChainView chain = ChainOf(*collider);
        const auto first = static_cast<uint32_t>(levels_.size());
        for (const SortingGroup* g : chain.groups)
            levels_.push_back({SortingLayer::GetLayerValueFromID(g->sortingLayerID()),
                               g->sortingOrder, kUnmeasured, g->creationIndex(), g});
        const Level self{defaultLayer, 0, kUnmeasured, chain.colliderCreation, collider};
        if (const Renderer* renderer = chain.renderer)
            levels_.push_back({SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()),
                               renderer->sortingOrder, kUnmeasured, renderer->creationIndex(),
                               renderer});
        else
            levels_.push_back(self);
        items_.push_back(
            {collider, chain.renderer, first, static_cast<uint32_t>(levels_.size()) - first, self});
    }
}

bool Collider2DOrder::Above(Item& a, Item& b) {
    const uint32_t n = std::min(a.count, b.count);
    for (uint32_t k = 0; k < n; ++k) {
        Level& x = levels_[a.first + k];
        Level& y = levels_[b.first + k];
        if (x.entity == y.entity) continue;  // the same sorting group: look inside it
        if (x.layer != y.layer) return x.layer > y.layer;
        if (x.order != y.order) return x.order > y.order;
        if (Depth(x) != Depth(y)) return x.depth < y.depth;
        return x.creation > y.creation;
    }
    if (a.count != b.count) return a.count > b.count;
    // One renderer stands for both colliders.
    if (Depth(a.self) != Depth(b.self)) return a.self.depth < b.self.depth;
    return a.self.creation > b.self.creation;
}

Collider2DOrder::Pick Collider2DOrder::Topmost(std::span<Collider2D* const> colliders,
                                               const Camera& camera) {
    if (colliders.empty()) return {};
    // One collider (perhaps of several pieces) needs no ranking.
    const auto same = [&](const Collider2D* c) { return c == colliders.front(); };
    if (std::all_of(colliders.begin() + 1, colliders.end(), same)) {
        MakeRoom(1);
        return {colliders.front(), ChainOf(*colliders.front()).renderer};
    }
    Build(colliders, camera);
    Item* best = &items_.front();
    for (Item& item : items_)
        if (item.collider != best->collider && Above(item, *best)) best = &item;
    return {best->collider, best->renderer};
}

void Collider2DOrder::Sort(std::vector<Collider2D*>& colliders, const Camera& camera) {
    if (colliders.size() < 2) return;
    Build(colliders, camera);
    std::sort(items_.begin(), items_.end(), [this](Item& a, Item& b) { return Above(a, b); });
    for (size_t i = 0; i < items_.size(); ++i) colliders[i] = items_[i].collider;
}

}  // namespace engine
