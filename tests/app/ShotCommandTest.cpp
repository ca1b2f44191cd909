/*
 * Runs the shot command inside the test process and judges it by its exit code, its error text and
 * the PNG it leaves in a temporary folder. The successful runs read the picture back and compare
 * single pixels with colors worked out by hand, once for a built-in scene and once for a scene
 * registered by the test. The failing runs check the message and exit code 2.
 */
#include "app/ShotCommand.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/TempDir.h"

namespace game {
namespace {

// ShotTest's camera: size 5 on 1920 pixels, so 192 pixels per world unit around (540, 960).
engine::Color32 At(const engine::RgbaImage& image, float worldX, float worldY) {
    // World y grows with the row number, so (-1.5, 2) reads column 540 - 288 = 252, row 960 + 384
    // = 1344.
    return image.Get(static_cast<int>(540 + 192 * worldX), static_cast<int>(960 + 192 * worldY));
}

TEST(ShotCommand, WritesTheSceneAtTheScreenSizeWithSpritesWhereTheCameraPutsThem) {
    engine::testing::TempDir dir;
    const auto out = dir.Path() / "shot.png";
    ASSERT_EQ(RunShot("ShotTest", out.string()), 0);
    const std::optional<engine::RgbaImage> image = engine::ReadPng(out);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1080);
    EXPECT_EQ(image->height(), 1920);
    EXPECT_EQ(At(*image, -1.5f, 2), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(*image, 1.5f, 2), (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(*image, 0.9f, -2), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(*image, 0, 0), (engine::Color32{255, 255, 255, 255}));
    // The white square is turned 45 degrees: its corner reaches past 0.5 units on the axis...
    EXPECT_EQ(At(*image, 0.6f, 0), (engine::Color32{255, 255, 255, 255}));
    // ...and the half-transparent yellow shows where the turned square leaves a corner free.
    EXPECT_EQ(At(*image, 0.9f, 0.9f), (engine::Color32{153, 153, 25, 255}));
    // This grey also lies under the half-transparent yellow above: (255 + 51) / 2 = 153 for red
    // and green, and (0 + 51) / 2 = 25.5, stored as 25, for blue.
    EXPECT_EQ(At(*image, 2.5f, -4.5f), (engine::Color32{51, 51, 51, 255}));
}

TEST(ShotCommand, ScenesFromTheCallerCanBeShot) {
    engine::testing::TempDir dir;
    const auto out = dir.Path() / "custom.png";
    auto registerScenes = [](engine::App& app) {
        app.scenes().Register("Custom", 0, [] {
            engine::GameObject* go = engine::GameObject::Create("cam");
            go->tag = "MainCamera";
            auto* camera = go->AddComponent<engine::Camera>();
            camera->backgroundColor = engine::Color(0, 0.5f, 1, 1);
        });
    };
    ASSERT_EQ(RunShot("Custom", out.string(), registerScenes), 0);
    const std::optional<engine::RgbaImage> image = engine::ReadPng(out);
    ASSERT_TRUE(image.has_value());
    // The scene holds nothing but a camera, so any pixel shows its background; the green of 0.5 is
    // 127.5, expected as 128.
    EXPECT_EQ(image->Get(10, 10), (engine::Color32{0, 128, 255, 255}));
}

TEST(ShotCommand, UnknownSceneOrUnwritableFileIsExitCodeTwo) {
    engine::testing::TempDir dir;
    // RunShot reports on the process's own stderr. GoogleTest allows one stderr capture at a time,
    // so each is fetched before the next begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunShot("NoSuchScene", (dir.Path() / "x.png").string()), 2);
    const std::string unknown = testing::internal::GetCapturedStderr();
    EXPECT_NE(unknown.find("unknown scene 'NoSuchScene'"), std::string::npos) << unknown;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.png"));

    testing::internal::CaptureStderr();
    // The folders no/such do not exist, and the expected failure means RunShot does not create
    // them.
    EXPECT_EQ(RunShot("ShotTest", (dir.Path() / "no" / "such" / "x.png").string()), 2);
    const std::string unwritable = testing::internal::GetCapturedStderr();
    EXPECT_NE(unwritable.find("cannot write"), std::string::npos) << unwritable;
}

}  // namespace
}  // namespace game
