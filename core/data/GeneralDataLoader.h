#pragma once
// Loading of the player's records at GameData's first frame: from the save files, or once from
// the older aggregate under the key-value entry "GeneralData", which is then deleted. Every start
// counts one session.

#include <memory>

#include "core/data/GeneralData.h"

namespace game {

class GeneralDataLoader {
public:
    GeneralDataLoader() = delete;

    static inline const std::string keyGeneralData = "GeneralData";

    /// Needs the save files prepared (HJobs::Init); levels resolve through LevelManager's map.
    [[nodiscard]] static std::unique_ptr<GeneralData> Load();

private:
    static std::unique_ptr<GeneralData> LoadFromFiles();
    static std::unique_ptr<GeneralData> Migrate(GeneralData old);
    static std::shared_ptr<PersonalData> LoadPersonal();
    static std::shared_ptr<LevelData> LoadLevel();
};

}  // namespace game
