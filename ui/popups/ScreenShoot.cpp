/*
 * Takes a square picture of what the main camera sees and hands it to an image as a sprite.
 * Capture swaps the camera's target and the active render texture for its own, renders once, reads
 * the pixels back and restores both. It changes nothing when the camera, the image or a usable
 * pixel size is missing.
 */
#include "ui/popups/ScreenShoot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
// The 9:21 screen's aspect that the frame was laid out for.
constexpr float kAspect921 = 0.42857143f;
}  // namespace

void ScreenShoot::Capture(float xExtra) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !imageSC) return;
    const int w = camera->pixelWidth();
    const int h = camera->pixelHeight();
    if (w <= 0 || h <= 0) return;
    const float aspect = camera->aspect();
    engine::RenderTexture* target = engine::RenderTexture::Create(h, h, 24);
    engine::Texture2D* texture = engine::Texture2D::Create(h, h, engine::TextureFormat::RGB24);
    // Both are global or shared state and must be put back below, or the camera would go on
    // drawing into the off-screen target.
    const engine::Ref<engine::RenderTexture> ownTarget = camera->targetTexture;
    const engine::Ref<engine::RenderTexture> activeBefore = engine::RenderTexture::active;
    camera->targetTexture = target;
    camera->Render();
    engine::RenderTexture::active = target;
    // For a 1080 x 2520 screen and xExtra 60, side is 1575, x0 is 1140 / 2.4 = 475 and the lower
    // edge is 504, so the square spans 475 to 2050 across the 2520 wide target.
    const float side = static_cast<float>(h) / 1.6f;
    const float x0 = (static_cast<float>(w) + xExtra) / (aspect * 2.4f / kAspect921);
    texture->ReadPixels(engine::Rect{x0, static_cast<float>(h) / 5, side, side}, 0, 0);
    texture->Apply();
    camera->targetTexture = ownTarget;
    engine::RenderTexture::active = activeBefore;
    if (DialogCanvas::Instance)
        DialogCanvas::Instance->DestroyOther(target);
    else
        engine::Object::Destroy(target);
    // The texture is h x h but the pixels were written from its corner (0, 0), so the sprite takes
    // just the side x side part that was filled.
    imageSC->sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, side, side}, {0.5f, 0.5f}, 100.0f);
}

}  // namespace game
