/*
 * Checks the arithmetic and the hierarchy rules of Transform: how poses combine along the parent
 * chain, what SetParent preserves, and how children are ordered, found and deactivated. Each test
 * opens a World, builds a small hierarchy and reads the results back through accessors. The table
 * tests take a new World for each row, and SCOPED_TRACE names the row that fails.
 */
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Transform, WorldPoseFollowsTheParentChain) {
    World world;
    auto* parent = GameObject::Create("p")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("c", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The local offset (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then added to the parent's position (10, 0, 0).
    EXPECT_EQ(child->position(), Vector3(10, 2, 0));
    child->SetPosition({10, 0, 0});
    EXPECT_EQ(child->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 5})), Vector3(3, 4, 5));
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValues) {
    World world;
    auto* parent = GameObject::Create("p")->transform();
    parent->SetPosition({5, 5, 0});
    parent->SetLocalScale({2, 2, 1});
    auto* kept = GameObject::Create("kept")->transform();
    kept->SetPosition({1, 1, 0});
    kept->SetParent(parent, true);
    EXPECT_EQ(kept->position(), Vector3(1, 1, 0));
    // The world scale stays 1 under a parent scaled (2, 2, 1), so the local scale has to become
    // (0.5, 0.5, 1).
    EXPECT_EQ(kept->lossyScale(), Vector3(1, 1, 1));

    auto* local = GameObject::Create("local")->transform();
    local->SetPosition({1, 1, 0});
    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition(), Vector3(1, 1, 0));
    // The local values stay, so the world position becomes (5, 5, 0) + 2 * (1, 1, 0) = (7, 7, 0).
    EXPECT_EQ(local->position(), Vector3(7, 7, 0));
}

// Allows 1e-5 per element, since rotations and inverse scales leave rounding errors.
void ExpectSameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-5f) << "element " << i;
}

TEST(Transform, LossyScaleIsTheScaleAlongTheObjectsOwnAxes) {
    struct Case {
        const char* name;
        Vector3 parentScale;
        Vector3 parentEuler;
        Vector3 childScale;
        Vector3 childEuler;
        Vector3 lossy;
    };
    // The expected scale is measured along the child's own axes. In the first row the child's x
    // axis, turned a quarter, lies along the parent's y (scale 1) and its y axis along the
    // parent's x (scale 2), which gives (1, 2, 1). In the third row the child's own 3 on y meets
    // that 2 and gives 6.
    const Case cases[] = {
        {"a child turned a quarter", {2, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {1, 2, 1}},
        {"a child turned with its parent", {2, 1, 1}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {2, 1, 1}},
        {"scales multiply on the turned axes", {2, 1, 1}, {0, 0, 0}, {1, 3, 1}, {0, 0, 90}, {1, 6, 1}},
        {"a mirrored parent", {-2, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {1, -2, 1}},
        {"about another axis", {1, 1, 4}, {0, 0, 0}, {1, 1, 1}, {0, 90, 0}, {4, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto* parent = GameObject::Create("p")->transform();
        parent->SetLocalScale(c.parentScale);
        parent->SetLocalEulerAngles(c.parentEuler);
        auto* child = GameObject::Create("c", parent)->transform();
        child->SetLocalScale(c.childScale);
        child->SetLocalEulerAngles(c.childEuler);
        EXPECT_EQ(child->lossyScale(), c.lossy);
    }
}

TEST(Transform, SetParentKeepsTheWorldPoseUnderTurnedAndStretchedParents) {
    struct Case {
        const char* name;
        Vector3 parentScale;
        Vector3 parentEuler;
        Vector3 objectEuler;
    };
    // In every row the object is a quarter turn away from its parent, as in the last one with 120
    // - 30 = 90. At an angle between quarters a stretched parent would cause shear, which a
    // position, rotation and scale cannot express, so the matrix could not be kept.
    const Case cases[] = {
        {"a turned object under a stretched parent", {2, 1, 1}, {0, 0, 0}, {0, 0, 90}},
        {"under a turned, stretched parent", {2, 1, 1}, {0, 0, 90}, {0, 0, 0}},
        {"both turned", {1, 3, 1}, {0, 0, 30}, {0, 0, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto* parent = GameObject::Create("p")->transform();
        parent->SetPosition({3, -2, 0});
        parent->SetLocalScale(c.parentScale);
        parent->SetLocalEulerAngles(c.parentEuler);
        auto* object = GameObject::Create("o")->transform();
        object->SetPosition({1, 4, 0});
        object->SetLocalEulerAngles(c.objectEuler);
        const Matrix4x4 before = object->localToWorldMatrix();
        object->SetParent(parent, true);
        ExpectSameMatrix(object->localToWorldMatrix(), before);
        EXPECT_EQ(object->lossyScale(), Vector3::one());
        // Leaving the parent again must undo the local scale that made up for its stretch, back to
        // exactly one.
        object->SetParent(nullptr, true);
        ExpectSameMatrix(object->localToWorldMatrix(), before);
        EXPECT_EQ(object->localScale(), Vector3::one());
    }
}

TEST(Transform, SiblingOrderAndFind) {
    World world;
    auto* root = GameObject::Create("root")->transform();
    auto* a = GameObject::Create("a", root)->transform();
    auto* b = GameObject::Create("b", root)->transform();
    GameObject::Create("leaf", b);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/leaf")->gameObject()->name(), "leaf");
    EXPECT_EQ(root->Find("a/leaf"), nullptr);
    // root has two children, so 2 is the first index out of range.
    EXPECT_THROW((void)root->GetChild(2), std::out_of_range);
}

TEST(Transform, ParentingUnderADescendantIsRefused) {
    World world;
    auto* root = GameObject::Create("root")->transform();
    auto* child = GameObject::Create("child", root)->transform();
    // The capture starts just before the refused call, and the single error it counts belongs to
    // that call. The hierarchy must stay as it was.
    LogCapture log;
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    World world;
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("go");
    go->transform()->SetParent(hidden->transform());
    // go was not switched off itself; the inactive parent alone makes this false.
    EXPECT_FALSE(go->activeInHierarchy());
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
    World world;
    auto* t = GameObject::Create("eye")->transform();
    t->LookAt(Vector3(0, 0, -5));
    EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
}

}  // namespace
}  // namespace engine::test
