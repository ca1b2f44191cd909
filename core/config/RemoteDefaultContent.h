#pragma once
// A text per store; this build uses the Android one.

#include <string>

namespace game {

struct RemoteDefaultContent {
    std::string contentAndroid;
    std::string contentIOS;

    [[nodiscard]] const std::string& GetValue() const { return contentAndroid; }
};

}  // namespace game
