#include "foundation/save/HFile.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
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
    if (auto it = dictPath.find(name); it != dictPath.end()) return it->second;
    if (HJobs::persistentDataPath.empty())
        throw std::logic_error("HFile used before HJobs::Init: no data folder to form a path in");
    std::string path = HJobs::persistentDataPath + "/" + Base64Encode(name) + ".data";
    dictPath.emplace(name, path);
    return path;
}

std::optional<std::string> HFile::ReadJson(std::string_view className) {
    const std::string path = GetPath(className);
    if (!HasDeviceIdentifier(className, "loading")) return std::nullopt;
    std::optional<std::string> text = engine::ReadFileBytes(path);
    if (!text) return std::nullopt;
    return SaveScramble::Unwrap(*text, HJobs::deviceUniqueIdentifier);
}

void HFile::WriteJson(std::string_view className, std::string_view json) {
    const std::string path = GetPath(className);
    if (!HasDeviceIdentifier(className, "saving")) return;
    std::string error;
    if (!engine::WriteFileAtomic(path, SaveScramble::Wrap(json, HJobs::deviceUniqueIdentifier), &error))
        LogSaveFailure(className, error);
}

void HFile::LogSaveFailure(std::string_view className, std::string_view why) {
    engine::Log::Error("HFile: saving " + std::string(className) + " failed, the previous file is kept: " +
                       std::string(why));
}

}  // namespace game
