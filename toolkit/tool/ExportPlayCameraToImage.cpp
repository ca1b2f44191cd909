/*
 * Renders a camera on a key press, reads the pixels back, encodes them as PNG and writes them
 * under the next free number. The active render target is shared state: it is switched to the
 * camera's target for rendering and reading, then put back.
 */
#include "toolkit/tool/ExportPlayCameraToImage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AtomicFile.h"

namespace game {
namespace {

// One past the highest N of the files named prefix + N + ".png" in the folder; 0 when none.
int32_t NextFreeNumber(const std::filesystem::path& folder, const std::string& prefix) {
    int32_t next = 0;
    std::error_code error;
    // With an error code, a folder that does not exist gives an empty loop, and so number 0,
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The 4 is the length of ".png"; the strict comparison leaves at least one character for
        // the number.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 || !name.ends_with(".png"))
            continue;
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - 4);
        int32_t number = 0;
        const auto [end, result] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole middle part must be a number: "screenshot12.png" raises the result to 13,
        // "screenshot12b.png" is skipped. Leaving out INT32_MAX keeps number + 1 from overflowing.
        if (result == std::errc() && end == digits.data() + digits.size() && number >= 0 && number < INT32_MAX)
            next = std::max(next, number + 1);
    }
    return next;
}

}  // namespace

void ExportPlayCameraToImage::LateUpdate() {
    if (engine::Input::GetKeyDown(screenshotKey)) Capture();
}

std::filesystem::path ExportPlayCameraToImage::Folder() const {
    return std::filesystem::path(engine::Application::persistentDataPath()) / saveFolderPathFromAssets;
}

std::filesystem::path ExportPlayCameraToImage::Capture() {
    engine::RenderTexture* target = usedCamera->targetTexture.get();
    const int width = target ? target->width() : engine::Screen::width();
    const int height = target ? target->height() : engine::Screen::height();
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active;
    engine::RenderTexture::active = target;
    usedCamera->Render();
    engine::Texture2D picture(width, height);
    picture.ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    engine::RenderTexture::active = previous;
    const std::vector<uint8_t> png = picture.EncodeToPNG();

    const std::filesystem::path folder = Folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder is scanned at each capture: a counter of 0 beside "screenshot7.png" becomes 8,
    // while a counter of 10 stays 10.
    fileCounter = std::max(fileCounter, NextFreeNumber(folder, filePrefix));
    const std::filesystem::path path = folder / (filePrefix + std::to_string(fileCounter) + ".png");
    std::string why;
    // An empty encoding counts as a failure before any write is tried; `why` is then empty and the
    // message ends at the path.
    if (png.empty() || !engine::WriteFileAtomic(path, {reinterpret_cast<const char*>(png.data()), png.size()}, &why)) {
        engine::Log::Error("Could not save image to " + path.string() + (why.empty() ? "" : ": " + why));
        return {};
    }
    engine::Log::Info("Saved image to " + path.string());
    // Reached only after a successful write, so a failed capture does not use up its number.
    ++fileCounter;
    return path;
}

}  // namespace game
