// The pick's order keeps what each collider sorts by from one query to the next; whatever changes
// in between, it must rank the colliders as an order that kept nothing does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/events/Collider2DOrder.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Shelf (a sorting group of order 1) holding A1 (order 5) and A2 (order 0); B1 (order 3) under a
// plain parent; Bare, a collider without a renderer under Holder (a sprite of order 2).
struct Room {
    World world;
    Camera* camera = MainCamera2D();
    GameObject* shelf = GameObject::Create("Shelf");
    GameObject* plain = GameObject::Create("Plain");
    GameObject* holder =
        AddSpriteObject("Holder", SolidSprite({0, 0, 255, 255}), {0, 0, 0}, 2)->gameObject();
    GameObject* bare = GameObject::Create("Bare", holder->transform());
    GameObject* b1 = nullptr;
    Room() {
        SortingLayer::SetLayers({"Default", "Front"});
        shelf->AddComponent<SortingGroup>()->sortingOrder = 1;
        AddSpriteWithCollider("A1", {0, 0, 0}, 5, shelf->transform());
        AddSpriteWithCollider("A2", {0, 0, 0}, 0, shelf->transform());
        b1 = AddSpriteWithCollider("B1", {0, 0, 0}, 3, plain->transform())->gameObject();
        bare->AddComponent<BoxCollider2D>();
    }
    static std::vector<Collider2D*> Colliders() {
        return GameObject::FindObjectsOfType<Collider2D>(true);
    }
};

std::vector<std::string> Ranked(Collider2DOrder& order, const Camera& camera) {
    std::vector<Collider2D*> colliders = Room::Colliders();
    order.Sort(colliders, camera);
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->gameObject()->name());
    return names;
}

TEST(Collider2DOrder, KeptChainsRankAsFreshOnesAfterEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Room&)> change;
        const char* top;
    };
    const Case cases[] = {
        {"nothing changed", [](Room&) {}, "B1"},
        {"a renderer's order raised",
         [](Room& r) { r.holder->GetComponent<Renderer>()->sortingOrder = 9; }, "Bare"},
        {"a renderer moved to a later layer",
         [](Room& r) { r.holder->GetComponent<Renderer>()->SetSortingLayerName("Front"); }, "Bare"},
        {"a group's order raised",
         [](Room& r) { r.shelf->GetComponent<SortingGroup>()->sortingOrder = 7; }, "A1"},
        {"a group disabled",
         [](Room& r) { r.shelf->GetComponent<SortingGroup>()->SetEnabled(false); }, "A1"},
        {"a group's object deactivated", [](Room& r) { r.shelf->SetActive(false); }, "A1"},
        {"a group added above",
         [](Room& r) { r.plain->AddComponent<SortingGroup>()->sortingOrder = -5; }, "Bare"},
        {"a renderer added to a collider that had none",
         [](Room& r) { r.bare->AddComponent<SpriteRenderer>()->sortingOrder = 10; }, "Bare"},
        {"a renderer destroyed",
         [](Room& r) { Object::DestroyImmediate(r.b1->GetComponent<SpriteRenderer>()); }, "Bare"},
        {"moved into the group",
         [](Room& r) { r.b1->transform()->SetParent(r.shelf->transform()); }, "Bare"},
        {"destroyed and another made",
         [](Room& r) {
             Object::DestroyImmediate(r.b1);
             AddSpriteWithCollider("New", {0, 0, 0}, 4, r.plain->transform());
         },
         "New"},
    };
    for (const Case& c : cases) {
        Room room;
        Collider2DOrder kept;
        (void)Ranked(kept, *room.camera);  // fills what it keeps
        c.change(room);
        const std::vector<Collider2D*> colliders = Room::Colliders();
        const Collider2DOrder::Pick top = kept.Topmost(colliders, *room.camera);
        ASSERT_NE(top.collider, nullptr) << c.name;
        EXPECT_EQ(top.collider->gameObject()->name(), c.top) << c.name;
        EXPECT_EQ(top.renderer, Collider2DOrder::RendererOf(*top.collider)) << c.name;
        Collider2DOrder fresh;
        EXPECT_EQ(Ranked(kept, *room.camera), Ranked(fresh, *room.camera)) << c.name;
    }
}

// Many colliders, more than the first room for kept chains: orders in layer that tie often, some
// in sorting groups, every fifth a bare collider that takes its parent's renderer, so that the
// creation of renderers and colliders decides as often as their orders do.
struct Crowd {
    World world;
    Camera* camera = MainCamera2D();
    std::vector<Collider2D*> colliders;
    std::vector<GameObject*> groups;
    explicit Crowd(int count) {
        for (int g = 0; g < 4; ++g) {
            groups.push_back(GameObject::Create("Group"));
            groups.back()->AddComponent<SortingGroup>()->sortingOrder = g % 2;
        }
        for (int i = 0; i < count; ++i) {
            Transform* parent = i % 3 == 0 ? groups[static_cast<size_t>(i / 3 % 4)]->transform() : nullptr;
            SpriteRenderer* sprite = AddSpriteWithCollider("Item", {0, 0, 0}, i % 3, parent);
            colliders.push_back(sprite->GetComponent<Collider2D>());
            if (i % 5 == 0) {
                GameObject* bare = GameObject::Create("Bare", sprite->transform());
                colliders.push_back(bare->AddComponent<BoxCollider2D>());
            }
        }
    }
};

TEST(Collider2DOrder, KeptChainsOfManyCollidersRankAsFreshOnes) {
    Crowd crowd(150);
    const std::vector<Collider2D*>& all = crowd.colliders;
    Collider2DOrder kept;
    const std::function<void(Crowd&, size_t)> changes[] = {
        [](Crowd&, size_t) {},
        [](Crowd& c, size_t i) {
            if (Renderer* renderer = Collider2DOrder::RendererOf(*c.colliders[i]))
                renderer->sortingOrder = 7;
        },
        [](Crowd& c, size_t) { c.groups[1]->GetComponent<SortingGroup>()->sortingOrder = 3; },
        [](Crowd& c, size_t) { c.groups[2]->AddComponent<SortingGroup>(); },
        [](Crowd& c, size_t i) { c.colliders[i]->transform()->SetParent(c.groups[0]->transform()); },
    };
    // Windows sliding over the crowd, so that the kept chains outgrow their room and are moved
    // while others are still to be made; each round after one of the changes above.
    for (size_t round = 0; round < 3 * std::size(changes); ++round) {
        changes[round % std::size(changes)](crowd, (round * 37) % all.size());
        for (size_t first = 0; first + 6 <= all.size(); first += 5) {
            const std::span<Collider2D* const> window(all.data() + first, 6);
            Collider2DOrder fresh;
            const Collider2DOrder::Pick top = kept.Topmost(window, *crowd.camera);
            ASSERT_EQ(top.collider, fresh.Topmost(window, *crowd.camera).collider)
                << "round " << round << ", window at " << first;
            EXPECT_EQ(top.renderer, Collider2DOrder::RendererOf(*top.collider));
        }
        std::vector<Collider2D*> sortedKept = all, sortedFresh = all;
        kept.Sort(sortedKept, *crowd.camera);
        Collider2DOrder fresh;
        fresh.Sort(sortedFresh, *crowd.camera);
        ASSERT_EQ(sortedKept, sortedFresh) << "round " << round;
    }
}

/// `count` sorting groups, each inside the one before, of the orders given by depth; the
/// innermost's transform.
Transform* NestedGroups(int count, int (*orderAt)(int depth)) {
    Transform* parent = nullptr;
    for (int depth = 0; depth < count; ++depth) {
        GameObject* level = GameObject::Create("Level", parent);
        level->AddComponent<SortingGroup>()->sortingOrder = orderAt(depth);
        parent = level->transform();
    }
    return parent;
}

TEST(Collider2DOrder, GroupsNestedDeeperThanKeptStillRank) {
    World world;
    Camera* camera = MainCamera2D();
    // Six nested groups over one item, beside one item in a single group of a higher order.
    Transform* parent = NestedGroups(6, [](int depth) { return depth == 0 ? 1 : 100; });
    AddSpriteWithCollider("Deep", {0, 0, 0}, 0, parent);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<SortingGroup>()->sortingOrder = 2;
    AddSpriteWithCollider("Shallow", {0, 0, 0}, 0, other->transform());
    Collider2DOrder order;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(order.Topmost(Room::Colliders(), *camera).collider->gameObject()->name(),
                  "Shallow");
        other->GetComponent<SortingGroup>()->sortingOrder = 0;
        EXPECT_EQ(order.Topmost(Room::Colliders(), *camera).collider->gameObject()->name(), "Deep");
        other->GetComponent<SortingGroup>()->sortingOrder = 2;
    }
}

// Chains too deep to keep, met in every order: the topmost so far must keep its own groups while
// the next collider's are looked up, and a sort must keep each collider's.
TEST(Collider2DOrder, ChainsTooDeepToKeepRankInEveryOrder) {
    World world;
    Camera* camera = MainCamera2D();
    // Four groups shared by all, then one of each item's own: A's of a lower order, B's and C's
    // tied but C's nearer the camera. Made topmost last, so that the renderers' creation, which
    // decides only when the groups tie, would rank them the other way.
    Transform* shared = NestedGroups(4, [](int depth) { return depth; });
    struct Item {
        const char* name;
        int groupOrder;
        float groupZ;
    };
    const Item items[] = {{"C", 5, 0}, {"B", 5, 1}, {"A", 2, 0}};
    std::vector<Collider2D*> colliders;
    for (const Item& item : items) {
        GameObject* own = GameObject::Create("Own", shared);
        own->transform()->SetPosition({0, 0, item.groupZ});
        own->AddComponent<SortingGroup>()->sortingOrder = item.groupOrder;
        colliders.push_back(AddSpriteWithCollider(item.name, {0, 0, 0}, 0, own->transform())
                                ->GetComponent<Collider2D>());
    }
    const auto names = [](const std::vector<Collider2D*>& list) {
        std::string joined;
        for (const Collider2D* c : list) joined += c->gameObject()->name();
        return joined;
    };
    std::sort(colliders.begin(), colliders.end());
    Collider2DOrder order;
    do {
        const std::string given = names(colliders);
        EXPECT_EQ(order.Topmost(colliders, *camera).collider->gameObject()->name(), "C") << given;
        std::vector<Collider2D*> sorted = colliders;
        order.Sort(sorted, *camera);
        EXPECT_EQ(names(sorted), "CBA") << given;
    } while (std::next_permutation(colliders.begin(), colliders.end()));
}

}  // namespace
}  // namespace engine::test
