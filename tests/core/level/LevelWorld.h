#pragma once
// The level scene for tests: it also fails the test for every error line the game did not mean to
// write (an exception escaping a hook, a routine or a task is logged as an error).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/core/level/LevelScene.h"

namespace game::testing {

class LevelWorld : public LevelScene {
public:
    explicit LevelWorld(LevelOptions options = {}) : LevelScene(std::move(options)) {}
    ~LevelWorld() {
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            bool allowed = false;
            for (const std::string& fragment : allowedErrors)
                allowed = allowed || line.text.find(fragment) != std::string::npos;
            if (!allowed) ADD_FAILURE() << "unexpected error: " << line.text;
        }
    }

    /// Parts of the error lines the game writes on purpose.
    std::vector<std::string> allowedErrors{" PauseClick : ", "IEAsyncWaitFirstUnlock", "ShowPopupNewBooster "};
};

}  // namespace game::testing
