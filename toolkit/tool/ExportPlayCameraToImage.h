#pragma once
// Development: saves a camera's picture as a PNG file in the app's data folder on a key press.
// Files are numbered after those already in the folder, so earlier ones are never overwritten.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class ExportPlayCameraToImage : public engine::Behaviour {
public:
    /// Folder below the app's data folder.
    std::string saveFolderPathFromAssets = "Screenshots";
    std::string filePrefix = "screenshot";
    /// The number of the next file; raised past the files already saved.
    int32_t fileCounter = 0;
    engine::KeyCode screenshotKey = engine::KeyCode::None;
    /// Renders into its target texture (the screen's size without one).
    engine::Ref<engine::Camera> usedCamera;

    /// Renders, encodes and writes the picture, logs "Saved image to " and the path, and counts
    /// up. Returns the path, or an empty one when the file could not be written (logged).
    std::filesystem::path Capture();

    void LateUpdate() override;

private:
    [[nodiscard]] std::filesystem::path Folder() const;
};

}  // namespace game
