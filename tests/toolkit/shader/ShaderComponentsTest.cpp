/*
 * Exercises four components that turn their fields into shader globals, colours or a stencil
 * material. Three push values outward: one when Apply is called, one on creation and as frames
 * run, one when enabled and on SetProgress. The fourth is asked for a material and hands out an
 * altered copy of its base. The tests read the results back from Shader's globals, the coloured
 * targets, captured pixels or material properties, with a new World for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../engine/ui/UITestSupport.h"
#include "../ToolkitTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"
#include "engine/ui/Mask.h"
#include "toolkit/shader/CutoutMaskUI.h"
#include "toolkit/shader/FlashLightShaderControl.h"
#include "toolkit/shader/GlobalShaderControl.h"
#include "toolkit/shader/RenderersColorTransitionControl.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shader;
using engine::Vector4;
using game::testing::AddConfigured;

// Builds one list entry of the property type P. The value is assigned to a default-made entry, so
// T only has to convert to the type of P's value field.
template <typename P, typename T>
P Property(const char* name, T value) {
    P property;
    property.name = name;
    property.value = value;
    return property;
}

TEST(GlobalShaderControl, AppliesEveryListInOrderAndLooksEachIdUpOnce) {
    engine::testing::World world;
    engine::Texture2D noise(4, 4);
    auto* control = GameObject::Create("shaders")->AddComponent<GlobalShaderControl>();
    control->propertyInts = {Property<ShaderPropertyInt>("_Mode", 3)};
    // Two entries for one name make the order visible: the later 0.75 has to overwrite 0.25.
    control->propertyFloats = {Property<ShaderPropertyFloat>("_Strength", 0.25f),
                               Property<ShaderPropertyFloat>("_Strength", 0.75f)};
    control->propertyColors = {Property<ShaderPropertyColor>("_Tint", Color::red())};
    control->propertyVector4s = {Property<ShaderPropertyVector4>("_Wind", Vector4(1, 2, 3, 4))};
    control->propertyTextures = {Property<ShaderPropertyTexture>("_Noise", engine::Ref<engine::Texture>(&noise))};
    EXPECT_EQ(Shader::GetGlobalInt("_Mode"), 0) << "nothing happens before Apply";
    control->Apply();
    EXPECT_EQ(Shader::GetGlobalInt("_Mode"), 3);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Strength"), 0.75f) << "a list in its order";
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::red());
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), &noise);

    // The entry is taken by reference because Apply keeps the id in the entry itself. Renaming it
    // afterwards does not change where it writes: the 2 goes to _Strength, and _Other stays 0.
    ShaderPropertyFloat& strength = control->propertyFloats[0];
    EXPECT_EQ(strength._id, Shader::PropertyToID("_Strength"));
    strength.name = "_Other";
    strength.value = 2;
    strength.Apply();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Strength"), 2) << "the id looked up first is kept";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Other"), 0);
}

TEST(FlashLightShaderControl, SendsThePositionScaleAndTurnEveryFrame) {
    engine::testing::World world;
    GameObject* light = GameObject::Create("torch");
    light->transform()->SetPosition({3, -2, 5});
    auto* control =
        AddConfigured<FlashLightShaderControl>(GameObject::Create("flashlight"), [light](FlashLightShaderControl& f) {
            f.trackingLightSource = light->transform();
            f.lightScale = {2, 0.5f};
        });
    // The position is filled as soon as the component exists, with z dropped (5 becomes 0), but
    // scale and turn stay zero until a frame runs.
    EXPECT_EQ(control->lightSourcePos, Vector4(3, -2, 0, 0)) << "when created";
    EXPECT_EQ(control->lightSourceScaleXYRotateCacheSinCosZW, Vector4(0, 0, 0, 0));
    light->transform()->SetPosition({1, 4, 0});
    light->transform()->SetEulerAngles({0, 0, 90});
    world.Step();
    EXPECT_EQ(Shader::GetGlobalVector("_FlashLightSourcePos"), Vector4(1, 4, 0, 0));
    // x and y carry lightScale; z and w carry the sine and cosine of the light's negated z angle.
    // A turn of 90 degrees gives sin(-90°) = -1 and cos(-90°) = 0, up to rounding.
    const Vector4 turn = Shader::GetGlobalVector("_FlashLightSourceScaleXYRotateCacheSinCosZW");
    EXPECT_FLOAT_EQ(turn.x, 2);
    EXPECT_FLOAT_EQ(turn.y, 0.5f);
    EXPECT_NEAR(turn.z, -1, 1e-5f) << "sin(−90°)";
    EXPECT_NEAR(turn.w, 0, 1e-5f);
    EXPECT_EQ(FlashLightShaderControl::ShaderGlobalPropertyID_FlashLightPos,
              Shader::PropertyToID("_FlashLightSourcePos"));
}

TEST(RenderersColorTransitionControl, OneProgressColoursSpritesImagesAndCamerasAlongTheirGradients) {
    engine::testing::World world;
    auto* sprite = GameObject::Create("wall")->AddComponent<engine::SpriteRenderer>();
    auto* image = GameObject::Create<engine::RectTransform>("panel")->AddComponent<engine::Image>();
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    engine::Gradient dusk;
    // The colour keys come first, then alpha keys that stay at 1. Only red and green change along
    // the way, so halfway from white to blue is (0.5, 0.5, 1, 1).
    dusk.SetKeys({{Color::white(), 0}, {Color::blue(), 1}}, {{1, 0}, {1, 1}});
    auto* control = AddConfigured<RenderersColorTransitionControl>(GameObject::Create("dusk"),
                                                                   [&](RenderersColorTransitionControl& c) {
                                                                       // Progress and targets have to be set before the
                                                                       // component is enabled, since enabling applies the
                                                                       // first colours without a SetProgress call. Sprites
                                                                       // and images take a list of configurations with a
                                                                       // gradient in each; cameras have a single one.
                                                                       c._progress = 0.5f;
                                                                       c._spriteRendererConfig.resize(1);
                                                                       c._spriteRendererConfig[0].renderers = {sprite};
                                                                       c._spriteRendererConfig[0].gradient = dusk;
                                                                       c._imageUIConfig.resize(1);
                                                                       c._imageUIConfig[0].renderers = {image};
                                                                       c._imageUIConfig[0].gradient = dusk;
                                                                       c._cameraConfig.renderers = {camera};
                                                                       c._cameraConfig.gradient = dusk;
                                                                   });
    const Color half{0.5f, 0.5f, 1, 1};
    EXPECT_EQ(sprite->color, half) << "coloured when enabled";
    EXPECT_EQ(image->color, half);
    EXPECT_EQ(camera->backgroundColor, half);

    control->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(control->Progress(), 1);
    EXPECT_EQ(sprite->color, Color::blue());
    EXPECT_EQ(camera->backgroundColor, Color::blue());
    control->SetProgress(-1);
    EXPECT_FLOAT_EQ(control->Progress(), 0);
    EXPECT_EQ(image->color, Color::white());

    // The sprite stays in its renderers list after its object is gone, and the image must still be
    // coloured.
    engine::Object::DestroyImmediate(sprite->gameObject());
    control->SetProgress(1);
    EXPECT_EQ(image->color, Color::blue()) << "a destroyed target is skipped";
}

TEST(CutoutMaskUI, ShowsOnlyOutsideItsMaskAndReusesOneMaterialCopyAcrossRebuilds) {
    engine::testing::World world;
    using engine::test::MakeCanvas;
    using engine::test::MakeImage;
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::Image* hole = MakeImage("Hole", canvas->transform(), {.sizeDelta = {200, 200}});
    hole->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    GameObject* go = GameObject::Create<engine::RectTransform>("Dim", hole->transform());
    auto* dim = go->AddComponent<CutoutMaskUI>();
    dim->rectTransform()->SetSizeDelta({800, 800});
    dim->color = Color::red();

    // The hole reaches 100 pixels from the centre (540, 960) and the dimmer 400, so a point 200 to
    // the right is outside the hole but still on the dimmer.
    const auto pixel = [](int x, int y) { return engine::RenderSystem::Current().Capture().Get(x, y); };
    EXPECT_EQ(pixel(540, 960), (engine::Color32{0, 0, 0, 255})) << "the hole stays clear";
    EXPECT_EQ(pixel(540 + 200, 960), (engine::Color32{255, 0, 0, 255})) << "dimmed around it";

    // The copy turns the stencil test to not-equal, so pixels that the mask marked with the
    // reference 1 are rejected and the others pass.
    engine::Material* first = dim->MaterialForRendering(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInt(CutoutMaskUI::_stencilComp), CutoutMaskUI::kStencilNotEqual);
    EXPECT_EQ(first->GetInt("_Stencil"), 1) << "the mask chain's reference";
    engine::Material base("UI/Custom");
    base.SetColor("_Glow", Color::green());
    dim->SetMaterial(&base);
    engine::Material* second = dim->MaterialForRendering(1);
    // The pointer must stay the same while the contents change. Taking over the new base also
    // brings in its stencil comparison of 0, so not-equal has to be set again after the copying.
    EXPECT_EQ(second, first) << "one copy, not a new one per rebuild";
    EXPECT_EQ(second->shaderName(), "UI/Custom") << "refreshed from the new base";
    EXPECT_EQ(second->GetColor("_Glow"), Color::green());
    EXPECT_EQ(second->GetInt(CutoutMaskUI::_stencilComp), CutoutMaskUI::kStencilNotEqual);
    EXPECT_EQ(base.GetInt(CutoutMaskUI::_stencilComp), 0) << "the base itself is untouched";
    // base is declared after world and is therefore destroyed first, so the component has to let
    // go of it here, while both still exist.
    dim->SetMaterial(nullptr);
}

}  // namespace
}  // namespace game
