#pragma once
// What the fuzz targets share: one World for the whole process, since the game's readers need an
// App (its data folder, device identifier, key-value store and log), and the input as text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/testing/World.h"

namespace game::fuzz {

/// Made at the first call and kept until the process ends; its key-value store is open.
engine::testing::World& TheWorld();

[[nodiscard]] inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Replaces the file with exactly these bytes.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace game::fuzz
