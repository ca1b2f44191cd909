#include "engine/events/Collider2DOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/CachedCast.h"
#include "engine/object/GameObject.h"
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

float Collider2DOrder::Depth(Level& level) const {
    if (std::isnan(level.depth)) level.depth = Vector3::Dot(level.at->position() - eye_, forward_);
    return level.depth;
}

void Collider2DOrder::Build(std::span<Collider2D* const> colliders, const Camera& camera) {
    items_.clear();
    levels_.clear();
    recentGroups_.clear();
    const Transform* view = camera.transform();
    eye_ = view->position();
    forward_ = view->forward();
    for (Collider2D* collider : colliders) {
        const Renderer* renderer = RendererOf(*collider);
        const Transform* drawn = renderer ? renderer->transform() : collider->transform();
        // Groups from the innermost outwards, then reversed so that the outermost decides first.
        chain_.clear();
        for (const Transform* t = drawn; t; t = t->parent()) {
            const SortingGroup* group = t == drawn ? GroupOn(*t->gameObject()) : ActiveGroupOn(*t);
            if (group)
                chain_.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()),
                                  group->sortingOrder, kUnmeasured, t, group->creationIndex(),
                                  group});
        }
        const auto first = static_cast<uint32_t>(levels_.size());
        levels_.insert(levels_.end(), chain_.rbegin(), chain_.rend());
        const Level self{SortingLayer::GetLayerValueFromID(0),
                         0,
                         kUnmeasured,
                         collider->transform(),
                         collider->creationIndex(),
                         collider};
        if (renderer)
            levels_.push_back({SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()),
                               renderer->sortingOrder, kUnmeasured, drawn,
                               renderer->creationIndex(), renderer});
        else
            levels_.push_back(self);
        items_.push_back(
            {collider, renderer, first, static_cast<uint32_t>(levels_.size()) - first, self});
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
    if (colliders.size() == 1) return {colliders.front(), RendererOf(*colliders.front())};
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
