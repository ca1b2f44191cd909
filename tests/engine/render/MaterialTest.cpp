/*
 * Checks how shader property ids, global shader values, materials and property blocks hold and
 * copy their values. Ids outlast a World, while global values are cleared when a new one starts. A
 * renderer may point at a shared material or own a private copy of it, and the tests follow when
 * that copy is made and when it dies. Property blocks are copied both into and out of a renderer,
 * so later edits to the caller's block change nothing.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Shader.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Shader, PropertyIdsAreStableAndDistinct) {
    const int outline = Shader::PropertyToID("_OutlineColor");
    // Zero is never expected as the id of a real property name.
    EXPECT_NE(outline, 0);
    EXPECT_EQ(Shader::PropertyToID("_OutlineColor"), outline);
    EXPECT_NE(Shader::PropertyToID("_OutlineThickness"), outline);
    World world;  // a new App keeps the ids that class-wide fields may have cached
    EXPECT_EQ(Shader::PropertyToID("_OutlineColor"), outline);
}

TEST(Shader, GlobalValuesAreSetReadAndClearedByANewApp) {
    {
        // The inner scope ends this World before the next one starts, so the values read back
        // below can only be the defaults of a new App. The name and id overloads are mixed on
        // purpose: a value set through one must be found through the other.
        World world;
        Shader::SetGlobalVector("_FlashLightSourcePos", {1, 2, 0, 0});
        Shader::SetGlobalFloat(Shader::PropertyToID("_Strength"), 0.25f);
        Shader::SetGlobalInt("_Mode", 3);
        Shader::SetGlobalColor("_Tint", Color::red());
        Texture2D texture(1, 1);
        Shader::SetGlobalTexture("_Noise", &texture);
        EXPECT_EQ(Shader::GetGlobalVector(Shader::PropertyToID("_FlashLightSourcePos")),
                  Vector4(1, 2, 0, 0));
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Strength"), 0.25f);
        EXPECT_EQ(Shader::GetGlobalInt("_Mode"), 3);
        EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::red());
        EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), &texture);
    }
    World world;
    EXPECT_EQ(Shader::GetGlobalVector("_FlashLightSourcePos"), Vector4(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Strength"), 0.0f);
}

// Instantiate copies shader, name and values into a new object. Numbers set as float read back as
// int, so 8 set by SetFloat is 8 from GetInt. A missing colour reads as clear and does not become
// a property.
TEST(Material, CopiesAreIndependent) {
    World world;
    Material original("UI/Default", "panel");
    original.SetFloat("_StencilComp", 8);
    original.SetColor("_Color", Color::blue());
    Material* copy = Material::Instantiate(original);
    EXPECT_EQ(copy->shaderName(), "UI/Default");
    EXPECT_EQ(copy->name(), "panel");
    EXPECT_EQ(copy->GetInt("_StencilComp"), 8);
    copy->SetFloat("_StencilComp", 6);
    EXPECT_EQ(copy->GetInt("_StencilComp"), 6);
    EXPECT_EQ(original.GetInt("_StencilComp"), 8);
    EXPECT_TRUE(copy->HasProperty("_Color"));
    EXPECT_FALSE(copy->HasProperty("_Missing"));
    EXPECT_EQ(copy->GetColor("_Missing"), Color::clear());
    // Only the instantiated copy is counted, not the original on the stack. The copy must be
    // destroyed explicitly for the count to fall back to zero.
    EXPECT_EQ(RuntimeAssets::Current().LiveCount(), 1u);
    Object::DestroyImmediate(copy);
    EXPECT_EQ(RuntimeAssets::Current().LiveCount(), 0u);
}

// The copy is a full replacement, not a merge: _Old is gone afterwards because the source never
// had it. Clearing goes further than the values and also puts the shader back to the default one.
TEST(Material, CopyingPropertiesReplacesShaderAndValuesButKeepsTheName) {
    World world;
    Material source("UI/Stencil", "source");
    source.SetInt("_StencilComp", 6);
    source.SetColor("_Tint", Color::red());
    Material target(Material::kDefaultShader, "target");
    target.SetFloat("_Old", 2);
    target.CopyPropertiesFromMaterial(source);
    EXPECT_EQ(target.name(), "target");
    EXPECT_EQ(target.shaderName(), "UI/Stencil");
    EXPECT_EQ(target.GetInt("_StencilComp"), 6);
    EXPECT_EQ(target.GetColor("_Tint"), Color::red());
    EXPECT_FALSE(target.HasProperty("_Old"));
    source.SetInt("_StencilComp", 3);
    EXPECT_EQ(target.GetInt("_StencilComp"), 6) << "a copy, not a view";
    target.ClearProperties();
    EXPECT_EQ(target.shaderName(), Material::kDefaultShader);
    EXPECT_FALSE(target.HasProperty("_StencilComp"));
}

TEST(Material, RendererMaterialIsAPrivateCopyOfTheSharedOne) {
    World world;
    Material shared("Sprites/Default", "shared");
    shared.SetColor("_Color", Color::white());
    SpriteRenderer* a = AddSpriteObject("a", nullptr, {});
    SpriteRenderer* b = AddSpriteObject("b", nullptr, {});
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);
    // The first call to material() makes the copy and puts it in the renderer's slot, so later
    // calls and sharedMaterial() return that same pointer. Renderer b still points at the shared
    // material, which keeps its white.
    Material* own = a->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor("_Color", Color::red());
    EXPECT_EQ(shared.GetColor("_Color"), Color::white());
    EXPECT_EQ(b->sharedMaterial(), &shared);
    // The copy dies with its renderer, or when another material is assigned.
    Ref<Material> ownRef = own;
    // A Ref turns false once its object is destroyed, which shows the copy's end without touching
    // the dangling raw pointer own.
    a->SetSharedMaterial(&shared);
    EXPECT_FALSE(ownRef);
    Ref<Material> second = b->material();
    Object::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(second);
}

TEST(Material, AssigningNoMaterialGivesTheDefaultLookBack) {
    World world;
    Material outline(Material::kOutlineShader, "outline");
    SpriteRenderer* r = AddSpriteObject("item", nullptr, {});
    r->SetSharedMaterial(&outline);
    r->SetSharedMaterial(nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // With no material assigned, material() still hands out a private copy. Assigning null again
    // destroys that copy and leaves the slot null, as before.
    Ref<Material> own = r->material();
    r->SetSharedMaterial(nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    EXPECT_FALSE(own);
}

// A renderer without a block hands back an empty one. Setting stores the values of that moment, so
// the thickness stays 2.5 although the caller's block moves on to 9.
TEST(MaterialPropertyBlock, RendererKeepsACopyOfTheBlock) {
    World world;
    SpriteRenderer* r = AddSpriteObject("item", nullptr, {});
    const int colorId = Shader::PropertyToID("_OutlineColor");
    const int thicknessId = Shader::PropertyToID("_OutlineThickness");
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(colorId, Color::yellow());
    block.SetFloat(thicknessId, 2.5f);
    r->SetPropertyBlock(block);
    block.SetFloat(thicknessId, 9.0f);  // not seen until set again

    MaterialPropertyBlock read;
    read.SetFloat("_Other", 1);  // reading replaces whatever the block held
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_OutlineColor"), Color::yellow());
    EXPECT_FLOAT_EQ(read.GetFloat(thicknessId), 2.5f);
    EXPECT_FALSE(read.HasProperty("_Other"));
    EXPECT_TRUE(r->HasPropertyBlock());
    // Setting an empty block is the way to remove one; the renderer then reports that it has none.
    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r->HasPropertyBlock());
}

}  // namespace
}  // namespace engine::test
