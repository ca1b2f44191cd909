#include "engine/storage/DeviceIdentity.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <system_error>

namespace engine {
namespace {

constexpr size_t kIdLength = 32;

bool IsDeviceId(std::string_view text) {
    return text.size() == kIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string MakeDeviceId() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(kIdLength, '0');
    for (char& c : id) c = "0123456789abcdef"[digit(source)];
    return id;
}

// An absolute path from the variable, or empty when it is unset, empty or relative.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::string LoadOrCreateDeviceId(const std::filesystem::path& folder) {
    const auto path = folder / "device-id";
    const FileRead stored = ReadWholeFile(path);
    if (stored.status == FileRead::Status::Read && IsDeviceId(stored.bytes)) return stored.bytes;
    if (stored.status == FileRead::Status::Failed) {
        // The save files are bound to that id: a new one would make them unreadable for good.
        Log::Error("DeviceIdentity: " + stored.error + "; the save files are left as they are this run");
        return {};
    }
    std::string id = MakeDeviceId();
    if (std::string error; !WriteFileAtomic(path, id, &error)) {
        Log::Warning("DeviceIdentity: cannot save the device id, it will change next run: " + error);
    }
    return id;
}

std::filesystem::path DefaultDataFolder() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "roomsort";
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home / ".local" / "share" / "roomsort";
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    // Per user, so that another user's folder of the same name does not lock us out.
    return temp / ("roomsort-" + std::to_string(::getuid()));
}

}  // namespace engine
