#pragma once
// A loaded scene and its value handle. SceneData is owned by the scene system; Scene is a
// cheap handle that stays safe to hold after the scene is unloaded (it then reports invalid).

#include <string>
#include <vector>

namespace engine {

class GameObject;

class SceneData {
public:
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool isDontDestroyOnLoad = false;
    std::vector<GameObject*> roots;  ///< in root order; owned through the object world
};

struct Scene {
    int handle = 0;

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] std::string name() const;
    [[nodiscard]] int buildIndex() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] int rootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] SceneData* data() const;
    friend bool operator==(const Scene&, const Scene&) = default;
};

}  // namespace engine
