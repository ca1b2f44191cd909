#include "engine/testing/World.h"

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

World::~World() { app_.reset(); }

void World::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void World::StepSeconds(double seconds, double frameSeconds) {
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    StepFrames(frames > 0 ? frames : 1, frameSeconds);
}

void World::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Step();
}

void World::Restart() {
    app_.reset();
    app_ = std::make_unique<App>(config_);
}

}  // namespace engine::testing
