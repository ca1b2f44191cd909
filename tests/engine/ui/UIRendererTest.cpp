/*
 * Checks the pixels the UI renderer produces. Tests lay out images of plain colours, capture the
 * frame in memory and compare single pixels at points chosen just inside or outside an expected
 * edge. The default canvas maps one unit to one pixel of a 1080 by 1920 frame, so a centred
 * rectangle lies round (540, 960) and its edges can be worked out from its size. Changes made
 * between two captures show up in the next one without stepping the world.
 */
#include "engine/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIRaycast.h"

namespace engine::test {
namespace {

using testing::World;

RectSpec Centred(Vector2 size, Vector2 at = {0, 0}) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size};
}

// Opaque colours for exact comparison. Black is what a pixel shows where nothing was drawn.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};

// Captures a whole new frame for a single pixel, so the result reflects the scene at the moment of
// the call. The casts drop any fraction of the point.
Color32 PixelAt(Vector2 p) {
    return RenderSystem::Current().Capture().Get(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Builds a sprite of one colour whose rectangle is the full texture and whose pivot is the centre.
// RuntimeAssets takes ownership; the returned pointer is for use only and must not be deleted.
Sprite* MakeSprite(int width, int height, Color fill) {
    auto texture = std::make_unique<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, fill);
    return RuntimeAssets::Current().Adopt(std::make_unique<Sprite>(
        std::move(texture), Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
        Vector2{0.5f, 0.5f}));
}

TEST(UIRenderer, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* parent = MakeImage("Parent", canvas->transform(), Centred({400, 400}), Color::red());
    MakeImage("Child", parent->transform(), Centred({200, 200}), Color::green());
    Image* sibling = MakeImage("Sibling", canvas->transform(), Centred({100, 100}), Color::blue());
    EXPECT_EQ(PixelAt({540, 960}), kBlue);
    // x 620 is inside the child, which spans 440 to 640, but past the sibling's edge at 590. x 690
    // is then inside the parent alone, and x 790 is past its edge at 740.
    EXPECT_EQ(PixelAt({540 + 80, 960}), kGreen);
    EXPECT_EQ(PixelAt({540 + 150, 960}), kRed);
    EXPECT_EQ(PixelAt({540 + 250, 960}), kBlack);
    sibling->transform()->SetAsFirstSibling();
    EXPECT_EQ(PixelAt({540, 960}), kGreen);
}

TEST(UIRenderer, AFrameOfAnotherSizeShowsTheCanvasScaledToIt) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Square", canvas->transform(), Centred({400, 400}, {200, 0}), Color::red());
    // Screen pixels 540..940 across become 270..470 in a half-size frame.
    RgbaImage half(540, 960);
    RenderSystem::Current().Capture(half);
    // The square's y range of 760 to 1160 halves to 380 to 580, so y 575 is still red and y 585 is
    // black.
    EXPECT_EQ(half.Get(370, 480), kRed);
    EXPECT_EQ(half.Get(275, 480), kRed);
    EXPECT_EQ(half.Get(465, 575), kRed);
    EXPECT_EQ(half.Get(265, 480), kBlack);
    EXPECT_EQ(half.Get(475, 480), kBlack);
    EXPECT_EQ(half.Get(370, 585), kBlack);
}

TEST(UIRenderer, OverlayCanvasesDrawBySortingOrder) {
    World world;
    Canvas* top = MakeCanvas("Top", 10);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    MakeImage("OnTop", top->transform(), Centred({100, 100}), Color::green());
    MakeImage("Below", bottom->transform(), Centred({200, 200}), Color::red());
    EXPECT_EQ(PixelAt({540, 960}), kGreen);
    // Lowering Top to 0 puts it under Bottom's 1, and the larger red square now covers the green
    // one.
    top->sortingOrder = 0;
    EXPECT_EQ(PixelAt({540, 960}), kRed);
}

TEST(UIRenderer, CanvasGroupAlphaAndTheRendererTintMultiplyIn) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Centred({400, 400}));
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* image = MakeImage("Image", panel, Centred({200, 200}), Color::white());
    // White at half alpha over black gives 0.5 * 255 = 127.5, which is rounded up to 128.
    EXPECT_EQ(PixelAt({540, 960}), (Color32{128, 128, 128, 255}));

    // Back to full alpha, so that the next grey can come from the button's tint alone.
    group->alpha = 1;
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    PointerEventData press;
    // The pressed colour of 0.5 must be in full effect at once: no frame is stepped between the
    // press and the capture.
    button->OnPointerDown(press);
    EXPECT_EQ(PixelAt({540, 960}), (Color32{128, 128, 128, 255}));
    group->alpha = 0;
    EXPECT_EQ(PixelAt({540, 960}), kBlack);
}

TEST(UIRenderer, RectMask2DClipsItsSubtree) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", canvas->transform(), Centred({200, 200}));
    viewport->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Content", viewport, Centred({200, 1000}), Color::red());
    // The viewport covers y 860 to 1060, while the content reaches 500 pixels either way. Samples
    // at 1059, 1061 and 859 lie within two pixels of the clip edges.
    EXPECT_EQ(PixelAt({540, 960 + 99}), kRed);
    EXPECT_EQ(PixelAt({540, 960 + 101}), kBlack);
    EXPECT_EQ(PixelAt({540, 960 - 101}), kBlack);
}

TEST(UIRenderer, MaskShowsItsSubtreeOnlyWhereItsSpriteIsOpaque) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    PlaceholderStyle style;
    style.fill = Color::blue();
    Sprite* disc = RuntimeAssets::Current().Adopt(PlaceholderSprites::Circle("Disc", style));
    Image* maskImage = MakeImage("Mask", canvas->transform(), Centred({400, 400}));
    maskImage->sprite = disc;
    auto* mask = maskImage->gameObject()->AddComponent<Mask>();
    // Hides the blue disc while it still shapes the mask, so the colours sampled below come from
    // the masked content or its siblings.
    mask->showMaskGraphic = false;
    MakeImage("Content", maskImage->transform(), Centred({400, 400}), Color::red());
    // Sits in the corner of the mask's rectangle, about 269 pixels from the centre, where the
    // disc's radius is 200. It can be seen there only if masking ends with the mask's subtree.
    MakeImage("After", canvas->transform(), Centred({20, 20}, {-190, -190}), Color::green());
    EXPECT_EQ(PixelAt({540, 960}), kRed) << "inside the disc";
    EXPECT_EQ(PixelAt({540 - 190, 960 - 190}), kGreen) << "a later sibling is not masked";
    EXPECT_EQ(PixelAt({540 - 170, 960 - 170}), kBlack) << "a corner outside the disc";
    mask->showMaskGraphic = true;
    // Over spans x 640 to 1040. The sample at (735, 1080) is inside both Over and the mask's
    // rectangle, which ends at 740, but about 229 pixels from the centre and so outside the disc.
    MakeImage("Over", maskImage->transform(), Centred({400, 400}, {300, 0}), Color::red());
    EXPECT_EQ(PixelAt({540 + 195, 960 + 120}), kBlack) << "past the mask's edge";
    // x 840 is inside Over but beyond the mask's rectangle, so the cast finds nothing there.
    EXPECT_EQ(UIRaycast({540 + 300, 960}).size(), 0u) << "ray casts stop at the mask's rectangle";
}

/// Draws only where the masks above it are not drawn: the test a material can ask for.
class OutsideMaskImage : public Image {
public:
    // Counts calls of GetModifiedMaterial, which lets the test tell a reused material from one
    // built again.
    int rebuilds = 0;
    // Starts from what the base class returns under a mask and changes just the comparison. The
    // result is a private copy, so the material of other masked graphics is left as it was.
    Material* GetModifiedMaterial(Material* baseMaterial) override {
        ++rebuilds;
        Material* masked = Image::GetModifiedMaterial(baseMaterial);
        if (!own) own = std::make_unique<Material>();
        // Must come before SetInt, since copying the properties afterwards would bring back the
        // comparison of the base class.
        if (masked) own->CopyPropertiesFromMaterial(*masked);
        own->SetInt("_StencilComp", static_cast<int>(StencilCompare::NotEqual));
        return own.get();
    }
    // Owns the material handed out above. It is made once and reused, so the returned pointer
    // stays valid for as long as the component lives.
    std::unique_ptr<Material> own;
};

TEST(UIRenderer, UnderAMaskTheMaterialCarriesTheMaskTestAndAMaterialMayReplaceIt) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* maskImage = MakeImage("Mask", canvas->transform(), Centred({200, 200}));
    maskImage->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* inside = MakeImage("Inside", maskImage->transform(), Centred({100, 100}), Color::red());
    GameObject* go = GameObject::Create<RectTransform>("Outside", maskImage->transform());
    auto* outside = go->AddComponent<OutsideMaskImage>();
    outside->rectTransform()->SetSizeDelta({600, 600});
    outside->color = Color::green();
    // Drawn first, so Inside would cover it at the centre in any case; the sample at x 615 is the
    // one that shows the mask's inside being left alone.
    outside->transform()->SetAsFirstSibling();

    EXPECT_EQ(PixelAt({540, 960}), kRed) << "the plain child draws inside the mask";
    // The mask spans x 440 to 640, Inside 490 to 590 and Outside 240 to 840. x 615 is within the
    // mask but past Inside, and x 690 is within Outside but past the mask.
    EXPECT_EQ(PixelAt({540 + 75, 960}), kBlack) << "the other leaves the mask's inside alone";
    EXPECT_EQ(PixelAt({540 + 150, 960}), kGreen) << "and draws outside it";
    EXPECT_EQ(PixelAt({540 + 250, 960}), kGreen);
    EXPECT_EQ(PixelAt({540 + 350, 960}), kBlack) << "past its own rectangle";

    Material* chain = inside->MaterialForRendering(1);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetInt("_Stencil"), 1);
    EXPECT_EQ(chain->GetInt("_StencilComp"), static_cast<int>(StencilCompare::Equal));
    EXPECT_EQ(inside->MaterialForRendering(0), nullptr) << "outside masks: the plain look";

    // Read after the captures above, by which time the material has been built. One more capture
    // must leave the count unchanged, and after SetMaterialDirty the next capture adds exactly
    // one.
    const int built = outside->rebuilds;
    (void)PixelAt({0, 0});
    EXPECT_EQ(outside->rebuilds, built) << "a settled graphic does not rebuild its material";
    outside->SetMaterialDirty();
    (void)PixelAt({0, 0});
    EXPECT_EQ(outside->rebuilds, built + 1);
}

TEST(UIRenderer, SlicedImagesKeepTheirBordersAndPreserveAspectFits) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    // 30x30 sprite: a 10-pixel red frame round a green centre.
    auto texture = std::make_unique<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            texture->SetPixel(
                x, y, (x >= 10 && x < 20 && y >= 10 && y < 20) ? Color::green() : Color::red());
    // The last argument gives a border of 10 pixels on all four sides, matching the red frame
    // painted above.
    Sprite* framed = RuntimeAssets::Current().Adopt(
        std::make_unique<Sprite>(std::move(texture), Rect{0, 0, 30, 30}, Vector2{0.5f, 0.5f},
                                 100.0f, Vector4{10, 10, 10, 10}));
    Image* sliced = MakeImage("Sliced", canvas->transform(), Centred({300, 100}));
    sliced->sprite = framed;
    sliced->type = Image::Type::Sliced;
    // The image covers x 390 to 690 and y 910 to 1010. Sliced, the frame keeps its 10 pixels, so x
    // 395 is red and x 405 already shows the stretched green centre.
    EXPECT_EQ(PixelAt({390 + 5, 910 + 50}), kRed) << "left border stays 10 wide";
    EXPECT_EQ(PixelAt({390 + 15, 910 + 50}), kGreen);
    EXPECT_EQ(PixelAt({690 - 5, 910 + 50}), kRed);
    EXPECT_EQ(PixelAt({540, 910 + 95}), kRed);

    sliced->type = Image::Type::Simple;
    // Stretched as a whole, 10 of 30 sprite pixels become 100 of 300, so x 405 now falls in the
    // red frame.
    EXPECT_EQ(PixelAt({390 + 15, 910 + 50}), kRed) << "stretched, the frame is 100 wide";

    Sprite* wide = MakeSprite(200, 100, Color::blue());
    Image* fitted = MakeImage("Fitted", canvas->transform(), Centred({400, 400}, {0, 500}));
    fitted->sprite = wide;
    fitted->preserveAspect = true;
    // A 200 by 100 sprite fitted into 400 by 400 becomes 400 by 200, centred on y 1460. It ends at
    // 1560, between the two samples.
    EXPECT_EQ(PixelAt({540, 1460 + 90}), kBlue);
    EXPECT_EQ(PixelAt({540, 1460 + 110}), kBlack);
    fitted->SetNativeSize();
    EXPECT_FLOAT_EQ(fitted->rectTransform()->sizeDelta().x, 200);
    EXPECT_FLOAT_EQ(fitted->rectTransform()->sizeDelta().y, 100);
}

TEST(UIRenderer, CameraCanvasFillsTheCameraViewAndTakesRayCastsThroughIt) {
    World world;
    GameObject* eye = GameObject::Create("Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({3, 1, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of the view in world units. Half the width follows from the aspect: 5 * 1080
    // / 1920 = 2.8125.
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();

    GameObject* go = GameObject::Create<RectTransform>("Menu");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 20;
    // Places the canvas at once, because the corners are read below before any frame has been
    // drawn.
    canvas->UpdatePlacement();
    RectTransform* full =
        MakeRect("Full", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    const auto corners = WorldCorners(full);
    // The view is centred on the camera at (3, 1), so the left edge is at 0.1875 and the bottom
    // and top at -4 and 6. The depth is the camera's -10 plus the plane distance of 20, which
    // gives 10.
    EXPECT_NEAR(corners[0].x, 3 - 5 * 1080.0f / 1920.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 1 - 5, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1 + 5, 1e-3f);
    EXPECT_NEAR(corners[0].z, 10, 1e-3f);

    Image* chest = MakeImage("Chest", canvas->transform(),
                             {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}}, Color::green());
    EXPECT_NEAR(chest->transform()->position().x, 3 + 5 * 1080.0f / 1920.0f, 1e-3f)
        << "its pivot is its top-right corner";
    EXPECT_EQ(PixelAt({1080 - 20, 1920 - 20}), kGreen);
    // The chest covers the last 100 pixels at the top right, from x 980 on, so (1060, 1900) hits
    // it. x 960 below is 20 pixels short of it.
    const std::vector<UIRaycastResult> hits = UIRaycast({1080 - 20, 1920 - 20});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, chest);
    EXPECT_NEAR(hits[0].distance, 20, 1e-3f);
    EXPECT_TRUE(UIRaycast({1080 - 120, 1920 - 20}).empty());
}

}  // namespace
}  // namespace engine::test
