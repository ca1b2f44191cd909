#pragma once
// Whether the phone believes it can reach the internet, and how. Answered at once, without a
// request; a true answer says nothing about whether a given site answers.

#include <string_view>

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

/// "NotReachable", "ViaCarrier", "ViaLocalArea".
[[nodiscard]] const char* ToString(NetworkReachability reachability);
bool TryParse(std::string_view text, NetworkReachability& reachability);

class Reachability {
public:
    virtual ~Reachability() = default;
    /// Main thread.
    [[nodiscard]] virtual NetworkReachability internetReachability() const = 0;
    [[nodiscard]] bool isReachable() const { return internetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace platform
