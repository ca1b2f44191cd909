/*
 * Carries a record's JSON to and from its file. A load forms the path, reads the whole file,
 * unwraps it and parses it; a save checks the numbers, dumps, wraps and writes. The two directions
 * meet in heldClasses: a load that can neither use a file nor move it away enters the class there,
 * and WriteJson then refuses that class. The protection therefore depends on a class being loaded
 * before it is saved.
 */
#include "foundation/save/HFile.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SetAside.h"
#include "foundation/host/HJobs.h"
#include "foundation/save/SaveScramble.h"
#include "foundation/text/Base64.h"

namespace game {
namespace {

// An empty identifier would make the scramble unreadable for good, so no file is touched.
bool HasDeviceIdentifier(std::string_view className, std::string_view operation) {
    if (!HJobs::deviceUniqueIdentifier.empty()) return true;
    engine::Log::Error("HFile: " + std::string(operation) + " " + std::string(className) +
                       " refused: the device identifier is empty");
    return false;
}

}  // namespace

std::string HFile::GetPath(std::string_view sClassName) {
    const std::string name(sClassName);
    // The remembered path wins, so a later change of persistentDataPath does not move a class that
    // was already looked up.
    if (auto it = dictPath.find(name); it != dictPath.end()) return it->second;
    if (HJobs::persistentDataPath.empty())
        throw std::logic_error("HFile used before HJobs::Init: no data folder to form a path in");
    std::string path = HJobs::persistentDataPath + "/" + Base64Encode(name) + ".data";
    dictPath.emplace(name, path);
    return path;
}

std::optional<nlohmann::ordered_json> HFile::ReadJson(std::string_view className) {
    const std::string path = GetPath(className);
    if (!HasDeviceIdentifier(className, "loading")) return std::nullopt;
    engine::FileRead file = engine::ReadWholeFile(path);
    // The ordinary first run: nothing is logged and the class is not held, so the next save can
    // create the file.
    if (file.status == engine::FileRead::Status::Missing) return std::nullopt;
    if (file.status == engine::FileRead::Status::Failed) {
        // Not the same as no save: the progress is still in there, so nothing may replace it.
        heldClasses.emplace(className);
        engine::Log::Error("HFile: " + file.error + "; " + std::string(className) +
                           " starts from its defaults and is not saved over this run");
        return std::nullopt;
    }
    // Unwrap gives nullopt when either Base64 layer fails to decode or the text does not end with
    // this device's identifier.
    const std::optional<std::string> json = SaveScramble::Unwrap(file.bytes, HJobs::deviceUniqueIdentifier);
    if (!json) {
        SetAside(className, "not written on this device, or damaged");
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::ordered_json> j = engine::ParseJsonInput<nlohmann::ordered_json>(*json, &error);
    // A JSON null parses but holds no fields, so it is treated like broken text. Other values that
    // are not objects pass here and are refused by the record's from_json, after which
    // LoadDataLocal sets the file aside.
    if (!j || j->is_null()) {
        SetAside(className, j ? "it holds no record" : "its JSON " + error);
        return std::nullopt;
    }
    return j;
}

bool HFile::WriteJson(std::string_view className, std::string_view json) {
    const std::string path = GetPath(className);
    if (!HasDeviceIdentifier(className, "saving")) return false;
    if (heldClasses.contains(className)) return false;  // said once when its file could not be read
    std::string error;
    if (!engine::WriteFileAtomic(path, SaveScramble::Wrap(json, HJobs::deviceUniqueIdentifier), &error)) {
        LogSaveFailure(className, error);
        return false;
    }
    return true;
}

// Searches the whole tree before dumping. The stack starts with the root, and an object or array
// pushes its children, so a NaN deep inside a list is found as surely as one at the top.
std::optional<std::string> HFile::Serialize(const nlohmann::ordered_json& j) {
    // Written as null, such a number would read back as a damaged file and cost the record.
    std::vector<const nlohmann::ordered_json*> pending{&j};
    while (!pending.empty()) {
        const nlohmann::ordered_json* value = pending.back();
        pending.pop_back();
        if (value->is_number_float() && !std::isfinite(value->get<double>())) return std::nullopt;
        if (value->is_structured())
            for (const auto& child : *value) pending.push_back(&child);
    }
    // dump() throws on a string that is not valid UTF-8; SaveLocal catches that and logs it as a
    // failed save.
    return j.dump();
}

// Also called by LoadDataLocal when the JSON parsed but did not fit the record. After a successful
// move the class is not held: its path is free, so the next save writes a new file there.
void HFile::SetAside(std::string_view className, std::string_view why) {
    const std::string path = GetPath(className);
    std::string error;
    if (const auto aside = engine::SetFileAside(path, error)) {
        engine::Log::Warning("HFile: " + path + " cannot be read (" + std::string(why) + "); moved it to " +
                             aside->filename().string() + " and " + std::string(className) +
                             " starts from its defaults");
        return;
    }
    // The unusable file still sits at the path, so the class is held; otherwise the next save
    // would replace it with defaults.
    heldClasses.emplace(className);
    engine::Log::Error("HFile: " + path + " cannot be read (" + std::string(why) + ") nor moved aside (" + error +
                       "); " + std::string(className) + " starts from its defaults and is not saved over this run");
}

void HFile::LogSaveFailure(std::string_view className, std::string_view why) {
    engine::Log::Error("HFile: saving " + std::string(className) + " failed, the previous file is kept: " +
                       std::string(why));
}

}  // namespace game
