#pragma once
#include "platform/net/Reachability.h"

namespace platform {

/// This machine has no carrier or Wi-Fi state to read: it answers what it was configured with
/// ("network.reachability" of the settings, NotReachable by default).
class LocalReachability : public Reachability {
public:
    LocalReachability();
    [[nodiscard]] NetworkReachability internetReachability() const override { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    NetworkReachability reachability_;
};

}  // namespace platform
