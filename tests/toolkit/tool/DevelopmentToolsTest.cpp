/*
 * Drives two developer tools through simulated key and mouse input: one saves a camera's picture
 * as numbered PNG files, the other flies a free camera and manages the cursor. Input is queued
 * first and then a world step lets the component react, so the checks come after the step, except
 * where Capture is called directly. The screenshot tests share a fixture and work on real files in
 * a folder under the persistent data path, while the camera tests each build their own world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../ToolkitTestSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/World.h"
#include "toolkit/tool/ExportPlayCameraToImage.h"
#include "toolkit/tool/SceneViewCamera3D.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::KeyCode;
using engine::Vector3;
namespace fs = std::filesystem;

struct ScreenshotFixture : ::testing::Test {
    engine::testing::World world;
    engine::Camera* camera = [] {
        engine::Camera* c = game::testing::MakeMainCamera2D();
        c->targetTexture = engine::RenderTexture::Create(64, 32);
        // Opaque green gives the render texture a known colour, which must come back from the PNG
        // as 0, 255, 0, 255.
        c->backgroundColor = {0, 1, 0, 1};
        return c;
    }();
    // Fields initialise from top to bottom, and this lambda reads camera, so the exporter has to
    // stay below it.
    ExportPlayCameraToImage* exporter = game::testing::AddConfigured<ExportPlayCameraToImage>(
        GameObject::Create("shots"), [this](ExportPlayCameraToImage& e) {
            e.usedCamera = camera;
            e.screenshotKey = KeyCode::P;
        });
    fs::path folder = fs::path(engine::Application::persistentDataPath()) / "Screenshots";
};

TEST_F(ScreenshotFixture, AKeyPressSavesTheCamerasPictureAsANumberedPng) {
    engine::LogCapture log;
    InputDriver::Current().KeyDown(KeyCode::P);
    world.Step();
    const fs::path first = folder / "screenshot0.png";
    ASSERT_TRUE(fs::exists(first));
    const auto image = engine::ReadPng(first);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    EXPECT_EQ(image->Get(10, 10), (engine::Color32{0, 255, 0, 255})) << "the camera's own picture";
    EXPECT_TRUE(log.Contains("Saved image to " + first.string()));
    EXPECT_EQ(exporter->fileCounter, 1);
    // The key is still held here, since no KeyUp was sent, so three more frames must not count as
    // new presses.
    world.StepFrames(3);
    EXPECT_FALSE(fs::exists(folder / "screenshot1.png")) << "one file per press";
    EXPECT_EQ(exporter->Capture(), folder / "screenshot1.png");
}

TEST_F(ScreenshotFixture, FilesAlreadyInTheFolderAreNeverOverwritten) {
    fs::create_directories(folder);
    // Only the first two names fit the numbering. If other7.png counted, the next file would be
    // number 8 instead of 5.
    for (const char* name : {"screenshot0.png", "screenshot4.png", "screenshotX.png", "other7.png"})
        std::ofstream(folder / name) << "kept";
    // The exporter was created before these files were written, so it has to look at the folder
    // when it captures, not when it is created.
    const fs::path saved = exporter->Capture();
    EXPECT_EQ(saved, folder / "screenshot5.png") << "after the highest number already there";
    std::ifstream kept(folder / "screenshot4.png");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(exporter->fileCounter, 6);
}

TEST(SceneViewCamera3D, KeysMoveItFasterTheLongerTheyAreHeldAndItNeverTurnsPastUpright) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("free camera");
    auto* fly = go->AddComponent<SceneViewCamera3D>();
    InputDriver::Current().KeyDown(KeyCode::W);
    // Frames under the capped frame time, so each moves by the whole step.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(fly->currentSpeed, 10);
    EXPECT_NEAR(go->transform()->position().z, 2.5f, 1e-4f) << "forward at the initial speed";
    world.Step(0.25);
    // The growth is added, not multiplied: 10 + 1.25 × 0.25 = 10.3125.
    EXPECT_FLOAT_EQ(fly->currentSpeed, 10.3125f) << "growing by 1.25 per second";
    InputDriver::Current().KeyUp(KeyCode::W);
    world.Step(0.25);
    EXPECT_FALSE(fly->moving);
    EXPECT_EQ(fly->currentSpeed, 0);

    // Placing the pointer and running a frame fixes the starting point, so the next move is a
    // delta of exactly 0, -100 pixels.
    InputDriver::Current().MouseMove({500, 500});
    world.Step();
    fly->allowRotation = true;
    go->transform()->SetEulerAngles({80, 0, 0});
    InputDriver::Current().MouseMove({500, 400});  // "Mouse Y" −10: the pitch would pass 89
    world.Step();
    // A turn that would pass the limit is dropped whole; clamping it would have left 89 here, not
    // 80.
    EXPECT_NEAR(go->transform()->eulerAngles().x, 80, 1e-3f);
    InputDriver::Current().MouseMove({600, 450});
    world.Step();
    // Moving up 50 pixels is a "Mouse Y" of 5, so the pitch falls by 5 × 359 × 0.025 = 44.875 to
    // 35.125.
    EXPECT_NEAR(go->transform()->eulerAngles().x, 80 - 5 * 359 * 0.025f, 1e-2f);
}

TEST(SceneViewCamera3D, TheToggleKeyFlipsTheCursorsLockWhenAllowed) {
    engine::testing::World world;
    auto* fly = game::testing::AddConfigured<SceneViewCamera3D>(
        GameObject::Create("free camera"), [](SceneViewCamera3D& s) { s.cursorToggleAllowed = true; });
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Cursor::visible);
    InputDriver::Current().KeyDown(KeyCode::Escape);
    world.StepFrames(3);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None) << "one flip per press";
    EXPECT_TRUE(engine::Cursor::visible);
    // With toggling not allowed, the cursor follows cursorVisibleByDefault from the next frame on.
    fly->cursorToggleAllowed = false;
    fly->cursorVisibleByDefault = false;
    world.Step();
    EXPECT_FALSE(engine::Cursor::visible);
}

}  // namespace
}  // namespace game
