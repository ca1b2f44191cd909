#include "platform/haptics/Haptics.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {
constexpr std::array<const char*, 10> kNames{"Selection",   "Success",     "Warning",     "Failure",    "LightImpact",
                                             "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
}  // namespace

const char* ToString(HapticType type) { return kNames.at(static_cast<size_t>(type)); }

}  // namespace platform
