/*
 * Checks 3D ray queries, collider shapes, contact messages and joints against scenes whose answers
 * can be worked out by hand. Each test opens a World before it creates objects, then either
 * queries straight after an edit, with no step between, or steps the world and reads back poses
 * and messages. Many rays start at the origin and run along +z, so an unscaled unit box centred at
 * z is hit at z - 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/3d/CapsuleCollider.h"
#include "engine/physics/3d/ConfigurableJoint.h"
#include "engine/physics/3d/MeshCollider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/physics/3d/SphereCollider.h"
#include "engine/testing/World.h"
#include "ContactRecorder.h"

namespace engine::test {
namespace {

using testing::World;

// Looked up while the program's globals are initialised, before a test has made its World, so the
// layer names have to resolve without one.
const int kWall = LayerMask::NameToLayer("Wall");
const int kDraggable = LayerMask::NameToLayer("Draggable");
const Ray kForward({0, 0, 0}, {0, 0, 1});

BoxCollider* MakeBox(const char* name, Vector3 position, int layer = 0, Vector3 size = {1, 1, 1}) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

TEST(Physics3D, RayThroughTwoBoxesReportsOnlyTheMaskedOne) {
    World world;
    BoxCollider* wall = MakeBox("wall", {0, 0, 5}, kWall);
    BoxCollider* item = MakeBox("item", {0, 0, 10}, kDraggable);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Physics::kInfinity, LayerMask::GetMask("Draggable")));
    EXPECT_EQ(hit.collider, item);
    EXPECT_EQ(hit.transform, item->transform());
    // No Rigidbody was added to the item, so the hit carries a collider and a transform but no
    // body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, wall) << "both on the mask: the nearer";
    // The wall's near face is at 4.5, so a ray of length 4 ends before it.
    EXPECT_FALSE(Physics::Raycast(kForward, hit, 4));
    EXPECT_FALSE(Physics::Raycast(kForward, hit, Physics::kInfinity, LayerMask::GetMask("UI")));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));

    // The indexed checks below need the hits sorted from near to far.
    const std::vector<RaycastHit> all = Physics::RaycastAll(kForward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, wall);
    EXPECT_EQ(all[1].collider, item);
}

TEST(Physics3D, RaycastNonAllocKeepsTheNearestHitsThatFit) {
    World world;
    // Made in a scrambled order so that Bullet's own order is not the distance order.
    const int order[15] = {7, 14, 2, 11, 0, 9, 4, 13, 1, 6, 12, 3, 10, 5, 8};
    // Box i is centred at 2 + 2i, so its near face is at 1.5 + 2i: box 3 at 8 is hit at 7.5. Hit i
    // must therefore be box i, whatever the order of creation.
    for (int i : order) MakeBox("box", {0, 0, 2.0f + 2.0f * static_cast<float>(i)});
    std::array<RaycastHit, 10> hits{};
    // Fifteen boxes lie on the ray but only ten fit. Keeping the first ten found would not do: the
    // box made first has i = 7 and is hit at 15.5, outside the nearest ten, which end at 19.5 only
    // if none between is missed.
    const int count = Physics::RaycastNonAlloc(kForward, hits);
    ASSERT_EQ(count, 10);
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(hits[static_cast<size_t>(i)].distance, 1.5f + 2.0f * static_cast<float>(i), 1e-3f) << i;
    std::array<RaycastHit, 20> roomy{};
    EXPECT_EQ(Physics::RaycastNonAlloc(kForward, roomy), 15);
    // An empty buffer is a valid argument and gives a count of 0, though the ray still crosses
    // every box.
    EXPECT_EQ(Physics::RaycastNonAlloc(kForward, std::span<RaycastHit>{}), 0);
}

TEST(Physics3D, TriggersDisabledCollidersAndTheRaysOrigin) {
    World world;
    BoxCollider* zone = MakeBox("zone", {0, 0, 3});
    zone->isTrigger = true;
    BoxCollider* solid = MakeBox("solid", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, zone);
    // An interaction named in the call decides for that call alone; here it skips the trigger
    // while the global flag still lets queries hit it.
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Physics::kInfinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, solid);
    // The flag governs calls that name no interaction. The explicit Collide further down still
    // finds the zone with the flag off.
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, solid);
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Physics::kInfinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, zone);

    // The ray starts at the centre of the solid box and runs back towards the zone, whose far face
    // is at 3.5, so the hit is 2.5 away.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, -1}), hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, zone) << "the solid box holding the origin is not reported";

    // One collider is disabled as a component, the other through its inactive object. The query
    // below admits all layers and triggers, so nothing but these two states can hide them.
    zone->SetEnabled(false);
    solid->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kForward, hit, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Collide));
}

TEST(Physics3D, CollidersFollowTheirTransformsAndShapes) {
    World world;
    BoxCollider* box = MakeBox("box", {0, 0, 5});
    RaycastHit hit;
    // At x = 3 the unit box covers 2.5 to 3.5 and misses the ray at x = 0. Scaled by 8 it covers
    // -1 to 7.
    box->transform()->SetPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    box->transform()->SetLocalScale({8, 1, 1});
    ASSERT_TRUE(Physics::Raycast(kForward, hit)) << "wide enough to reach the ray again";
    box->transform()->SetLocalScale({1, 1, 1});
    box->transform()->SetPosition({0, 0, 5});
    box->transform()->SetEulerAngles({0, 45, 0});
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 5 - 0.7071f, 1e-3f) << "turned, its edge faces the ray";
    // Bounds are aligned to the world axes, so a unit square turned by 45 degrees is as wide as
    // its diagonal.
    EXPECT_NEAR(box->bounds().size().x, 1.4142f, 1e-3f);
    box->transform()->SetEulerAngles({0, 0, 0});
    box->transform()->SetLocalScale({1, 1, 2});
    box->center = {0, 0, -1};
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    // The z scale of 2 moves the centre by -2, from 5 to 3, and makes the box 2 deep, so the near
    // face is at 3 - 1 = 2.
    EXPECT_NEAR(hit.distance, 2, 1e-3f) << "centre and size are local: both scale with the box";

    auto* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 5, 0});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = 1;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 4, 1e-3f);

    auto* pillar = GameObject::Create("pillar");
    pillar->transform()->SetPosition({5, 0, 0});
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x. Its height is left at the default, so the expected
    // distance counts on a total length of 2: the near tip is at 5 - 1.
    capsule->direction = 0;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.distance, 4, 1e-3f) << "two long along x, caps included";
}

TEST(Physics3D, MeshColliderIsHitOnItsFrontFaces) {
    World world;
    auto* go = GameObject::Create("floor");
    go->transform()->SetPosition({0, -2, 0});
    auto* mesh = go->AddComponent<MeshCollider>();
    const std::vector<Vector3> vertices{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    const std::vector<int32_t> up{0, 2, 1, 0, 3, 2};  // counter-clockwise seen from above
    mesh->SetTriangles(vertices, up);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // The ray does reach the quad, 2 above its origin, so it is the winding of the triangles that
    // makes it miss.
    EXPECT_FALSE(Physics::Raycast(Ray({0, -4, 0}, {0, 1, 0}))) << "from below it shows its back";
    // Four vertices allow indices 0 to 3, so 9 must be refused.
    const std::vector<int32_t> bad{0, 1, 9};
    EXPECT_THROW(mesh->SetTriangles(vertices, bad), std::out_of_range);
}

TEST(Physics3D, BodyFallsAndRestsWithContactMessages) {
    // Declared before the world so that it is destroyed after it; the recorder keeps a pointer to
    // it and may still be told of contacts while the world is torn down.
    Journal log;
    World world;
    MakeBox("floor", {0, 0, 0}, 0, {10, 1, 10});
    BoxCollider* crate = MakeBox("crate", {0, 3, 0});
    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    auto* recorder = crate->gameObject()->AddComponent<ContactRecorder>();
    recorder->journal = &log;
    recorder->label = "crate";
    world.StepSeconds(3);
    // The floor's top is at 0.5 and the crate is 1 high, so its centre rests at 1.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(body->velocity().magnitude(), 0, 0.05f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "crate.CollisionEnter(floor)");
    EXPECT_EQ(Runs(log).size(), 2u) << ::testing::PrintToString(Runs(log));
    ASSERT_GE(recorder->lastCollision.contactCount(), 1);
    // The normal points from the floor up to the crate that received the message.
    EXPECT_NEAR(recorder->lastCollision.GetContact(0).normal.y, 1, 1e-3f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, crate);
    EXPECT_EQ(hit.rigidbody, body);

    // Moving the transform lifts the crate clear of the floor at once, but the exit message needs
    // a step to be sent.
    crate->transform()->SetPosition({0, 10, 0});
    world.Step(0.02);
    EXPECT_EQ(log.back(), "crate.CollisionExit(floor)");
}

TEST(Physics3D, KinematicBodyMeetsTriggers) {
    Journal log;
    World world;
    BoxCollider* slot = MakeBox("slot", {0, 0, 3});
    slot->isTrigger = true;
    MakeBox("wall", {0, 0, 6});
    BoxCollider* item = MakeBox("item", {0, 0, 0});
    auto* body = item->gameObject()->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* recorder = item->gameObject()->AddComponent<ContactRecorder>();
    recorder->journal = &log;
    recorder->label = "item";
    // Stay messages are turned off so that the whole log can be compared with one enter and one
    // exit.
    recorder->noteStay = false;
    // Steps of 0.2 carry the item from 0.2 to 8. It overlaps the slot between z = 2 and 4, and the
    // wall between 5 and 7; the wall adds no message, since neither side of that pair is dynamic.
    for (int i = 1; i <= 40; ++i) {
        item->transform()->SetPosition({0, 0, 0.2f * static_cast<float>(i)});
        world.Step(0.02);
    }
    EXPECT_EQ(log, (Journal{"item.TriggerEnter(slot)", "item.TriggerExit(slot)"}));
    EXPECT_NEAR(body->position().z, 8, 1e-4f) << "kinematic: the wall does not stop it";
}

TEST(Physics3D, BodyWithTwoCollidersReportsTheOneHit) {
    World world;
    auto* root = GameObject::Create("chair");
    // The body sits on the root and the colliders on its children, so a hit has to name the
    // child's collider together with the parent's body.
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* seat = GameObject::Create("seat", root->transform());
    seat->transform()->SetLocalPosition({0, 0, 5});
    auto* seatBox = seat->AddComponent<BoxCollider>();
    auto* back = GameObject::Create("back", root->transform());
    back->transform()->SetLocalPosition({3, 0, 5});
    auto* backBox = back->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, seatBox);
    EXPECT_EQ(hit.rigidbody, root->GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, backBox);
    // The shift by -3 takes the seat to x = -3 and the back from x = 3 to 0, onto the ray.
    root->transform()->SetPosition({-3, 0, 0});
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, backBox) << "the body moved both";
}

TEST(Physics3D, ConfigurableJointDrivesPullABodyAfterItsAttachmentPoint) {
    World world;
    // Without gravity the joint is the only thing that moves the item, so its resting place
    // follows from the anchor alone.
    Physics::gravity = {0, 0, 0};
    BoxCollider* item = MakeBox("item", {0, 0, 0});
    auto* body = item->gameObject()->AddComponent<Rigidbody>();

    auto* point = GameObject::Create("Attachment Point");
    point->transform()->SetPosition({0.5f, 0, 0});
    point->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* joint = point->AddComponent<ConfigurableJoint>();
    joint->configuredInWorldSpace = true;
    // The point has to be in place before this call, because the connected anchor is worked out
    // from where both objects are: 0.5 - 0 on x.
    joint->SetConnectedBody(body);
    EXPECT_NEAR(joint->connectedAnchor.x, 0.5f, 1e-5f) << "the hit point in the item's space";
    const JointDrive drive{600, 6};
    joint->xDrive = joint->yDrive = joint->zDrive = joint->slerpDrive = drive;
    joint->rotationDriveMode = RotationDriveMode::Slerp;
    world.StepSeconds(0.2);
    EXPECT_NEAR(body->position().magnitude(), 0, 0.01f) << "at rest where it was taken";

    point->transform()->SetPosition({2.5f, 1, 0});
    world.StepSeconds(3);
    // The item's anchor, not its centre, is drawn to the point, so the centre settles at 2.5 - 0.5
    // = 2.
    EXPECT_NEAR(body->position().x, 2, 0.05f);
    EXPECT_NEAR(body->position().y, 1, 0.05f);
    EXPECT_NEAR(item->transform()->position().x, 2, 0.05f);

    // Destroying the point takes its joint along. At speed 1 the item then gets from 2 to about 3
    // in a second; a joint still in force would pull it back to 2.
    Object::Destroy(point);
    body->SetVelocity({1, 0, 0});
    world.StepSeconds(1);
    EXPECT_GT(body->position().x, 2.5f) << "released, it drifts freely";
}

TEST(Physics3D, LayerMatrixStopsBodiesMeeting) {
    World world;
    MakeBox("floor", {0, 0, 0}, kWall, {10, 1, 10});
    BoxCollider* crate = MakeBox("crate", {0, 3, 0}, kDraggable);
    crate->gameObject()->AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(kWall, kDraggable);
    world.StepSeconds(1.5);
    // Resting on the floor would leave the crate at 1. Below -1 its top is under -0.5, the floor's
    // underside, so it has passed right through.
    EXPECT_LT(crate->transform()->position().y, -1);
}

}  // namespace
}  // namespace engine::test
