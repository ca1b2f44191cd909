#pragma once
// An off-screen render target: a camera whose targetTexture is set renders into it, and
// Texture2D::ReadPixels reads from the active one.

#include <string>

#include "engine/core/Statics.h"
#include "engine/object/Ref.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    /// Sizes in pixels (negative throws std::invalid_argument); depth bits are recorded only, since
    /// the rasterizer sorts instead of testing depth.
    RenderTexture(int width, int height, int depth = 24, std::string name = {});

    /// A new target owned by the App's run-time assets (see RuntimeAssets).
    static RenderTexture* Create(int width, int height, int depth = 24);

    [[nodiscard]] int depth() const { return depth_; }
    [[nodiscard]] const RgbaImage& image() const override { return image_; }
    [[nodiscard]] RgbaImage& image() { return image_; }

    /// The target ReadPixels reads from; null reads the last screen frame.
    static inline Ref<RenderTexture> active;

private:
    static inline StaticReset<Ref<RenderTexture>> activeReset{active};
    RgbaImage image_;
    int depth_;
};

}  // namespace engine
