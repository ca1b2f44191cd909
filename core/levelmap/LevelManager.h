#pragma once
// The active level map, the current chapter, level and mode, the in-level star counters and
// first-pass flags, and the start of levels and chapters. On a kept object of the first scene.
//
// Maps take effect in this order: Awake parses the built-in asset "levelMapSO"; the first frame
// applies the map cached under "level_map_v2" (a cached text that does not parse is deleted with
// one log line) and sets isReady in every case; a map fetched by remote configuration replaces
// the active one at once through SetLevelConfsRemote.

#include <cstdint>
#include <optional>
#include <string>

#include "core/levelmap/LevelConfs.h"
#include "core/levelmap/LevelMapSO.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

namespace game {

class LevelManager : public engine::Behaviour {
public:
    static inline engine::Ref<LevelManager> ins;
    /// Level number of the level being played or last played; -1 at start.
    static inline int32_t levelCurrent = -1;
    /// Its chapter; -1 at start.
    static inline int32_t chapterCurrent = -1;
    static inline GameMode modeCurrent = GameMode::None;
    /// Entries of the active map.
    static inline int32_t MAX_LVL = 0;

    bool isReady = false;
    /// The home room runs as the tutorial.
    bool isLevelTutorial = false;
    /// A hint picture the hint popup shows instead of loading one by key; cleared when a level
    /// scene ends.
    engine::Ref<engine::Sprite> hint;
    /// Stars collected in the running level, not yet credited.
    int32_t starTempAddByLevel = 0;
    /// Stars collected since the star chest last showed them.
    int32_t starTempAddByMultiLevel = 0;
    bool isFlagLevelCompleteFirstTime = false;
    bool isFlagPassLevel2FirstTime = false;

    // Lookups on the active map; the mode is ignored. While no LevelManager exists the map is
    // empty: identifiers and time limits are -1.

    /// Waits until the built-in map is parsed, then the identifier (-1 when absent); throws
    /// std::logic_error without a LevelManager.
    static engine::Task<int32_t> AsyncGetLevelMap(int32_t chapter, int32_t level, GameMode mode);
    [[nodiscard]] static int32_t GetLevelID(int32_t chapter, int32_t level, GameMode mode);
    [[nodiscard]] static int32_t GetLevelNextID(int32_t chapter, int32_t level);
    /// Seconds: 10000 in a CheatForMKT build, else the entry's limit, -1 when absent.
    [[nodiscard]] static int32_t GetLevelTimeLimitMap(int32_t chapter, int32_t level);
    [[nodiscard]] static int32_t GetTotalLevelConfigAvail();
    /// A fetched map: when it parses, cached under "level_map_v2" (written to disk at once) and
    /// made the active map; otherwise neither cached nor applied (one log line). True when
    /// applied; throws std::logic_error without a LevelManager.
    static bool SetLevelConfsRemote(const std::string& text);

    /// Starts a level of the current chapter: records it, closes every popup and loads the
    /// scene "Level" + identifier behind the loading screen. Returns at once; needs the
    /// LevelManager, the player data, the popup host and the scene loader.
    static void PlayLevel(int32_t level);
    /// Adds the chapter's home room (level 0) to the current scene, without the loading screen.
    /// Returns at once.
    static void PlayChapter(int32_t chapter);

    void Awake() override;
    void Start() override;

private:
    static LevelManager& Required();
    [[nodiscard]] const LevelConfs& ActiveMap() const;
    void Apply(LevelConfs confs);
    static engine::Task<> RunPlayLevel(int32_t level);
    static engine::Task<> RunPlayChapter(int32_t chapter);

    engine::Ref<LevelMapSO> levelMapSO;
    std::optional<LevelConfs> levelConfs;

    static inline engine::StaticReset insReset{ins};
    static inline engine::StaticReset levelCurrentReset{levelCurrent};
    static inline engine::StaticReset chapterCurrentReset{chapterCurrent};
    static inline engine::StaticReset modeCurrentReset{modeCurrent};
    static inline engine::StaticReset maxLvlReset{MAX_LVL};
};

}  // namespace game
