#include "toolkit/extension/SceneExtension.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneManager.h"

namespace game::SceneExtension {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool IsSceneExist(std::string_view name) {
    if (name.empty()) return false;
    // The build lists scenes by name, so the name is what a scene file would be called.
    const auto names = engine::SceneManager::GetSceneNamesInBuildSettings();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return EqualIgnoringCase(n, name); });
}

}  // namespace game::SceneExtension
