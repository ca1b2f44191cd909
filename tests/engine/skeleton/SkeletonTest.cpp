/*
 * Checks that a skeleton places bones through their parent chain and finds each slot's attachment
 * by the slot's attachment name in the current skin. Edits to a bone or slot stay on the skeleton
 * until a setup pose call restores the data's values, and an edited bone moves its children once
 * UpdateWorldTransform() has run.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BoxSkeleton.h"

namespace engine::test {
namespace {

using skeleton::Bone;
using skeleton::Skeleton;
using skeleton::SkeletonData;
using skeleton::Skin;

TEST(Skeleton, WorldTransformsFollowTheParentChain) {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {{"root", -1, 1, 0, 90, 2, 2}, {"arm", 0, 1, 0, 45, 1, 1}};
    Skeleton skeleton(data);
    // These reads follow construction directly, so the constructor itself has to work out the
    // world transforms.
    const Bone& arm = *skeleton.FindBone("arm");
    // The root turns the arm's offset (1, 0) to (0, 1) and doubles it.
    EXPECT_NEAR(arm.worldX(), 1, 1e-5);
    EXPECT_NEAR(arm.worldY(), 2, 1e-5);
    EXPECT_NEAR(arm.worldRotation(), 135, 1e-4);
    EXPECT_NEAR(arm.worldScaleX(), 2, 1e-5);

    const Vector2 local{0.5f, -0.25f};
    const Vector2 world = arm.LocalToWorld(local);
    const Vector2 back = arm.WorldToLocal(world);
    EXPECT_NEAR(back.x, local.x, 1e-5);
    EXPECT_NEAR(back.y, local.y, 1e-5);

    // With the root unturned the arm's offset (1, 0) is only doubled, so the arm lands at x = 1 +
    // 2 * 1 = 3 and y = 0.
    skeleton.FindBone("root")->rotation = 0;
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(arm.worldX(), 3, 1e-5);
    EXPECT_NEAR(arm.worldY(), 0, 1e-5);
    skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->rotation, 90);
    EXPECT_EQ(skeleton.FindBone("leg"), nullptr);
}

TEST(Skeleton, BonesMustFollowTheirParents) {
    auto data = std::make_shared<SkeletonData>();
    // The arm at index 0 names index 1 as its parent, so a pass in list order would reach it
    // before its parent.
    data->bones = {{"arm", 1}, {"root"}};
    EXPECT_THROW(Skeleton{data}, std::invalid_argument);
}

std::vector<std::string> Names(const Skin& skin) {
    std::vector<std::string> names;
    for (const auto& attachment : skin.attachments()) names.push_back(attachment.name);
    return names;
}

TEST(Skeleton, MergedSkinHoldsTheNamedSkinsAttachmentsInOrder) {
    auto data = BoxData();
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.FindSlot("cake")->attachment(), nullptr) << "no skin holds the cake yet";
    EXPECT_NE(skeleton.FindSlot("body")->attachment(), nullptr)
        << "the default skin always answers";
    {
        // As the bathtub builds it: a skin named "newSkin" joining two of the data's skins.
        Skin merged("newSkin");
        merged.AddSkin(*data->FindSkin("cake"));
        merged.AddSkin(*data->FindSkin("shelf"));
        // Cake comes in a second time but is listed once, at its first place. The cake-plate entry
        // comes from the shelf skin.
        merged.CopySkin(*data->FindSkin("cake"));
        EXPECT_EQ(Names(merged), (std::vector<std::string>{"cake", "shelf", "cake-plate"}));
        // The merged skin dies with this block, so the skeleton must not rely on that object
        // afterwards.
        skeleton.SetSkin(&merged);
    }
    skeleton.SetSlotsToSetupPose();
    ASSERT_NE(skeleton.skin(), nullptr);
    EXPECT_EQ(skeleton.skin()->name(), "newSkin");
    const skeleton::SkinAttachment* cake = skeleton.FindSlot("cake")->attachment();
    ASSERT_NE(cake, nullptr);
    EXPECT_FLOAT_EQ(cake->width, 0.5f);
    EXPECT_NE(skeleton.FindSlot("shelf")->attachment(), nullptr);
    EXPECT_NE(skeleton.FindSlot("lid")->attachment(), nullptr);

    // The attachment is looked up by this name, so the same name finds a plate in the merged skin
    // and nothing in the cake skin.
    skeleton.FindSlot("cake")->attachmentName = "cake-plate";
    EXPECT_NE(skeleton.FindSlot("cake")->attachment(), nullptr);
    skeleton.SetSkin("cake");
    EXPECT_EQ(skeleton.FindSlot("cake")->attachment(), nullptr) << "the cake skin has no plate";
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("cake")->attachmentName, "cake");
}

TEST(Skeleton, UnknownSkinThrowsNamingIt) {
    Skeleton skeleton(BoxData());
    try {
        skeleton.SetSkin("chair");
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'chair'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine::test
