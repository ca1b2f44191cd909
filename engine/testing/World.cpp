/*
 * Drives an App for tests: input helpers queue a gesture on the current driver, then step frames
 * until it is idle. The resolved data folder is kept in the config, so a restarted App finds the
 * same files.
 */
#include "engine/testing/World.h"

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

World::World(AppConfig config) : config_(std::move(config)) {
    if (config_.dataFolder.empty()) {
        tempDir_.emplace();
        config_.dataFolder = tempDir_->Path();
    }
    dataFolder_ = config_.dataFolder;
    app_ = std::make_unique<App>(config_);
}

// The App ends while its temporary folder still exists.
World::~World() { app_.reset(); }

void World::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void World::StepSeconds(double seconds, double frameSeconds) {
    // Adding 0.5 before truncating rounds to nearest: 0.04 s at 60 frames per second gives 2.4, so
    // 2 frames.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    StepFrames(frames > 0 ? frames : 1, frameSeconds);
}

void World::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Step();
}

void World::RunInput() {
    auto& driver = InputDriver::Current();
    while (!driver.Idle()) Step();
}

void World::Tap(Vector2 screenPosition) {
    InputDriver::Current().Tap(screenPosition);
    RunInput();
}

void World::Drag(const std::vector<Vector2>& path) {
    InputDriver::Current().Drag(path);
    RunInput();
}

void World::DragLine(Vector2 from, Vector2 to, int steps) {
    InputDriver::Current().DragLine(from, to, steps);
    RunInput();
}

void World::PressBack() {
    InputDriver::Current().PressBack();
    RunInput();
}

void World::Restart() {
    // Without this reset, the new App would be built while the old one was still alive.
    app_.reset();
    app_ = std::make_unique<App>(config_);
}

}  // namespace engine::testing
