/*
 * Checks 2D geometry helpers on real scene objects: angles and ordering around a point, a search
 * for colliders in a cone, the visual centre of an object and the placing of a UI line. Each test
 * creates its own world before the small builders place objects in it. Angles are compared with a
 * tolerance, while the ordering helpers must return exactly -1, 0 or 1.
 */
#include "foundation/util/OrvGeometryUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::World;

engine::Transform* At(Vector3 p, const char* name = "point") {
    auto* t = GameObject::Create(name)->transform();
    t->SetPosition(p);
    return t;
}

engine::Collider2D* ColliderAt(Vector3 p) {
    auto* go = GameObject::Create("collider");
    go->transform()->SetPosition(p);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    return c;
}

TEST(OrvGeometry, FrontAnglesAndOrdering) {
    World world;
    auto* origin = At({0, 0, 0});
    EXPECT_NEAR(OrvGeometryUtils::GetFrontAngle2D(origin, At({0, -2, 0})), 0, 1e-4f) << "front defaults to down";
    EXPECT_NEAR(OrvGeometryUtils::GetFrontAngle2D(origin, At({1, 0, 0})), 90, 1e-4f);
    // The optional last argument replaces the default front, so a point straight up is now at 0
    // degrees.
    EXPECT_NEAR(OrvGeometryUtils::GetFrontAngle2D(origin, At({0, 3, 0}), {0, 1}), 0, 1e-4f);
    EXPECT_EQ(OrvGeometryUtils::GetFrontAngle2D(origin, At({0, 0, 0})), 0) << "coinciding points";

    // These lie 45 degrees to either side of straight up as seen from the origin, so swapping them
    // must flip the sign.
    auto* left = ColliderAt({-1, 1, 0});
    auto* right = ColliderAt({1, 1, 0});
    EXPECT_EQ(OrvGeometryUtils::CompareByAngle(left, right, origin), 1) << "counter-clockwise is positive";
    EXPECT_EQ(OrvGeometryUtils::CompareByAngle(right, left, origin), -1);
    EXPECT_EQ(OrvGeometryUtils::CompareByAngle(left, left, origin), 0);
    EXPECT_EQ(OrvGeometryUtils::CompareByDistance(At({1, 0, 0}), At({0, 2, 0}), origin), -1);
}

TEST(OrvGeometry, CollidersInAConeAheadOfTheReference) {
    World world;
    auto* reference = At({0, 0, 0});
    auto* ahead = ColliderAt({0, 2, 0});
    auto* level = ColliderAt({2, 0, 0});
    auto* behind = ColliderAt({0, -2, 0});
    auto* far = ColliderAt({0, 9, 0});
    // One step comes between creating the colliders and searching, which gives physics a turn
    // before it is queried.
    world.Step(0.02);
    // The front here is up and 90 is the limit to each side, so the collider level with the
    // reference still counts. The one below is at 180 degrees, and the far one lies 9 away against
    // a radius of 3. The mask ~0 has each layer bit set.
    auto found = OrvGeometryUtils::GetCollidersInAngle(reference, 3, 90, ~0);
    EXPECT_NE(std::find(found.begin(), found.end(), ahead), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), level), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), behind), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), far), found.end());
    const std::vector<engine::Collider2D*> ignored{ahead};
    // A limit of 0 leaves only the collider straight ahead, and that one is on the ignore list.
    found = OrvGeometryUtils::GetCollidersInAngle(reference, 3, 0, ~0, &ignored);
    EXPECT_TRUE(found.empty());
}

TEST(OrvGeometry, CentreOfWhatAnObjectShows) {
    World world;
    engine::Texture2D texture(100, 100);
    // The pivot in the middle puts the centre of the drawn sprite on its object's position, so the
    // expected values can be read off the positions.
    auto* sprite = engine::Sprite::Create(&texture, {0, 0, 100, 100}, {0.5f, 0.5f});
    auto* plain = GameObject::Create("plain");
    // With nothing drawn, the centre falls back to the object's own position.
    plain->transform()->SetPosition({4, 5, 0});
    EXPECT_EQ(OrvGeometryUtils::GetCenterOfObject(plain), (Vector3{4, 5, 0}));

    auto* group = GameObject::Create("group");
    // The order of the children matters: the midpoints give 5.5, whereas a plain average of 2, 4
    // and 8 would be about 4.67.
    for (float x : {2.f, 4.f, 8.f}) {
        auto* part = GameObject::Create("part", group->transform());
        part->transform()->SetPosition({x, 0, 0});
        part->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    }
    EXPECT_NEAR(OrvGeometryUtils::GetCenterOfObject(group).x, 5.5f, 1e-4f) << "running midpoint: (2+4)/2 then (3+8)/2";

    auto* holder = GameObject::Create("holder");
    auto* child = GameObject::Create("Sprite", holder->transform());
    child->transform()->SetPosition({1, 1, 0});
    child->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    EXPECT_NEAR(OrvGeometryUtils::GetCenterOfObject(holder).x, 1.f, 1e-4f);
}

TEST(OrvGeometry, UiLineRunsFromAToB) {
    World world;
    auto* go = GameObject::Create<engine::RectTransform>("line");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // The line is a flat rectangle, 3 long and 0.2 thick. Its pivot in the middle of the left edge
    // sits on the start point, so turning it by 90 degrees swings the other end up to the target.
    OrvGeometryUtils::UIDrawLine({1, 1, 0}, {1, 4, 0}, rt, 0.2f);
    EXPECT_NEAR(rt->sizeDelta().x, 3, 1e-5f);
    EXPECT_NEAR(rt->sizeDelta().y, 0.2f, 1e-6f);
    EXPECT_EQ(rt->pivot(), (engine::Vector2{0, 0.5f}));
    EXPECT_NEAR((rt->position() - Vector3{1, 1, 0}).magnitude(), 0, 1e-5f);
    EXPECT_NEAR(rt->eulerAngles().z, 90, 1e-3f);
}

}  // namespace
}  // namespace game
