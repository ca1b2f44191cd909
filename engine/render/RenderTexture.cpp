/*
 * Allocates a target's pixels at construction; Create also hands the object to the App's run-time
 * assets, so callers hold a plain pointer they do not delete.
 */
#include "engine/render/RenderTexture.h"

#include <memory>

#include "engine/render/RuntimeAssets.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Texture(std::move(name)), image_(width, height), depth_(depth) {}

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
    return RuntimeAssets::Current().Adopt(std::make_unique<RenderTexture>(width, height, depth));
}

}  // namespace engine
