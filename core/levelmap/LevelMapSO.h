#pragma once
// The built-in level map, the data asset "levelMapSO".

#include <optional>
#include <string>

#include "core/levelmap/LevelConfs.h"
#include "engine/assets/DataAssets.h"
#include "engine/task/Task.h"

namespace game {

class LevelMapSO : public engine::ScriptableObject {
public:
    using ScriptableObject::ScriptableObject;

    /// The authored map text.
    std::string levelString;
    /// The parsed map; empty until Load.
    std::optional<LevelConfs> levelConfs;
    bool isLevelMapSOReady = false;

    /// Parses levelString; the asset is required, so a text that does not parse throws
    /// std::invalid_argument.
    void Load();
    /// -1 until loaded or when the map has no such level.
    [[nodiscard]] int32_t GetLevelID(int32_t chapter, int32_t level) const;
    [[nodiscard]] int32_t GetTimeLimit(int32_t chapter, int32_t level) const;
    /// Completes with true once loaded, checking once per frame.
    engine::Task<bool> isReady() const;
};

}  // namespace game
