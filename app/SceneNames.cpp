/*
 * Joins the registered scene names with ", " into one message; with no scene registered, the
 * brackets list no names.
 */
#include "app/SceneNames.h"

#include "engine/scene/SceneSystem.h"

namespace game {

std::string UnknownSceneMessage(const std::string& name, const engine::SceneSystem& scenes) {
    std::string known;
    for (const std::string& scene : scenes.BuildNames()) known += (known.empty() ? "" : ", ") + scene;
    return "unknown scene '" + name + "' (the scenes are " + known + ")";
}

}  // namespace game
