#pragma once
// One save file per record class in the data folder, named by the Base64 of the class name.
// Reading never fails for want of a usable file: a missing, damaged or foreign file reads as a
// fresh record with its defaults. Writing goes through a temporary file and a rename, so a
// failed or interrupted save leaves the previous file readable. Main thread only.

#include <exception>
#include <optional>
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
        if (std::optional<std::string> json = ReadJson(T::kClassName)) {
            try {
                const auto j = nlohmann::ordered_json::parse(*json);
                if (!j.is_null()) {
                    T record;
                    j.get_to(record);
                    return record;
                }
            } catch (const std::exception&) {
                // Damaged JSON reads as defaults, like every other unusable file.
            }
        }
        T fresh;
        fresh.Default();
        return fresh;
    }

    /// Writes o into the file of class T before returning; a failure is logged, not thrown, and
    /// leaves the previous file as it was.
    template <SaveRecord T>
    static void SaveLocal(const T& o) {
        std::string json;
        try {
            json = nlohmann::ordered_json(o).dump();
        } catch (const std::exception& e) {
            LogSaveFailure(T::kClassName, e.what());
            return;
        }
        WriteJson(T::kClassName, json);
    }

    /// Record class name to file path.
    static inline std::unordered_map<std::string, std::string> dictPath;

private:
    static std::optional<std::string> ReadJson(std::string_view className);
    static void WriteJson(std::string_view className, std::string_view json);
    static void LogSaveFailure(std::string_view className, std::string_view why);

    static inline engine::StaticReset dictPathReset{dictPath};
};

}  // namespace game
