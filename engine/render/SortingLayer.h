#pragma once
// Named sorting layers, drawn in list order (earlier layers below later ones). "Default" always
// exists with id 0; the content sets the full list once at start-up.

#include <string>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {

class SortingLayer {
public:
    /// Sets the drawing order. "Default" is put first when the list does not name it; repeated
    /// names count once. Ids of names already known are kept.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    /// The names in drawing order.
    [[nodiscard]] static std::vector<std::string> layerNames();

    /// The id of a layer by name; 0 (Default) for an unknown name.
    [[nodiscard]] static int NameToID(const std::string& name);
    /// The name of a layer by id; empty for an unknown id.
    [[nodiscard]] static std::string IDToName(int id);
    [[nodiscard]] static bool IsValid(int id);
    /// The drawing position of a layer (0 = drawn first); unknown ids draw as Default.
    [[nodiscard]] static int GetLayerValueFromID(int id);
    [[nodiscard]] static int GetLayerValueFromName(const std::string& name);

private:
    struct Layer {
        std::string name;
        int id;
    };
    static inline std::vector<Layer> layers{{"Default", 0}};
    static inline int nextId = 1;
    // The drawing position of each id below nextId (Default's for ids no longer listed): the
    // pointer's pick reads it for every collider under the finger.
    static inline std::vector<int> valueOfId{0};
    static inline StaticReset<std::vector<Layer>> layersReset{layers};
    static inline StaticReset<int> nextIdReset{nextId};
    static inline StaticReset<std::vector<int>> valueOfIdReset{valueOfId};
};

}  // namespace engine
