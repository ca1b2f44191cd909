#pragma once
// PNG files and bytes of RGBA images, through libpng. Files are written whole through a
// temporary file and a rename, so a failed write never leaves a half image behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace engine {

/// False, with the reason in *error when given, when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image,
              std::string* error = nullptr);
/// Nothing when the file is missing or not a readable PNG. Any PNG colour type is converted to
/// RGBA8.
[[nodiscard]] std::optional<RgbaImage> ReadPng(const std::filesystem::path& path);

/// PNG bytes of the image; empty (and the reason in *error) when encoding fails.
[[nodiscard]] std::vector<uint8_t> EncodePng(const RgbaImage& image, std::string* error = nullptr);
[[nodiscard]] std::optional<RgbaImage> DecodePng(const std::vector<uint8_t>& bytes);

}  // namespace engine
