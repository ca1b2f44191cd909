#pragma once
// One save file per record class in the data folder, named by the Base64 of the class name.
// Reading never fails for want of a usable file: a missing, damaged or foreign file reads as a
// fresh record with its defaults. A file that is there but unusable is never lost: a damaged or
// foreign one is set aside (one warning naming it), and one that cannot be read this time is
// left alone and not saved over for the rest of the run (one error). Writing goes through a
// temporary file and a rename, so a failed or interrupted save leaves the previous file
// readable. Main thread only.

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Statics.h"
#include "foundation/save/IHObject.h"
#include "foundation/save/RecordJson.h"

namespace game {

class HFile {
public:
    HFile() = delete;

    /// The full path of the class's file, formed once per run; needs HJobs::Init.
    [[nodiscard]] static std::string GetPath(std::string_view sClassName);

    /// The stored record of class T, or a fresh one filled by Default (which is not written back).
    template <SaveRecord T>
    [[nodiscard]] static T LoadDataLocal() {
        if (std::optional<nlohmann::ordered_json> j = ReadJson(T::kClassName)) {
            try {
                T record;
                j->get_to(record);
                return record;
            } catch (const std::exception& e) {
                SetAside(T::kClassName, e.what());
            }
        }
        T fresh;
        fresh.Default();
        return fresh;
    }

    /// Writes o into the file of class T before returning, and says whether it did. A failure
    /// (also a record holding a NaN or an infinity, which JSON cannot carry) is logged, not thrown,
    /// and leaves the previous file as it was.
    template <SaveRecord T>
    static bool SaveLocal(const T& o) {
        std::optional<std::string> json;
        try {
            json = Serialize(nlohmann::ordered_json(o));
        } catch (const std::exception& e) {
            LogSaveFailure(T::kClassName, e.what());
            return false;
        }
        if (!json) {
            LogSaveFailure(T::kClassName, "a number is NaN or infinite");
            return false;
        }
        return WriteJson(T::kClassName, *json);
    }

    /// Record class name to file path.
    static inline std::unordered_map<std::string, std::string> dictPath;

private:
    /// The record's JSON; nullopt when there is no file or it is unusable (set aside or held).
    static std::optional<nlohmann::ordered_json> ReadJson(std::string_view className);
    static bool WriteJson(std::string_view className, std::string_view json);
    /// The compact text; nullopt when a number in it is not finite.
    static std::optional<std::string> Serialize(const nlohmann::ordered_json& j);
    static void SetAside(std::string_view className, std::string_view why);
    static void LogSaveFailure(std::string_view className, std::string_view why);

    /// Classes whose file is kept as it is for the rest of the run: it exists but could not be read.
    static inline std::set<std::string, std::less<>> heldClasses;

    static inline engine::StaticReset dictPathReset{dictPath};
    static inline engine::StaticReset heldClassesReset{heldClasses};
};

}  // namespace game
