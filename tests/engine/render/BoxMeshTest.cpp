/*
 * Renders boxes through a perspective camera and reads single pixels of the captured frame, then
 * checks the zoom arithmetic of a camera scaler. World points on or beside a box are turned into
 * screen points by the same camera, so the pixel tests need no hand-computed coordinates. The
 * background is black and the colours are pure, which lets a channel of 0 stand for nothing drawn
 * there.
 */
#include "engine/render/BoxMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraScaler.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

Camera* PerspectiveCamera(Vector3 at, Vector3 euler) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    auto* camera = go->AddComponent<Camera>();
    camera->backgroundColor = Color::black();
    return camera;
}

// The casts drop the fraction, so 540.7 reads column 540. The point has to lie inside the image.
Color32 PixelOf(const RgbaImage& image, Vector2 at) {
    return image.Get(static_cast<int>(at.x), static_cast<int>(at.y));
}

TEST(BoxMesh, DrawsTheFacesTurnedToTheCameraShadedApartAndNothingOfThoseTurnedAway) {
    testing::World world;
    // From above and in front: the top and the front face show.
    Camera* camera = PerspectiveCamera({0, 4, -6}, {35, 0, 0});
    GameObject* go = GameObject::Create("Box");
    auto* box = go->AddComponent<BoxMesh>();
    box->size = {2, 2, 2};
    box->color = Color::red();
    // Called after the size is set, so that the renderer's bounds read below reflect the new size.
    box->UpdateBounds();
    ASSERT_NE(box->meshRenderer(), nullptr);
    EXPECT_EQ(box->meshRenderer()->bounds().size(), (Vector3{2, 2, 2}));
    const RgbaImage& frame = RenderSystem::Current().Capture();
    // With a size of 2 each face is 1 away from the centre, so these are the midpoints of the top
    // and front faces.
    const Vector3 top = camera->WorldToScreenPoint({0, 1, 0});
    const Vector3 front = camera->WorldToScreenPoint({0, 0, -1});
    const Color32 topColour = PixelOf(frame, {top.x, top.y});
    const Color32 frontColour = PixelOf(frame, {front.x, front.y});
    EXPECT_GT(topColour.r, 100);
    EXPECT_EQ(topColour.g, 0);
    EXPECT_GT(frontColour.r, 100);
    EXPECT_NE(topColour.r, frontColour.r) << "faces are shaded by their turn to the light";
    // At x = 1.6 the point is past the box's half width of 1, so the background shows.
    const Vector3 beside = camera->WorldToScreenPoint({1.6f, 1, 0});
    EXPECT_EQ(PixelOf(frame, {beside.x, beside.y}).r, 0);
}

TEST(BoxMesh, AnEnabledOutlineRingsTheSilhouette) {
    testing::World world;
    Camera* camera = PerspectiveCamera({0, 0, -10}, {0, 0, 0});
    GameObject* go = GameObject::Create("Box");
    auto* box = go->AddComponent<BoxMesh>();
    box->color = Color::blue();
    auto* outline = go->AddComponent<OutlineEffect>();
    outline->outlineColor = Color::green();
    outline->outlineWidth = 6;
    const Vector3 edge = camera->WorldToScreenPoint({0.5f, 0, -0.5f});
    // Three pixels beyond the edge is off the box but within an outline of width 6.
    const Vector2 justOutside{edge.x + 3, edge.y};
    EXPECT_EQ(PixelOf(RenderSystem::Current().Capture(), justOutside).g, 255);
    outline->SetEnabled(false);
    // Captured anew, since the outline has changed; neither the blue box nor the background has
    // any green.
    EXPECT_EQ(PixelOf(RenderSystem::Current().Capture(), justOutside).g, 0);
    const Vector3 middle = camera->WorldToScreenPoint({0, 0, -0.5f});
    EXPECT_GT(PixelOf(RenderSystem::Current().Capture(), {middle.x, middle.y}).b, 100);
}

TEST(CameraScaler, AZoomNarrowsThePerspectiveViewByTheTangentAndTheOrthographicBySize) {
    testing::World world;
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->orthographicSize = 6;
    auto* scaler = go->AddComponent<CameraScaler>();
    scaler->zoom = 2;
    scaler->Refresh();
    // Halving the tangent is not halving the angle: tan 30 is 0.577, half of it 0.289, and the
    // view becomes about 32.2 degrees, not 30.
    EXPECT_NEAR(std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad), std::tan(30 * Mathf::Deg2Rad) / 2, 1e-5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
    // Going back to 1 must restore 60, so the scaler has to work from the unzoomed value and not
    // from the one it last wrote.
    scaler->zoom = 1;
    scaler->Refresh();
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-4);
    scaler->zoom = 0;
    scaler->Refresh();
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-4) << "a zoom of 0 leaves the camera";
}

}  // namespace
}  // namespace engine
